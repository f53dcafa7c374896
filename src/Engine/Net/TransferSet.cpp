/*
 * Drives HTTP transfers side by side on one curl multi handle. A transfer enters through `Add`, is
 * moved along by repeated calls to `Advance`, and leaves in the list that `Advance` returns.
 * `_running` owns those whose handles are in curl, and `_ended` collects those waiting to be
 * handed back. One thread calls `Advance` and `Wait` in turn.
 */
#include "Engine/Net/TransferSet.h"

#include "Engine/Base/Errors.h"
#include "Engine/Net/Transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace Veltra {

namespace {

constexpr int StallCheckMilliseconds = 100;
constexpr int IdleMilliseconds = 60'000;
constexpr long KeptConnections = 32;

CURLM* createMulti()
{
    // A static, so curl's global setup runs once however many sets are made, and its failure is
    // remembered.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw IoError("The network library could not be started");
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, KeptConnections);
    return multi;
}

} // namespace

TransferSet::TransferSet() : _multi(createMulti()) {}

TransferSet::~TransferSet()
{
    for (const auto& transfer : _running)
        curl_multi_remove_handle(_multi, transfer->Handle());
    curl_multi_cleanup(_multi);
}

void TransferSet::Add(std::shared_ptr<Transfer> transfer)
{
    if (!transfer->Begin()) {
        _ended.push_back(std::move(transfer));
        return;
    }
    curl_multi_add_handle(_multi, transfer->Handle());
    _running.push_back(std::move(transfer));
}

TransferSet::Transfers TransferSet::Advance()
{
    int stillRunning = 0;
    curl_multi_perform(_multi, &stillRunning);
    // Finished exchanges go first, so a transfer that ended in this round has left `_running`
    // before `collectAbandoned` looks at it.
    collectFinishedExchanges();
    collectAbandoned();
    return std::exchange(_ended, {});
}

void TransferSet::collectFinishedExchanges()
{
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        // Both are copied out now, because removing the handle invalidates the message.
        CURL* handle = message->easy_handle;
        const CURLcode verdict = message->data.result;
        const auto transfer = std::ranges::find(_running, handle, &Transfer::Handle);

        curl_multi_remove_handle(_multi, handle);
        // True asks for another exchange. Curl restarts a finished handle only after it has been
        // removed and added again.
        if ((*transfer)->EndExchange(verdict)) {
            curl_multi_add_handle(_multi, handle);
        } else {
            _ended.push_back(*transfer);
            _running.erase(transfer);
        }
    }
}

void TransferSet::collectAbandoned()
{
    std::erase_if(_running, [this](const std::shared_ptr<Transfer>& transfer) {
        if (!transfer->GiveUpIfDue())
            return false;
        curl_multi_remove_handle(_multi, transfer->Handle());
        _ended.push_back(transfer);
        return true;
    });
}

void TransferSet::Wait()
{
    // The short limit brings `GiveUpIfDue` round about every 100 ms even when the network is
    // silent.
    curl_multi_poll(_multi, nullptr, 0, _running.empty() ? IdleMilliseconds : StallCheckMilliseconds, nullptr);
}

void TransferSet::Wake()
{
    curl_multi_wakeup(_multi);
}

} // namespace Veltra
