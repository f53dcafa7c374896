#pragma once

#include "Engine/Base/Enum.h"

#include <cstdint>

namespace Veltra::Core {

/// The numbers are stored, and index the sprites of localized images.
enum class LanguageType : int32_t { Unknown, English, Chinese, French };
VELTRA_ENUM(LanguageType, Unknown, English, Chinese, French)

/// The names of a language; see `LocalizationExtension::GetLngDesc`.
struct LocalizationDescAttribute {
    const char* DisplayName;
    const char* NativeName;
    const char* Code;
};

} // namespace Veltra::Core
