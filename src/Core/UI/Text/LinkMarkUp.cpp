/*
 * Copies a text without its link tags and notes where each link's characters lie. One
 * `VisibleCounter` follows everything that is copied, so the start of a link is the count of
 * visible characters before it. `copied` marks the end of the last complete link, and what a
 * malformed one holds is copied later with the text around it.
 */
#include "Core/UI/Text/LinkMarkUp.h"

#include "Core/UI/Text/TagScanner.h"
#include "Engine/Base/Utf.h"

namespace Veltra::Core::UI {
namespace {

constexpr std::string_view OpeningWord = "<link";
constexpr std::string_view ClosingTag = "</link>";

/// Counts what is left of a growing text when each tag, a '<', at least one character and a '>', is taken out.
class VisibleCounter {
public:
    VisibleCounter& Add(std::string_view text)
    {
        for (size_t at = 0; at < text.size();) {
            const char32_t code = Utf::Next(text, at);
            ++_count;
            if (code == U'<' || _openTagLength > 0)
                ++_openTagLength;
            if (code == U'>') {
                // `<b>` has counted 3 by now and all 3 are taken back, while `<>` has a length of
                // 2 and stays visible. A '>' without a '<' takes nothing back.
                _count -= _openTagLength > 2 ? _openTagLength : 0;
                _openTagLength = 0;
            }
        }
        return *this;
    }

    int32_t Count() const { return _count; }

private:
    int32_t _count = 0;
    int32_t _openTagLength = 0;
};

bool takeQuote(TagScanner& scanner)
{
    return scanner.Take("\"") || scanner.Take("'");
}

/// Takes the rest of an opening tag and answers its identifier; empty when the tag is malformed.
std::string_view takeIdentifier(TagScanner& scanner)
{
    // Works on a copy, so that a malformed tag leaves the scanner right behind its opening word
    // and a proper link that begins inside it is still found.
    TagScanner tag = scanner;
    if (tag.TakeWhile(Utf::IsWhiteSpace).empty() || !tag.Take("id=") || !takeQuote(tag))
        return {};
    const std::string_view id = tag.TakeWhile([](char32_t code) { return code != U'"' && code != U'\''; });
    if (!takeQuote(tag) || !tag.Take(">"))
        return {};
    scanner = tag;
    return id;
}

} // namespace

LinkedText ParseLinks(std::string_view text)
{
    LinkedText result;
    VisibleCounter visible;
    size_t copied = 0;
    for (TagScanner scanner(text); scanner.SkipPast(OpeningWord);) {
        const size_t tagStart = scanner.Position() - OpeningWord.size();
        const std::string_view id = takeIdentifier(scanner);
        const size_t displayStart = scanner.Position();
        // Without a closing tag the scanner is now at the end, which also ends the loop.
        if (id.empty() || !scanner.SkipPast(ClosingTag))
            continue;

        const std::string_view before = text.substr(copied, tagStart - copied);
        const std::string_view display =
            text.substr(displayStart, scanner.Position() - ClosingTag.size() - displayStart);
        // For `Hi <link id="x"><b>you</b></link>` the start is 3 and the end 6, since the inner
        // tags do not count.
        const int32_t start = visible.Add(before).Count();
        result.Links.push_back(
            {std::string(id), start, start + VisibleCounter().Add(display).Count(), {}, std::string(display)});
        visible.Add(display);
        result.Text.append(before).append(display);
        copied = scanner.Position();
    }
    result.Text += text.substr(copied);
    return result;
}

} // namespace Veltra::Core::UI
