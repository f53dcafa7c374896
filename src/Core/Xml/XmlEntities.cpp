/*
 * Converts the characters that XML reserves to entity references and back, by running one table
 * forwards to escape and backwards to decode.
 */
#include "Core/Xml/XmlEntities.h"

#include "Engine/Base/Strings.h"

#include <iterator>

namespace Veltra::Core::XmlEntities {
namespace {

struct Entity {
    std::string_view Character;
    std::string_view Reference;
};

// The ampersand is escaped first and decoded last, so that nothing is converted twice.
constexpr Entity Entities[] = {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}};

} // namespace

std::string Escape(std::string_view text)
{
    std::string escaped(text);
    // Were "&" replaced after "<", the text "<" would end as "&amp;lt;".
    for (const Entity& entity : Entities)
        escaped = Strings::Replace(escaped, entity.Character, entity.Reference);
    return escaped;
}

std::string Decode(std::string_view text)
{
    std::string decoded(text);
    if (!Strings::Contains(text, "&"))
        return decoded;
    // "&amp;lt;" must give "&lt;"; with the ampersand decoded first, it would go on to become "<".
    for (auto entity = std::rbegin(Entities); entity != std::rend(Entities); ++entity)
        decoded = Strings::Replace(decoded, entity->Reference, entity->Character);
    return decoded;
}

} // namespace Veltra::Core::XmlEntities
