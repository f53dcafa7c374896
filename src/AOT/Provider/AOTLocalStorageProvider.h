#pragma once

#include "AOT/Channel/CdnPathUtility.h"
#include "Core/LocalStorage/ILocalStorageProvider.h"

namespace Veltra::AOT {

/// Scopes the local store by server alone: the launcher runs before anyone has signed in.
class AOTLocalStorageProvider : public Core::ILocalStorageProvider {
public:
    std::string GetUserId() override { return ""; }
    std::string GetServerTag() override { return CdnPathUtility::GetServerTag(); }
    bool IsAutoSaveEnabled() override { return true; }
    float GetAutoSaveDelay() override { return 0.5f; }
};

} // namespace Veltra::AOT
