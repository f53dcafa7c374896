#pragma once

#include <span>
#include <string_view>

namespace Veltra::Fuzz {

/// One reader of bytes from outside. `Run` may refuse them with an `Error`; a crash, a hang, any other exception and
/// a broken promise (`std::logic_error`) are faults. Its seeds, and whatever once broke it, lie in corpus/<Name>.
struct Target {
    std::string_view Name;
    void (*Run)(std::string_view bytes);

    /// Answers whether the bytes were accepted.
    bool Feed(std::string_view bytes) const;
};

std::span<const Target> Targets();

} // namespace Veltra::Fuzz
