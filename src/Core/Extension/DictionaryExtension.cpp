#include "Core/Extension/DictionaryExtension.h"

#include "Engine/Base/Strings.h"

namespace Veltra::Core {
namespace {

std::string textOf(const AnyValue& value)
{
    if (value.IsNone())
        return "null";
    if (const bool* flag = value.Find<bool>())
        return *flag ? "true" : "false";
    if (const std::string* text = value.Find<std::string>())
        return '"' + Strings::Replace(Strings::Replace(*text, "\\", "\\\\"), "\"", "\\\"") + '"';
    return value.IsNumber() ? value.ToString() : '"' + value.ToString() + '"';
}

} // namespace

void DictionaryExtension::TryGetInt(const TextMap& map, const std::string& key, const Action<int32_t>& setter)
{
    const std::string* text = map.Find(key);
    if (const auto number = text ? Strings::Parse<int32_t>(*text) : std::nullopt)
        setter(*number);
}

void DictionaryExtension::TryGetString(const TextMap& map, const std::string& key, const Action<std::string>& setter)
{
    if (const std::string* text = map.Find(key))
        setter(*text);
}

std::string DictionaryExtension::lineOf(std::string_view indent, const std::string& key, const AnyValue& value)
{
    return Format("{0}\"{1}\": {2}", indent, key, textOf(value));
}

std::string DictionaryExtension::braced(const std::vector<std::string>& lines)
{
    return lines.empty() ? "{}" : "{\n" + Strings::Join(lines, ",\n") + "\n}";
}

} // namespace Veltra::Core
