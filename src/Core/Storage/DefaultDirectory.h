#pragma once

#include "Core/Storage/IOUtils.h"

namespace Veltra::Core::Storage {

/// The device's own folders.
class DefaultDirectory : public IOUtils::DirectoryIO {
public:
    bool Exists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
};

} // namespace Veltra::Core::Storage
