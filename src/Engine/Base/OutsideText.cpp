#include "Engine/Base/OutsideText.h"

#include "Engine/Base/Utf.h"

#include <limits>
#include <utf8proc.h>

namespace Veltra {
namespace {

/// Room kept at the end of a cut text for the note that says how much was cut.
constexpr size_t NoteRoom = 48;

enum class Kept { Nothing, LineBreaksAndMarkUp };

/// The controls (C0, DEL and C1), the line and paragraph separators, and the format characters, which take in every
/// bidirectional control, the invisible spaces and the tags. The joiners are format characters too, but some scripts
/// and emoji need them to read right, and they do no more than join or part the letters beside them.
bool isInvisible(char32_t code)
{
    if (code < 0x80)
        return code < 0x20 || code == 0x7F;
    if (code == 0x200C || code == 0x200D)
        return false;
    // The tags are invisible whole, with the places in their block that no character has yet.
    if (code >= 0xE0000 && code <= 0xE007F)
        return true;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(code))) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
        return true;
    default:
        return false;
    }
}

bool isEscaped(char32_t code, Kept kept)
{
    if (code == '\t')
        return false;
    if (code == '\n' || code == '<')
        return kept == Kept::Nothing;
    return isInvisible(code);
}

void appendEscape(std::string& shown, char32_t code, bool isByte)
{
    static constexpr char Digits[] = "0123456789abcdef";
    if (!isByte && (code == '\n' || code == '\r')) {
        shown += code == '\n' ? "\\n" : "\\r";
        return;
    }
    const int digits = isByte || code < 0x80 ? 2 : code <= 0xFFFF ? 4 : 8;
    shown += digits == 2 ? "\\x" : digits == 4 ? "\\u" : "\\U";
    for (int digit = digits - 1; digit >= 0; --digit)
        shown += Digits[(code >> (4 * digit)) & 0xF];
}

std::string escape(std::string_view text, Kept kept, size_t bound)
{
    std::string shown;
    // Where the text can be cut with room left for the note.
    size_t cutAt = 0, shownAtCut = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t code = Utf::Next(text, at);
        const bool isStrayByte = code == Utf::Replacement && at - start == 1;
        if (isStrayByte)
            appendEscape(shown, static_cast<unsigned char>(text[start]), true);
        else if (isEscaped(code, kept))
            appendEscape(shown, code, false);
        else
            shown.append(text.substr(start, at - start));

        if (shown.size() > bound) {
            shown.resize(shownAtCut);
            return shown + "…(" + std::to_string(text.size() - cutAt) + " more bytes)";
        }
        if (shown.size() + NoteRoom <= bound) {
            cutAt = at;
            shownAtCut = shown.size();
        }
    }
    return shown;
}

} // namespace

std::string OutsideText(std::string_view text)
{
    return escape(text, Kept::Nothing, OutsideTextBound);
}

std::string EscapeControls(std::string_view line)
{
    return escape(line, Kept::LineBreaksAndMarkUp, std::numeric_limits<size_t>::max());
}

} // namespace Veltra
