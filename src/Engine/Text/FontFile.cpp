/*
 * Finds a font file by its bare name and opens it as a typeface. A font asset is read as a small
 * JSON description, whose substitutes are checked and converted before the file it names is
 * searched for.
 */
#include "Engine/Text/FontFile.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Utf.h"
#include "Engine/Host/Application.h"
#include "Engine/Json/Json.h"

namespace Veltra::FontFile {
namespace {

namespace fs = std::filesystem;

struct Description {
    std::string File;
    OrderedMap<std::string, std::string> Substitutes;
    VELTRA_FIELDS(Description, (), File, Substitutes)
};

// Counts code points, not bytes: "é" as a single code point passes although it takes two bytes in
// UTF-8, while "" and "ab" throw.
char32_t onlyCharacterOf(const std::string& text)
{
    const std::u32string characters = Utf::ToCodePoints(text);
    if (characters.size() != 1)
        throw FormatError("Substitutes: \"" + text + "\" is not one character");
    return characters.front();
}

/// The name is compared, never joined to the folder, so a downloaded asset cannot lead anywhere else.
std::optional<fs::path> findUnder(const fs::path& folder, std::string_view name)
{
    // With an error code the iterator does not throw: a folder that is missing or fails midway
    // ends its own search, and `Open` goes on to the next.
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
        if (entry->path().filename() == name)
            return entry->path();
    return std::nullopt;
}

} // namespace

std::unique_ptr<Typeface> Open(std::string_view name, const Typeface::Substitutes& substitutes)
{
    // The order is the precedence: a file in the app's own folder wins over a system font of the
    // same name. The first match is opened, and later folders are not tried even if opening it
    // fails.
    const fs::path folders[] = {Application::ShareFolder() + "/content/Font", "/usr/local/share/fonts",
                                "/usr/share/fonts"};
    for (const fs::path& folder : folders)
        if (const std::optional<fs::path> file = findUnder(folder, name))
            return Typeface::Open(*file, substitutes);
    throw IoError("the font file '" + std::string(name) + "' is not installed");
}

std::unique_ptr<Typeface> OpenNamedIn(const AssetFile& asset)
{
    const auto description = Json::Read<Description>(asset.Bytes, {.Strict = true});
    Typeface::Substitutes substitutes;
    for (const auto& [character, drawnAs] : description.Substitutes)
        substitutes[onlyCharacterOf(character)] = onlyCharacterOf(drawnAs);
    return Open(description.File, substitutes);
}

} // namespace Veltra::FontFile
