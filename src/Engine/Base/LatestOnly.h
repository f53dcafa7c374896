#pragma once

#include <cstdint>

namespace Veltra {

/// Numbers the runs of one job, such as the loads into one image, so that a run which a later one has overtaken can
/// tell, and drop what it brings. It belongs to the job's owner and, like the job, to one thread.
///
///     const LatestOnly::Ticket load = _loads.Begin();
///     std::shared_ptr<Sprite> sprite = co_await loadSprite(url);
///     if (_loads.IsLatest(load))
///         show(sprite);
class LatestOnly {
public:
    struct Ticket {
        uint64_t Number = 0;

        bool operator==(const Ticket&) const = default;
    };

    /// Overtakes every run begun before, and answers the new run's ticket.
    [[nodiscard]] Ticket Begin() { return {++_latest}; }

    /// Overtakes every run begun before, with none to follow them yet.
    void Overtake() { ++_latest; }

    /// The ticket of the run begun last, for a step of that run to check after calling out.
    Ticket Latest() const { return {_latest}; }

    /// False once a later run has begun, or `Overtake` was called.
    bool IsLatest(Ticket ticket) const { return ticket.Number == _latest; }

private:
    uint64_t _latest = 0;
};

} // namespace Veltra
