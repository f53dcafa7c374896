#pragma once

#include <string>

namespace Veltra::Core {

/// Gives `LocalStorageSystem` its scope. It is asked anew at every use.
class ILocalStorageProvider {
public:
    virtual ~ILocalStorageProvider() = default;

    /// Empty when keys are not scoped by user.
    virtual std::string GetUserId() = 0;
    /// Names the server or content environment; empty when keys are not scoped at all.
    virtual std::string GetServerTag() = 0;
    virtual bool IsAutoSaveEnabled() = 0;
    /// Seconds of real time.
    virtual float GetAutoSaveDelay() = 0;
};

} // namespace Veltra::Core
