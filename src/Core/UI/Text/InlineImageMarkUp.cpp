/*
 * Goes through a text once and fills two lists that refer to each other by index: the tokens in
 * reading order, and the data of the images among them. Text is copied only when a complete tag
 * has been read after it, so a malformed tag simply ends up in the next text token.
 */
#include "Core/UI/Text/InlineImageMarkUp.h"

#include "Core/UI/Text/TagScanner.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

namespace Veltra::Core::UI {
namespace {

constexpr std::string_view OpeningWord = "<img=";

bool isInSpriteName(char32_t code)
{
    // The slash ends a name so that "/>" may follow it directly; `<img=a/b/>` is therefore
    // malformed.
    return code != U'/' && code != U'>' && !Utf::IsWhiteSpace(code);
}

bool isInWord(char32_t code)
{
    return code == U'_' || Utf::IsLetter(code) || Utf::IsDigit(code);
}

bool isInValue(char32_t code)
{
    return code == U'.' || isInWord(code);
}

bool takeAttribute(TagScanner& scanner, InlineImageElement& image)
{
    const std::string_view name = scanner.TakeWhile(isInWord);
    if (name.empty() || !scanner.Take("="))
        return false;
    const std::string_view value = scanner.TakeWhile(isInValue);
    if (name == "size")
        image.Size = Strings::Parse<int32_t>(value).value_or(0);
    else if (name == "anim")
        image.AnimFps = Strings::Parse<int32_t>(value).value_or(0);
    else if (name == "click")
        image.ClickId = value;
    // An unknown attribute is skipped if it has a value. An empty value spoils the whole tag, as
    // in `size=-5`, because '-' is not a value character. A value that does not parse as a number
    // counts as 0.
    return !value.empty();
}

/// Takes the rest of a tag. What a malformed one has taken need not be read again: a tag that began inside it would go
/// wrong at the same place.
std::optional<InlineImageElement> takeImage(TagScanner& scanner)
{
    InlineImageElement image{std::string(scanner.TakeWhile(isInSpriteName))};
    if (image.SpriteName.empty())
        return std::nullopt;
    while (true) {
        // The end of the tag may follow with or without a space, but an attribute needs one before
        // it.
        const bool isAfterSpace = !scanner.TakeWhile(Utf::IsWhiteSpace).empty();
        if (scanner.Take("/>"))
            return image;
        if (!isAfterSpace || !takeAttribute(scanner, image))
            return std::nullopt;
    }
}

} // namespace

InlineContent ParseInlineImages(std::string_view text, int32_t defaultSize)
{
    InlineContent content;
    const auto addText = [&](std::string_view part) {
        if (!part.empty())
            content.Tokens.push_back({.Text = std::string(part)});
    };

    size_t copied = 0;
    for (TagScanner scanner(text); scanner.SkipPast(OpeningWord);) {
        const size_t tagStart = scanner.Position() - OpeningWord.size();
        std::optional<InlineImageElement> image = takeImage(scanner);
        if (!image)
            continue;
        addText(text.substr(copied, tagStart - copied));
        copied = scanner.Position();

        if (image->Size <= 0)
            image->Size = defaultSize;
        // Taken before the image's token is pushed, so it is that token's index: in
        // `a<img=coin/>b` the coin is element 0 and token 1.
        image->TokenIndex = static_cast<int32_t>(content.Tokens.size());
        content.Tokens.push_back({.IsImage = true, .ImageIndex = static_cast<int32_t>(content.Elements.size())});
        content.Elements.push_back(std::move(*image));
    }
    addText(text.substr(copied));
    return content;
}

} // namespace Veltra::Core::UI
