#pragma once

namespace Veltra::Bridge {

/// The host's file system. The app's needs no set-up.
class FileModule {
public:
    void Init() const {}
};

} // namespace Veltra::Bridge
