// libFuzzer's entry. VELTRA_FUZZ_TARGET names the target; tests/Fuzz/run sets it.

#include "Engine/Base/Log.h"
#include "Fuzz/Targets.h"

#include <cstdio>
#include <cstdlib>

namespace {

const Veltra::Fuzz::Target& chosenTarget()
{
    const char* name = std::getenv("VELTRA_FUZZ_TARGET");
    for (const auto& target : Veltra::Fuzz::Targets())
        if (name && target.Name == name)
            return target;
    std::fputs("VELTRA_FUZZ_TARGET names no target.\n", stderr);
    std::exit(2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto& target = chosenTarget();
    Veltra::Log::SetEchoEnabled(false);
    target.Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
