#pragma once

#include "Engine/Content/ContentHandle.h"

#include <utility>

namespace Veltra::Core {

/// Releases a handle on every way out of a scope, unless it has been passed on.
class ScopedContentHandle {
public:
    explicit ScopedContentHandle(ContentHandle handle) : _handle(std::move(handle)) {}
    ~ScopedContentHandle() { _handle.Release(); }

    ScopedContentHandle(const ScopedContentHandle&) = delete;
    ScopedContentHandle& operator=(const ScopedContentHandle&) = delete;

    const ContentHandle& operator*() const { return _handle; }
    const ContentHandle* operator->() const { return &_handle; }

    /// Makes the handle the caller's to release.
    ContentHandle PassOn() { return std::exchange(_handle, {}); }

private:
    ContentHandle _handle;
};

} // namespace Veltra::Core
