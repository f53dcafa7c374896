#pragma once

#include <string>

namespace Veltra::Bridge {

/// The signed user data of a mini-game host's login.
struct PlatformLoginData {
    std::string Signature;
    std::string EncryptedData;
    std::string RawData;
    std::string Iv;
};

} // namespace Veltra::Bridge
