#pragma once

#include "Engine/Analytics/EventProperties.h"
#include "Engine/Async/Task.h"
#include "Engine/Net/WebHeaders.h"

#include <deque>

namespace Veltra {

/// Posts events in batches, oldest first, as `{"events": [{"id", "time", "event", <ids>, "properties"}]}`.
///
/// A batch that fails is sent again after a growing pause, so a receiver tells repeats by their "id". Once started,
/// what is unsent at a pause or at shutdown is kept in the data folder for the next run. Main thread only; make it
/// with `std::make_shared`.
class EventUploader : public std::enable_shared_from_this<EventUploader> {
public:
    /// Beyond this many, the oldest event is dropped.
    static constexpr size_t MaxHeldEvents = 1000;
    static constexpr size_t BatchSize = 50;
    /// The largest file of unsent events that a run reads back: `MaxHeldEvents` of up to 16 KiB each, where an event
    /// takes well under one. A larger one is lost like a damaged one, as losing a few events does no harm.
    static constexpr size_t MaxQueueFileBytes = MaxHeldEvents * 16 * 1024;
    /// Seconds that an event waits for others to share its batch.
    static constexpr double GatherSeconds = 3;

    struct Destination {
        std::string Url;
        WebHeaders Headers;
        /// The file of unsent events, in the data folder.
        std::string QueueFileName;
    };

    ~EventUploader();

    /// Until this call events are only held, in memory. A later call changes the address and the headers.
    void Start(Destination destination);

    /// An event that JSON cannot hold is dropped with a warning.
    void Add(const std::string& eventName, const EventProperties& ids, const EventProperties& properties);

    /// Stops gathering; a pause after a failure still holds.
    void Flush() { _gatherUntil = 0; }

private:
    void hold(std::string event);
    void uploadUnlessUnderWay();
    Task<> upload();
    bool isBatchDue() const;
    void settleBatch(bool isWorthRetrying);
    void onPause(bool isPaused);
    void restore();
    void store();

    std::optional<Destination> _destination;
    std::string _queuePath;
    /// JSON texts. The first `_inFlight` are being sent, and stay until the receiver has them.
    std::deque<std::string> _events;
    size_t _inFlight = 0;
    bool _isUploading = false;
    bool _hasStoredEvents = false;
    double _gatherUntil = 0;
    double _retryAt = 0;
    double _retryPause = 0;
};

} // namespace Veltra
