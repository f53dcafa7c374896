/*
 * Keeps the register of asset readers and uses it to turn files into assets. Static objects add
 * readers while their code loads; later, For picks one by file ending and wanted type, and its
 * Read runs the registered function and names the result. Assets that a file refers to come
 * through its Resolve delegate.
 */
#include "Engine/Content/Asset.h"

#include "Engine/Base/Errors.h"

#include <deque>

namespace Veltra {
namespace {

// Not a `RunState`: libraries and modules register while they load, and stay loaded.
std::deque<AssetReader>& readers()
{
    // Being local, the deque is built on first use, even when another file's static object
    // registers first. A deque also leaves its elements in place as it grows, so the references
    // and pointers given out stay valid.
    static std::deque<AssetReader> all;
    return all;
}

[[maybe_unused]] const auto& textReader = AssetReader::Add<TextAsset>(
    {".json", ".txt", ".bytes"}, [](const AssetFile& file) { return std::make_shared<TextAsset>(file.Bytes); });

} // namespace

std::shared_ptr<Asset> AssetFile::Dependency(const std::string& path, const std::type_info& type) const
{
    // A missing delegate counts as not found. When this throws inside a reader's function, Read
    // adds the name of the file being read.
    if (std::shared_ptr<Asset> asset = Resolve ? Resolve(path, type) : nullptr)
        return asset;
    throw FormatError("there is no " + TypeName(type) + " \"" + path + "\"");
}

const AssetReader& AssetReader::add(const std::type_info& type, std::vector<std::string> endings, Function read,
                                    Use use)
{
    AssetReader& reader = readers().emplace_back();
    reader._type = &type;
    reader._endings = std::move(endings);
    reader._read = std::move(read);
    reader._use = use;
    return reader;
}

std::vector<const AssetReader*> AssetReader::All()
{
    std::vector<const AssetReader*> all;
    for (const AssetReader& reader : readers())
        all.push_back(&reader);
    return all;
}

const AssetReader* AssetReader::For(std::string_view fileName, const std::type_info& type)
{
    const AssetReader* best = nullptr;
    for (const AssetReader& reader : readers()) {
        const bool serves = type == typeid(Asset) ? reader._use == Use::ByDefault : reader.Type() == type;
        // The comparison is strict, so an ending must match at all, and the reader registered
        // first wins a tie. For "walk.clip.json", ".clip.json" with length 10 beats ".json" with
        // 5.
        if (serves && reader.endingLength(fileName) > (best ? best->endingLength(fileName) : 0))
            best = &reader;
    }
    return best;
}

std::string AssetReader::PathOf(std::string_view fileName) const
{
    return std::string(fileName.substr(0, fileName.size() - endingLength(fileName)));
}

std::shared_ptr<Asset> AssetReader::Read(const AssetFile& file) const
{
    std::shared_ptr<Asset> asset;
    try {
        asset = _read(file);
    } catch (const std::exception& error) {
        // Any standard exception from the reader's function becomes a FormatError that begins with
        // the file name.
        throw FormatError(file.FileName + ": " + error.what());
    }
    // A name that the function set itself is kept. Otherwise "Art/Panel.svg" gives "Panel";
    // without a slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
    if (asset->Name().empty()) {
        const std::string path = PathOf(file.FileName);
        asset->SetName(path.substr(path.rfind('/') + 1));
    }
    return asset;
}

size_t AssetReader::endingLength(std::string_view fileName) const
{
    // Stays 0 when no ending matches, which For takes as unsuitable and PathOf as nothing to cut
    // off.
    size_t longest = 0;
    for (const std::string& ending : _endings)
        if (fileName.ends_with(ending))
            longest = std::max(longest, ending.size());
    return longest;
}

} // namespace Veltra
