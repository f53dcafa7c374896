#include "Engine/Net/BlockingGet.h"

#include "Engine/Net/Transfer.h"

namespace Veltra {

WebResponse BlockingClient::Get(WebRequestOptions options, std::stop_token stop)
{
    const auto transfer = std::make_shared<Transfer>(std::move(options));
    const std::stop_callback onStop(stop, [&] {
        transfer->Abort();
        _transfers.Wake();
    });

    _transfers.Add(transfer);
    while (_transfers.Advance().empty())
        _transfers.Wait();
    return transfer->TakeResponse();
}

WebResponse BlockingGet(WebRequestOptions options, std::stop_token stop)
{
    return BlockingClient().Get(std::move(options), std::move(stop));
}

} // namespace Veltra
