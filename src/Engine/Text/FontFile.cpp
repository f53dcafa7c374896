#include "Engine/Text/FontFile.h"

#include "Engine/Base/Errors.h"
#include "Engine/Host/Application.h"
#include "Engine/Json/Json.h"

namespace Veltra::FontFile {
namespace {

namespace fs = std::filesystem;

struct Description {
    std::string File;
    VELTRA_FIELDS(Description, (), File)
};

/// The name is compared, never joined to the folder, so a downloaded asset cannot lead anywhere else.
std::optional<fs::path> findUnder(const fs::path& folder, std::string_view name)
{
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
        if (entry->path().filename() == name)
            return entry->path();
    return std::nullopt;
}

} // namespace

std::unique_ptr<Typeface> Open(std::string_view name)
{
    const fs::path folders[] = {Application::ShareFolder() + "/content/Font", "/usr/local/share/fonts",
                                "/usr/share/fonts"};
    for (const fs::path& folder : folders)
        if (const std::optional<fs::path> file = findUnder(folder, name))
            return Typeface::Open(*file);
    throw IoError("the font file '" + std::string(name) + "' is not installed");
}

std::unique_ptr<Typeface> OpenNamedIn(const AssetFile& asset)
{
    return Open(Json::Read<Description>(asset.Bytes, {.Strict = true}).File);
}

} // namespace Veltra::FontFile
