#include "Bridge/Host/PlatformHost.h"

#include "Engine/Base/Replaceable.h"

namespace Veltra::Bridge {

namespace {

Replaceable<PlatformHost> current;

} // namespace

PlatformHost& PlatformHost::Current()
{
    return current.Get();
}

void PlatformHost::Install(std::shared_ptr<PlatformHost> host)
{
    current.Set(std::move(host));
}

} // namespace Veltra::Bridge
