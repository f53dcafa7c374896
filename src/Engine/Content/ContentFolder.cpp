/*
 * Turns a folder of source files into assets ready for a catalog. ContentFolder::Read merges the
 * rules that match each file and sorts it into the assets, the table bundles or the unnamed paths.
 * DescribeAssets then makes the entries and finds dependencies by comparing the texts inside JSON
 * assets with the paths of the others. Both sides of that comparison use paths without their
 * endings.
 */
#include "Engine/Content/ContentFolder.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/Asset.h"
#include "Engine/Json/Json.h"

#include <fnmatch.h>

#include <filesystem>
#include <set>

namespace Veltra {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view DeclarationFile = "addresses.json";

// One declaration from the folder. An empty address or bundle means that the rule leaves that
// value to the others.
struct Rule {
    std::string files;
    std::string address;
    std::vector<std::string> labels;
    std::string bundle;

    VELTRA_FIELDS(Rule, (), files, address, labels, bundle)
};

std::vector<Rule> readRules(const std::string& folder)
{
    const std::string path = Files::Combine(folder, DeclarationFile);
    try {
        return Json::Read<std::vector<Rule>>(Files::Read(path), {.Strict = true});
    } catch (const FormatError& error) {
        // Adds the path, since the parser is given only the text.
        throw FormatError(path + ": " + error.what());
    }
}

/// Such as what a version control system or an editor keeps among the content.
bool isHidden(const std::string& path)
{
    // Looks at every level: ".git/config" is caught by its start and "ui/.old/a.png" by the "/.".
    return path.starts_with('.') || Strings::Contains(path, "/.");
}

std::set<std::string> listFiles(const std::string& folder)
{
    // Directory iteration has no fixed order; the sorted set makes the result the same on each
    // run.
    std::set<std::string> paths;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        const std::string path = file.path().lexically_relative(folder);
        // Only the declaration at the top is left out; a file of that name in a subfolder is
        // listed as content.
        if (file.is_regular_file() && path != DeclarationFile && !isHidden(path))
            paths.insert(path);
    }
    return paths;
}

/// All the rules that match `path` as one, or none.
std::optional<Rule> ruleFor(const std::string& path, const std::vector<Rule>& rules)
{
    std::optional<Rule> merged;
    for (const Rule& rule : rules) {
        if (fnmatch(rule.files.c_str(), path.c_str(), 0) != 0)
            continue;
        if (!merged)
            merged = Rule{.address = "{path}"};
        if (!rule.address.empty())
            merged->address = rule.address;
        if (!rule.bundle.empty())
            merged->bundle = rule.bundle;
        merged->labels.insert(merged->labels.end(), rule.labels.begin(), rule.labels.end());
    }
    return merged;
}

std::string addressOf(const std::string& path, const Rule& rule)
{
    const std::string assetPath = PathWithoutEnding(path);
    // For "ui/icons/gold.png", with ".png" as its ending, "{path}" gives "ui/icons/gold" and
    // "icon/{name}" gives "icon/gold".
    return Strings::Replace(Strings::Replace(rule.address, "{path}", assetPath), "{name}", Files::NameOf(assetPath));
}

void addTableSource(std::vector<SourceTables>& bundles, const Rule& rule, const std::string& file)
{
    // A bundle is known by its address. Its first file sets the labels; later files add only their
    // paths.
    auto bundle = std::ranges::find(bundles, rule.bundle, &SourceTables::Address);
    if (bundle == bundles.end())
        bundle = bundles.insert(bundle, {rule.bundle, rule.labels});
    bundle->Files.push_back(file);
}

// Descends through arrays and objects. Member names, numbers and other values are not collected.
void collectTexts(const JsonValue& value, std::set<std::string>& texts)
{
    if (value.IsText()) {
        texts.insert(value.AsText());
    } else if (value.IsArray()) {
        for (const JsonValue& item : value.Items())
            collectTexts(item, texts);
    } else if (value.IsObject()) {
        for (const JsonMember& member : value.Members())
            collectTexts(member.Value, texts);
    }
}

} // namespace

ContentFolder ContentFolder::Read(const std::string& folder)
{
    const std::vector<Rule> rules = readRules(folder);
    ContentFolder content;
    for (const std::string& path : listFiles(folder)) {
        const std::optional<Rule> rule = ruleFor(path, rules);
        const std::string file = Files::Combine(folder, path);
        // A bundle takes precedence over an address, and the bytes of its files are not loaded
        // here, only their paths kept.
        if (!rule)
            content.OtherPaths.push_back(path);
        else if (!rule->bundle.empty())
            addTableSource(content.Tables, *rule, file);
        else
            content.Assets.push_back({addressOf(path, *rule), path, rule->labels, Files::Read(file)});
    }
    return content;
}

std::string PathWithoutEnding(const std::string& path)
{
    const AssetReader* reader = AssetReader::For(path);
    // The reader decides what counts as the ending. Without one only the last extension goes, so
    // "a.tar.gz" becomes "a.tar".
    return reader ? reader->PathOf(path) : fs::path(path).replace_extension().string();
}

std::set<std::string> MentionedPaths(const SourceAsset& asset)
{
    const AssetReader* reader = AssetReader::For(asset.Path);
    // JSON that is read as plain text is not searched, as its strings need not refer to assets.
    if (!asset.Path.ends_with(".json") || !reader || reader->Type() == typeid(TextAsset))
        return {};
    try {
        std::set<std::string> texts;
        collectTexts(JsonValue::Parse(asset.Bytes), texts);
        return texts;
    } catch (const FormatError& error) {
        throw FormatError(asset.Path + ": " + error.what());
    }
}

std::vector<CatalogEntry> DescribeAssets(const std::vector<SourceAsset>& assets)
{
    // Filled for all assets before any is described, since a mention may point to a later one.
    // Files that differ only in their ending share a key, and a mention of it makes all of them
    // dependencies.
    std::multimap<std::string, std::string> addressesByPath;
    for (const SourceAsset& asset : assets)
        addressesByPath.emplace(PathWithoutEnding(asset.Path), asset.Address);

    std::vector<CatalogEntry> entries;
    for (const SourceAsset& asset : assets) {
        const AssetReader* reader = AssetReader::For(asset.Path);
        CatalogEntry entry{.Address = asset.Address,
                           .Path = asset.Path,
                           .Type = TypeName(reader ? reader->Type() : typeid(Asset)),
                           .Labels = asset.Labels,
                           .File = ContentFile::Of(asset.Bytes)};
        // Most texts are not paths and simply find an empty range. The set holds each text once,
        // so repeated mentions add no repeated dependency.
        for (const std::string& path : MentionedPaths(asset)) {
            for (auto [named, end] = addressesByPath.equal_range(path); named != end; ++named) {
                // An asset that contains its own path must not depend on itself, which decoding
                // would refuse.
                if (named->second != asset.Address)
                    entry.Dependencies.push_back(named->second);
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace Veltra
