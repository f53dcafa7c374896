#pragma once

#include <cstdlib>

namespace Veltra {

/// The fault trials run in a short form, unless VELTRA_LONG_TRIALS is set.
inline bool IsLongTrial()
{
    return std::getenv("VELTRA_LONG_TRIALS") != nullptr;
}

} // namespace Veltra
