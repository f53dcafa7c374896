/*
 * Turns a std::type_info into readable C++ names, either complete or cut down to the last part.
 */
#include "Engine/Base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace Veltra {

std::string FullTypeName(const std::type_info& type)
{
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();

    constexpr std::string_view spelledOut =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (size_t at; (at = name.find(spelledOut)) != std::string::npos;)
        name.replace(at, spelledOut.size(), "std::string");
    return name;
}

std::string TypeName(const std::type_info& type)
{
    const std::string full = FullTypeName(type);
    size_t start = 0;
    int depth = 0;
    // Colons inside brackets belong to arguments and are passed over: "Veltra::Ref<Veltra::Node>"
    // becomes "Ref<Veltra::Node>". Parentheses count too, for "(anonymous namespace)".
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<' || full[i] == '(')
            ++depth;
        else if (full[i] == '>' || full[i] == ')')
            --depth;
        else if (full[i] == ':' && depth == 0)
            start = i + 1;
    }
    return full.substr(start);
}

} // namespace Veltra
