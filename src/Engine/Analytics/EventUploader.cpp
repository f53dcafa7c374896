/*
 * Queues events as finished JSON texts and posts them from the front of the queue, one batch at a
 * time. `Add` fills the queue and starts the `upload` coroutine unless it is already running; the
 * coroutine ends once the queue is empty. A batch stays in the queue while it is being sent, and
 * `settleBatch` removes it or schedules another try. The queue file mirrors what is unsent across
 * runs.
 */
#include "Engine/Analytics/EventUploader.h"

#include "Engine/Async/Wait.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Json/Json.h"
#include "Engine/Net/WebRequest.h"

#include <algorithm>

namespace Veltra {
namespace {

constexpr double FirstRetryPause = 5;
constexpr double LongestRetryPause = 300;
constexpr auto UploadTimeout = std::chrono::seconds(15);

// The items are JSON already and are joined as they are. `count` must not exceed the number of
// items.
std::string jsonArray(const std::deque<std::string>& items, size_t count)
{
    return "[" + Strings::Join({items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count)}, ",") + "]";
}

/// A batch that the receiver refuses for what it holds would block the queue for good.
bool isRefusedForItsContent(const WebResponse& response)
{
    return response.StatusCode == 400 || response.StatusCode == 413 || response.StatusCode == 422;
}

} // namespace

EventUploader::~EventUploader()
{
    store();
}

void EventUploader::Start(Destination destination)
{
    destination.Headers.Set("Content-Type", "application/json");
    // On a later call the old destination comes back from the exchange, so the queue file, the
    // restored events and the pause handler are set up only once.
    if (std::exchange(_destination, std::move(destination)))
        return;
    _queuePath = Files::Combine(Application::DataFolder(), _destination->QueueFileName);
    restore();
    Application::PauseChanged().Add({this, &EventUploader::onPause});
    uploadUnlessUnderWay();
}

void EventUploader::Add(const std::string& eventName, const EventProperties& ids, const EventProperties& properties)
{
    EventProperties event{{"id", Random::HexId()}, {"time", Time::WallMilliseconds()}, {"event", eventName}};
    for (const auto& [key, id] : ids)
        event.Set(key, id);
    event.Set("properties", properties);

    // Only the first event of an empty queue opens the gathering time: one added at second 10 is
    // due at 13, and later ones do not push that back.
    if (_events.empty())
        _gatherUntil = Time::Now(Clock::Real) + GatherSeconds;
    try {
        hold(Json::Write(event));
    } catch (const FormatError& error) {
        Log::Warning(Format("[EventUploader] The event {0} is dropped: {1}", eventName, error.what()));
    }
    // An app in the background may be ended without notice.
    onPause(Application::IsPaused());
    uploadUnlessUnderWay();
}

void EventUploader::hold(std::string event)
{
    _events.push_back(std::move(event));
    if (_events.size() <= MaxHeldEvents)
        return;
    _events.pop_front();
    // The dropped event was the first of the batch being sent. With 50 in flight the count falls
    // to 49, so that `settleBatch` does not erase an event that was not sent.
    if (_inFlight > 0)
        --_inFlight;
}

void EventUploader::uploadUnlessUnderWay()
{
    if (_destination && !_isUploading && !Application::IsShuttingDown())
        upload().Forget();
}

Task<> EventUploader::upload()
{
    _isUploading = true;
    // Even a batch that is due waits for the rest of this frame's events.
    co_await NextFrame();
    while (!_events.empty()) {
        // Asked anew for each batch: of 120 events, two batches of 50 go at once and the last 20
        // wait for the gathering time to end.
        co_await WaitUntil({this, &EventUploader::isBatchDue});
        _inFlight = std::min(_events.size(), BatchSize);
        WebRequest request({.Method = WebMethod::Post,
                            .Url = _destination->Url,
                            .Headers = _destination->Headers,
                            .Body = "{\"events\":" + jsonArray(_events, _inFlight) + "}",
                            .Timeout = UploadTimeout});
        const WebResponse response = co_await request.Send();
        if (isRefusedForItsContent(response))
            Log::Warning(Format("[EventUploader] {0} events are dropped: {1}", _inFlight, response.ErrorText));
        // Refused content counts as settled, which removes it from the queue like a delivered
        // batch.
        settleBatch(!response.IsSuccess() && !isRefusedForItsContent(response));
    }
    _isUploading = false;
}

bool EventUploader::isBatchDue() const
{
    // The retry pause holds back even a full or flushed batch.
    return Time::HasReached(Clock::Real, _retryAt) &&
           (_events.size() >= BatchSize || Time::HasReached(Clock::Real, _gatherUntil));
}

void EventUploader::settleBatch(bool isWorthRetrying)
{
    const size_t sent = std::exchange(_inFlight, 0);
    if (isWorthRetrying) {
        // From 0 the pause grows to 5, 10, 20, 40, 80 and 160 seconds, then stays at 300. A
        // settled batch resets it.
        _retryPause = std::clamp(_retryPause * 2, FirstRetryPause, LongestRetryPause);
        _retryAt = Time::Now(Clock::Real) + _retryPause;
        return;
    }
    _retryPause = 0;
    _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(sent));
    // Without this, events that were just delivered would be read back from the file and sent
    // again by the next run.
    if (_hasStoredEvents)
        store();
}

void EventUploader::onPause(bool isPaused)
{
    if (!isPaused)
        return;
    store();
    Flush();
}

void EventUploader::restore()
{
    // Events added before the start are newer than the stored ones, so they are set aside and
    // queued behind them. If both exceed the limit, the oldest stored ones go first.
    std::deque<std::string> newer = std::exchange(_events, {});
    // Stays true for an unreadable file too, so that the next `store` overwrites it even with an
    // empty queue.
    _hasStoredEvents = true;
    try {
        // Refused when it is not a plain file, so that a pipe in its place cannot hold the start.
        const JsonValue stored = JsonValue::Parse(Files::ReadAtMost(_queuePath, MaxQueueFileBytes));
        for (const JsonValue& event : stored.Items())
            hold(event.ToJson());
    } catch (const FileNotFoundError&) {
        _hasStoredEvents = false;
    } catch (const Error& error) {
        Log::Warning(Format("[EventUploader] The events of the last run are lost: {0}", error.what()));
    }
    for (std::string& event : newer)
        hold(std::move(event));
}

void EventUploader::store()
{
    // An empty queue is still written when the file may hold old events, which replaces them with
    // an empty array.
    if (!_destination || (_events.empty() && !_hasStoredEvents))
        return;
    try {
        Files::Replace(_queuePath, jsonArray(_events, _events.size()), Files::OwnerOnly);
        _hasStoredEvents = !_events.empty();
    } catch (const IoError& error) {
        Log::Warning(Format("[EventUploader] The unsent events were not kept: {0}", error.what()));
    }
}

} // namespace Veltra
