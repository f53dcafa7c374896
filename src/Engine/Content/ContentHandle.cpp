/*
 * Lets callers watch and end an operation that ContentStore keeps. A handle holds only a weak
 * pointer, so copies refer to the same operation and a release through one invalidates them all.
 * The accessors go through operation(), which throws once that has happened.
 */
#include "Engine/Content/ContentHandle.h"

#include "Engine/Async/Wait.h"
#include "Engine/Content/ContentStore.h"

namespace Veltra {

bool ContentHandle::IsValid() const
{
    const std::shared_ptr<ContentOperation> operation = _operation.lock();
    return operation && !operation->Released.IsCancelled();
}

void ContentHandle::Release() const
{
    // Makes a second release, through this handle or a copy, do nothing.
    if (!IsValid())
        return;
    // Keeps the operation alive while it is cancelled and erased.
    const std::shared_ptr<ContentOperation> operation = _operation.lock();
    operation->Released.Cancel();
    ContentStore::I().Operations.erase(operation);
}

ContentStatus ContentHandle::Status() const
{
    return operation().Status;
}

std::exception_ptr ContentHandle::Failure() const
{
    return operation().Failure;
}

void ContentHandle::ThrowIfFailed() const
{
    if (Failure())
        std::rethrow_exception(Failure());
}

float ContentHandle::PercentComplete() const
{
    return operation().PercentComplete;
}

Task<> ContentHandle::Wait(CancellationToken token) const
{
    // Captures a copy, so the handle itself may go away during the wait. A release also ends the
    // wait, without an error.
    return WaitUntil([handle = *this] { return !handle.IsValid() || handle.IsDone(); }, std::move(token));
}

const std::vector<std::shared_ptr<Asset>>& ContentHandle::Assets() const
{
    return operation().Assets;
}

const std::vector<ResourceLocation>& ContentHandle::Locations() const
{
    return operation().Locations;
}

int64_t ContentHandle::DownloadSize() const
{
    return operation().DownloadSize;
}

const ContentOperation& ContentHandle::operation() const
{
    if (!IsValid())
        throw InvalidOperationError("The content handle is not valid");
    // The reference does not own the operation, so callers must copy what they need beyond its
    // release.
    return *_operation.lock();
}

} // namespace Veltra
