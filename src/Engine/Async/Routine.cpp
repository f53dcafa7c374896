/*
 * Ties a routine's handle to its coroutine frame; running and stopping are left to the shared
 * `TaskState`.
 */
#include "Engine/Async/Routine.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Log.h"

namespace Veltra {

Routine Routine::promise_type::get_return_object()
{
    State->AttachFrame(std::coroutine_handle<promise_type>::from_promise(*this));
    Routine routine;
    routine._body = std::make_shared<Body>();
    routine._body->State = State;
    return routine;
}

void Routine::promise_type::unhandled_exception()
{
    if (!IsCancellation(std::current_exception()))
        Log::Exception();
}

Routine::Body::~Body()
{
    // A routine that was never started is still suspended at its beginning, so its frame is
    // destroyed with the last handle. Once started, it outlives its handles.
    if (!IsStarted)
        State->Stop();
}

bool Routine::IsRunning() const
{
    return _body && _body->IsStarted && _body->State->IsUnderWay();
}

void Routine::Stop() const
{
    if (_body)
        _body->State->Stop();
}

} // namespace Veltra
