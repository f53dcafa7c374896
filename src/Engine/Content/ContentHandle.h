#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Base/Enum.h"
#include "Engine/Content/Asset.h"
#include "Engine/Content/ResourceLocation.h"

#include <memory>
#include <vector>

namespace Veltra {

enum class ContentStatus { InProgress, Succeeded, Failed };
VELTRA_ENUM(ContentStatus, InProgress, Succeeded, Failed)

struct ContentOperation;

/// One operation of the content system, and the hold on what it loaded. Copies stand for the same operation, which
/// must be released once. Only `IsValid` and `Release` may be used on a handle that is not valid; the rest throw
/// `InvalidOperationError`. Main thread only.
class ContentHandle {
public:
    ContentHandle() = default;
    explicit ContentHandle(const std::shared_ptr<ContentOperation>& operation) : _operation(operation) {}

    /// False for a default handle and after `Release`.
    bool IsValid() const;
    /// Lets go of the assets, and abandons the operation if it is still under way.
    void Release() const;

    ContentStatus Status() const;
    bool IsDone() const { return Status() != ContentStatus::InProgress; }
    bool IsSucceeded() const { return Status() == ContentStatus::Succeeded; }
    /// Null unless it has failed.
    std::exception_ptr Failure() const;
    void ThrowIfFailed() const;
    /// From 0 to 1, by the bytes downloaded.
    float PercentComplete() const;

    /// Ends when the operation is done or released, and does not throw its failure. A cancellation ends the wait
    /// alone: the operation goes on and the handle stays valid.
    Task<> Wait(CancellationToken token = {}) const;

    /// The loaded asset; null when there is none or it is not a `T`.
    template <class T>
    std::shared_ptr<T> Result() const
    {
        return Assets().empty() ? nullptr : std::dynamic_pointer_cast<T>(Assets().front());
    }

    const std::vector<std::shared_ptr<Asset>>& Assets() const;
    const std::vector<ResourceLocation>& Locations() const;
    int64_t DownloadSize() const;

private:
    const ContentOperation& operation() const;

    std::weak_ptr<ContentOperation> _operation;
};

} // namespace Veltra
