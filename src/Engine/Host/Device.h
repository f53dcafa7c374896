#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Veltra {

enum class Reachability : int32_t { NotReachable, CarrierData, LocalNetwork };

/// Facts about the machine that the app runs on. Main thread only.
class Device {
public:
    /// The maker's name for the machine, or its processor architecture when it has none.
    static std::string Model();
    /// "Linux 6.1.0".
    static std::string OperatingSystem();
    /// What its owner calls it.
    static std::string Name();

    /// 32 hexadecimal digits, made up at first use and the same for as long as the app's data lasts. It tells
    /// nothing of the hardware.
    static std::string UniqueId();

    /// The best kind of network that is up, which does not promise that any server answers.
    static Reachability GetReachability();
    /// Makes `GetReachability` answer this for the rest of the run; none asks the system again.
    static void OverrideReachability(std::optional<Reachability> reachability);
};

} // namespace Veltra
