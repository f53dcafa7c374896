/*
 * Carries requests from the main thread to one network thread and their responses back. `Send`
 * queues the transfer in `_started`; the network thread feeds it to the `TransferSet` and puts it
 * in `_ended` when it is over. The `delivery` system then completes its task on the main thread.
 * The two queues share a mutex, while `_waiting` is touched only by `Start` and `DeliverResults`
 * and needs none.
 */
#include "Engine/Net/WebRequest.h"

#include "Engine/Async/CompletionSource.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Net/Transfer.h"
#include "Engine/Net/TransferSet.h"

#include <map>
#include <thread>

namespace Veltra {

namespace {

/// Runs the transfers of all requests, and hands their results to the main thread.
class TransferThread {
public:
    Task<WebResponse> Start(const std::shared_ptr<Transfer>& transfer)
    {
        const Task<WebResponse> task = _waiting[transfer].GetTask();
        append(_started, {transfer});
        // Must follow the append: a thread woken earlier could find the queue empty and go back to
        // sleep.
        Wake();
        return task;
    }

    void Wake() { _transfers.Wake(); }

    void DeliverResults()
    {
        for (const auto& transfer : take(_ended)) {
            // Comes before the result is set, so whoever awaits the task finds the sink released.
            transfer->ReleaseSink();
            // The entry leaves the map before the task completes, so code that resumes there can
            // start another request without disturbing it.
            _waiting.extract(transfer).mapped().TrySetResult(transfer->TakeResponse());
        }
    }

private:
    using Transfers = TransferSet::Transfers;

    void run(std::stop_token stop)
    {
        // Without this, a stop request would go unnoticed until the current `Wait` ran out, and
        // joining the thread would take as long.
        const std::stop_callback onStop(stop, [this] { Wake(); });
        while (!stop.stop_requested()) {
            for (const auto& transfer : take(_started))
                _transfers.Add(transfer);
            // `Advance` runs before `append` takes the lock, so the main thread is not held up by
            // network work.
            append(_ended, _transfers.Advance());
            _transfers.Wait();
        }
    }

    void append(Transfers& queue, const Transfers& more)
    {
        const std::scoped_lock lock(_queueMutex);
        queue.insert(queue.end(), more.begin(), more.end());
    }

    Transfers take(Transfers& queue)
    {
        const std::scoped_lock lock(_queueMutex);
        return std::exchange(queue, {});
    }

    // The shared pointer as key keeps a transfer alive until its result is delivered, even when
    // its `WebRequest` is gone.
    std::map<std::shared_ptr<Transfer>, CompletionSource<WebResponse>> _waiting;
    std::mutex _queueMutex;
    Transfers _started;
    Transfers _ended;
    TransferSet _transfers;
    // Last, so that it starts after and stops before all that it uses.
    std::jthread _thread{[this](std::stop_token stop) { run(std::move(stop)); }};
};

RunState<TransferThread> transferThread;

const FrameSystem delivery{FramePhase::Input, [] {
                               if (TransferThread* thread = transferThread.IfMade())
                                   thread->DeliverResults();
                           }};

} // namespace

WebRequest::WebRequest(WebRequestOptions options) : _transfer(std::make_shared<Transfer>(std::move(options))) {}

WebRequest::~WebRequest()
{
    Abort();
}

Task<WebResponse> WebRequest::Send()
{
    if (std::exchange(_isSent, true))
        throw InvalidOperationError("A web request can be sent only once.");
    return transferThread->Start(_transfer);
}

void WebRequest::Abort()
{
    // The transfer is marked first, so that the woken thread finds it aborted.
    _transfer->Abort();
    if (TransferThread* thread = transferThread.IfMade())
        thread->Wake();
}

uint64_t WebRequest::BytesReceived() const
{
    return _transfer->BytesReceived();
}

} // namespace Veltra
