#include "Engine/Net/BlockingGet.h"

#include "Engine/Net/Transfer.h"
#include "Engine/Net/TransferSet.h"

namespace Veltra {

WebResponse BlockingGet(WebRequestOptions options, std::stop_token stop)
{
    const auto transfer = std::make_shared<Transfer>(std::move(options));
    TransferSet transfers;
    const std::stop_callback onStop(stop, [&] {
        transfer->Abort();
        transfers.Wake();
    });

    transfers.Add(transfer);
    while (transfers.Advance().empty())
        transfers.Wait();
    return transfer->TakeResponse();
}

} // namespace Veltra
