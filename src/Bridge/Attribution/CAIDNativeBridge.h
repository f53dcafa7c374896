#pragma once

#include <string>

namespace Veltra::Bridge {

/// The cryptography of the CAID exchange, which the iOS library does. A failure, and any other build, answers an empty
/// text.
class CAIDNativeBridge {
public:
    static std::string BuildEncryptedDeviceInfo();
    static std::string DecryptResponseData(const std::string& encryptedData);
};

} // namespace Veltra::Bridge
