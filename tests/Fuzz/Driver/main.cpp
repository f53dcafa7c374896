// libFuzzer's entry. VELTRA_FUZZ_TARGET names the target; tests/Fuzz/run sets it.

#include "Engine/Base/Log.h"
#include "Fuzz/Targets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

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

/// Swaps a number in the text for one at the edge of some type. Byte mutations seldom arrive at these without breaking
/// the syntax around them. False when there is no number from the place drawn onwards.
bool plantExtremeNumber(std::string& text, std::minstd_rand& random)
{
    constexpr std::string_view extremes[] = {"0",       "-1",         "1e-30",       "32768",
                                             "1000000", "1e30",       "-1e30",       "3e38",
                                             "-3e38",   "2147483647", "-2147483648", "9223372036854775807"};
    constexpr std::string_view numberCharacters = "0123456789.-";

    const size_t digit = text.find_first_of("0123456789", random() % (text.size() + 1));
    if (digit == text.npos)
        return false;
    const size_t start = text.find_last_not_of(numberCharacters, digit) + 1;
    const size_t end = std::min(text.find_first_not_of(numberCharacters, digit), text.size());
    text.replace(start, end - start, extremes[random() % std::size(extremes)]);
    return true;
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    if (random() % 2 == 0 || !plantExtremeNumber(text, random) || text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto& target = chosenTarget();
    Veltra::Log::SetEchoEnabled(false);
    target.Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
