#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// How `Format` and `ToText` write numbers; "Engine/Base/Format.h" lists the styles.
namespace Veltra::NumberText {

std::string Of(int64_t value, std::string_view style);
std::string Of(uint64_t value, std::string_view style);
std::string Of(float value, std::string_view style);
std::string Of(double value, std::string_view style);

} // namespace Veltra::NumberText
