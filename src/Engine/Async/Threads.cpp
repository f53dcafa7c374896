/*
 * Moves work between threads. Callbacks for the main thread gather in one locked list that is
 * drained in a batch, and work for other threads goes to one of two pools, of which the ordered
 * one has a single thread so that its jobs cannot overtake each other. Finishing joins the workers
 * first and then empties the list, so that results they posted on the way out are dropped too.
 */
#include "Engine/Async/Threads.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Veltra {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

std::mutex postedLock;
std::vector<Action<>> posted;

// Empties the list under the lock and hands it over, so the callbacks run unlocked and may post
// again; what they post waits for the next call.
std::vector<Action<>> takePosted()
{
    const std::lock_guard guard(postedLock);
    return std::exchange(posted, {});
}

class WorkerPool {
public:
    explicit WorkerPool(size_t maxThreads) : _maxThreads(maxThreads) {}
    ~WorkerPool() { Finish(); }

    void Post(Action<> work)
    {
        const std::lock_guard guard(_lock);
        _queue.push_back(std::move(work));
        // A woken thread counts as idle until it gets the lock, so the queue's length is what
        // matters: with one idle thread and two jobs queued, 2 > 1 starts another.
        if (_queue.size() > _idleCount && _threads.size() < _maxThreads)
            _threads.emplace_back(&WorkerPool::serve, this);
        _changed.notify_one();
    }

    /// Waits for everything that is queued and ends the threads.
    void Finish()
    {
        std::unique_lock guard(_lock);
        _isFinishing = true;
        _changed.notify_all();
        // Running jobs may still post and so start threads, hence the loop. The lock is released
        // while joining because the workers need it to fetch what is left.
        while (!_threads.empty()) {
            std::vector<std::thread> threads = std::exchange(_threads, {});
            guard.unlock();
            for (std::thread& thread : threads)
                thread.join();
            guard.lock();
        }
        _isFinishing = false;
    }

private:
    void serve()
    {
        while (const Action<> work = next())
            RunGuarded(work);
    }

    Action<> next()
    {
        std::unique_lock guard(_lock);
        ++_idleCount;
        _changed.wait(guard, [this] { return _isFinishing || !_queue.empty(); });
        --_idleCount;
        // The queue can be empty here only when finishing, so queued work is used up before the
        // null action ends the loop in `serve`.
        if (_queue.empty())
            return nullptr;
        Action<> work = std::move(_queue.front());
        _queue.pop_front();
        return work;
    }

    const size_t _maxThreads;
    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<Action<>> _queue;
    std::vector<std::thread> _threads;
    size_t _idleCount = 0;
    bool _isFinishing = false;
};

struct Workers {
    WorkerPool Parallel{4};
    WorkerPool Ordered{1};
};
RunState<Workers> workers;

} // namespace

bool IsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

void PostToMainThread(Action<> work)
{
    const std::lock_guard guard(postedLock);
    posted.push_back(std::move(work));
}

void Detail::RunPostedWork()
{
    for (const Action<>& work : takePosted())
        RunGuarded(work);
}

void Detail::PostToWorker(Lane lane, Action<> work)
{
    (lane == Lane::Ordered ? workers->Ordered : workers->Parallel).Post(std::move(work));
}

void Detail::FinishBackgroundWork()
{
    if (Workers* started = workers.IfMade()) {
        started->Parallel.Finish();
        started->Ordered.Finish();
    }
    takePosted();
}

} // namespace Veltra
