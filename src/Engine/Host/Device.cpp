/*
 * Reads facts about the machine from `uname`, a system file and the list of network interfaces,
 * asking afresh at each call. Two things are kept: the unique id, in the preferences, and a
 * reachability override, which lasts for the run.
 */
#include "Engine/Host/Device.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/PreferenceStore.h"

#include <algorithm>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace Veltra {
namespace {

constexpr const char* UniqueIdKey = "Device_UniqueId";

RunState<std::optional<Reachability>> overridden;

utsname systemNames()
{
    utsname names{};
    uname(&names);
    return names;
}

// An unreadable file gives an empty name, on which `Model` falls back to the architecture.
std::string productName()
{
    try {
        return std::string(Strings::Trim(Files::Read("/sys/class/dmi/id/product_name")));
    } catch (const IoError&) {
        return "";
    }
}

Reachability reachabilityThrough(const ifaddrs& link)
{
    // An interface may have no address at all, and `getifaddrs` lists one entry for each address,
    // so entries of other families are passed over.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    if (!hasAddress || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK))
        return Reachability::NotReachable;
    const std::string_view name = link.ifa_name;
    // Judged by name alone: "wwan0" counts as carrier data, "wlan0" and "eth0" as a local network.
    const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
    return isModem ? Reachability::CarrierData : Reachability::LocalNetwork;
}

} // namespace

std::string Device::Model()
{
    const std::string product = productName();
    return product.empty() ? systemNames().machine : product;
}

std::string Device::OperatingSystem()
{
    const utsname names = systemNames();
    return std::string(names.sysname) + " " + names.release;
}

std::string Device::Name()
{
    return systemNames().nodename;
}

std::string Device::UniqueId()
{
    // An empty text stands for no id yet. The new one is saved at once rather than at the next
    // pause, so a crash does not change it.
    if (PreferenceStore::GetString(UniqueIdKey).empty()) {
        PreferenceStore::SetString(UniqueIdKey, Random::HexId());
        PreferenceStore::Save();
    }
    return PreferenceStore::GetString(UniqueIdKey);
}

Reachability Device::GetReachability()
{
    if (*overridden)
        return **overridden;

    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0)
        return Reachability::NotReachable;
    Reachability best = Reachability::NotReachable;
    // Relies on the order of the enum's values, worst first: with "wwan0" and "eth0" both up, the
    // answer is `LocalNetwork`.
    for (const ifaddrs* link = links; link; link = link->ifa_next)
        best = std::max(best, reachabilityThrough(*link));
    freeifaddrs(links);
    return best;
}

void Device::OverrideReachability(std::optional<Reachability> reachability)
{
    *overridden = reachability;
}

} // namespace Veltra
