/*
 * Moves a byte position forward through the text; a failed `Take` leaves it in place.
 */
#include "Core/UI/Text/TagScanner.h"

#include "Engine/Base/Utf.h"

#include <algorithm>

namespace Veltra::Core::UI {

bool TagScanner::Take(std::string_view word)
{
    const auto toLower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    // Near the end `substr` gives fewer characters than the word has, which compares as unequal.
    if (!std::ranges::equal(_text.substr(_position, word.size()), word, {}, toLower))
        return false;
    _position += word.size();
    return true;
}

bool TagScanner::SkipPast(std::string_view word)
{
    for (; _position < _text.size(); ++_position)
        if (Take(word))
            return true;
    return false;
}

std::string_view TagScanner::TakeWhile(CharacterTest test)
{
    const size_t start = _position;
    // `next` runs ahead, so the character that fails the test is not taken.
    for (size_t next = _position; next < _text.size() && test(Utf::Next(_text, next));)
        _position = next;
    return _text.substr(start, _position - start);
}

} // namespace Veltra::Core::UI
