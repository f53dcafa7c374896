#pragma once

#include <string>
#include <string_view>

/// The five predefined entities. Numeric references and any other entity stay as they are.
namespace Veltra::Core::XmlEntities {

std::string Escape(std::string_view text);
std::string Decode(std::string_view text);

} // namespace Veltra::Core::XmlEntities
