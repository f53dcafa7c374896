#pragma once

#include <string_view>

namespace Veltra::Core::UI {

/// Walks UTF-8 text from left to right. Labels show players' names and servers' texts, so their mark-up is matched
/// with this, in linear time and constant stack, and not with regular expressions.
class TagScanner {
public:
    using CharacterTest = bool (*)(char32_t code);

    explicit TagScanner(std::string_view text) : _text(text) {}

    /// The byte that is read next.
    size_t Position() const { return _position; }

    /// Moves past `word` when it comes next. Words are lower-case ASCII and match in either case.
    bool Take(std::string_view word);
    /// Moves past the next occurrence of `word`, or to the end when there is none.
    bool SkipPast(std::string_view word);
    /// Moves past the characters that pass the test, and answers them.
    std::string_view TakeWhile(CharacterTest test);

private:
    std::string_view _text;
    size_t _position = 0;
};

} // namespace Veltra::Core::UI
