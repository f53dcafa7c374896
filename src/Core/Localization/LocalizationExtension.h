#pragma once

#include "Core/Localization/LanguageType.h"

#include <string>

namespace Veltra::Core::LocalizationExtension {

/// The text of `key` in the current language. When it has none: `defaultStr`, or "noConfig" if that is empty.
std::string GetLngTxt(const std::string& key, const std::string& defaultStr = "");

/// Null for a number that names no language.
const LocalizationDescAttribute* GetLngDesc(LanguageType type);

} // namespace Veltra::Core::LocalizationExtension
