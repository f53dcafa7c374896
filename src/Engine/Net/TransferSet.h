#pragma once

#include <memory>
#include <vector>

namespace Veltra {

class Transfer;

/// Moves any number of transfers along on one thread, sharing their connections. Internal to the network layer.
class TransferSet {
public:
    using Transfers = std::vector<std::shared_ptr<Transfer>>;

    TransferSet();
    ~TransferSet();

    TransferSet(const TransferSet&) = delete;
    TransferSet& operator=(const TransferSet&) = delete;

    void Add(std::shared_ptr<Transfer> transfer);
    /// Moves the bytes that are ready, without waiting, and hands back the transfers that have ended.
    Transfers Advance();
    /// Sleeps until there may be something for `Advance` to do.
    void Wait();
    /// Ends the current or the next `Wait`. The one call that any thread may make.
    void Wake();

private:
    void collectFinishedExchanges();
    void collectAbandoned();

    void* _multi;
    Transfers _running;
    Transfers _ended;
};

} // namespace Veltra
