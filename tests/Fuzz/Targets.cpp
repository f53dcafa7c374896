/*
 * Feeds arbitrary bytes to the readers of outside data and checks what must hold for whatever they
 * accept. Targets() lists the readers by name, and Feed runs one of them. An Error means that the
 * bytes were refused, which is a normal outcome, while require throws a std::logic_error that Feed
 * lets through. Many targets write out what they read and read it again, since a round trip needs
 * no knowledge of the right answer.
 */
#include "Fuzz/Targets.h"

#include "Config/ConfigBytesBundle.h"
#include "Core/HotPatch/HotAssetsManifest.h"
#include "Core/Http/Facade/BaseResponseResult.h"
#include "Core/Xml/XmlDocument.h"
#include "Engine/Base/Brotli.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Binary/BinaryReader.h"
#include "Engine/Content/ContentCatalog.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Json/Json.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/Text/TextGraphic.h"
#include "Engine/Ui/Canvas.h"
#include "HotAssemblyKit/HotAssemblyManifest.h"
#include "Service/Gateway/GatewaySession.h"

namespace Veltra::Fuzz {
namespace {

// Throws a std::logic_error and not an Error, because Feed would take an Error for a refusal and
// the broken promise would go unnoticed.
void require(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(promise);
}

template <class Record>
void readsBack(std::string_view json)
{
    // The input itself may be spaced or ordered differently from what Write gives, so the first
    // writing is compared with the second and not with the input.
    const std::string written = Json::Write(Json::Read<Record>(json));
    require(Json::Write(Json::Read<Record>(written)) == written, "what was written reads back the same");
}

void tableBundle(std::string_view bytes)
{
    using FrameConfig::ConfigBytesBundle;

    std::string plain;
    try {
        // The cap of 1 MiB keeps a few bytes from unpacking into a huge text.
        plain = Brotli::Decompress(bytes, 1 << 20);
    } catch (const FormatError&) {
        // Bytes that are not Brotli are taken as the bundle itself, so inputs reach the bundle's
        // reader without having to be valid compressed data.
        plain = bytes;
    }
    if (const auto bundle = ConfigBytesBundle::Deserialize(std::move(plain)))
        require(ConfigBytesBundle::Deserialize(bundle->Serialize())->entries == bundle->entries, "a bundle reads back");
}

/// Has a field of each kind that a table's row may have.
struct Row {
    bool IsOn = false;
    std::string Name;
    std::optional<int32_t> Limit;
    Vector2 Place{};
    std::vector<std::vector<int16_t>> Grid;
    OrderedMap<std::string, double> Weights;

    VELTRA_FIELDS(Row, (), IsOn, Name, Limit, Place, Grid, Weights)
};

void tableRows(std::string_view bytes)
{
    const auto rows = BinaryReader(bytes).Read<std::vector<std::shared_ptr<Row>>>();
    // A row takes up at least one byte, so more rows than bytes would mean that a count was
    // trusted without data behind it.
    require(rows.size() <= bytes.size(), "no count is believed beyond the bytes that are left");
}

void xml(std::string_view bytes)
{
    Core::XmlDocument document;
    document.LoadXml(bytes);
    if (!document.DocumentElement)
        return;

    Core::XmlDocument reread;
    try {
        reread.LoadXml(document.GetXmlString());
    } catch (const Error&) {
        // By now the document has been accepted. An Error from reading its own output would pass
        // as a refusal in Feed, so it is turned into a broken promise.
        require(false, "what was written can be read");
    }
    require(reread.SelectNodes("//item").size() == document.SelectNodes("//item").size(), "no element is lost");
}

void catalog(std::string_view bytes)
{
    const ContentCatalog parsed = ContentCatalog::Parse(bytes);
    // The hash serves as a file name in the cache, so it must not lead out of the folder as "../x"
    // would. Dependencies are checked along with the labelled entries.
    for (const CatalogEntry* entry : parsed.WithDependencies(parsed.WithLabel("HotUpdate")))
        require(Files::StaysInsideFolder(entry->File.Sha256), "a catalog names no file outside the cache");
    require(ContentCatalog::Parse(parsed.ToJson()).Entries().size() == parsed.Entries().size(), "a catalog reads back");
}

void moduleManifest(std::string_view bytes)
{
    // Both records read the same bytes, and an Error from the first ends the run. A seed must
    // therefore be valid for both.
    readsBack<HotAssemblyKit::HotAssemblyManifest>(bytes);
    readsBack<HotAssemblyKit::AotMetadataManifest>(bytes);
}

void envelope(std::string_view bytes)
{
    readsBack<std::optional<Core::BaseResponseResult<JsonValue>>>(bytes);
    readsBack<std::optional<Core::BaseResponseResult<Service::GatewaySession>>>(bytes);
}

/// Shows a copy of the template on a canvas for a frame, and leaves the scene empty again.
void show(std::string_view json, const Action<SceneObject&>& prepare = nullptr)
{
    const AssetResolver resolve = [](const std::string& path, const std::type_info& type) {
        return Resources::Load(path, type);
    };
    // The reader is chosen by the file name, so the ending matters although no such file exists.
    const AssetFile file{"Fuzzed.template.json", std::string(json), resolve};
    const auto original = std::static_pointer_cast<Template>(AssetReader::For(file.FileName)->Read(file));

    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const auto copy = original->Instantiate(canvas);
    if (copy)
        prepare.CallIfSet(*copy);
    FrameLoop::Step();
    // Destroy leaves the removal to the frame loop, hence the second Step. Objects left behind
    // would carry over into the next input.
    for (const auto& root : Scene::Roots())
        root->Destroy();
    FrameLoop::Step();
}

void markUp(std::string_view bytes)
{
    // The three labels switch on different features, so one input passes through links, spacing
    // and gradient, inline images and distance fields.
    constexpr std::string_view labels = R"({"children": [
        {"name": "Links", "size": [300, 200], "components": {"TextPro": {"m_RichTextLinkExtend": {"m_UseRichTextLink": true},
            "m_TextSpacingExtend": {"m_UseTextSpacing": true}}, "TextEffect": {"m_UseTextEffect": true, "m_GradientType": "ThreeColor"}}},
        {"name": "Images", "size": [300, 200], "components": {"TextPro": {
            "m_InlineImageExtend": {"m_UseInlineImage": true, "m_SpriteAtlas": "Art/Digits"}}}},
        {"name": "DistanceField", "size": [300, 200], "components": {"SdfLabel": {}}}]})";
    // The view may be captured without copying its bytes, since show calls this before it returns.
    show(labels, [bytes](SceneObject& root) {
        for (const auto& label : root.GetComponentsInChildren<TextGraphic>())
            label->SetText(std::string(bytes));
    });
}

void format(std::string_view bytes)
{
    // The arguments are of different kinds for the pattern to pick from. INT64_MIN has no positive
    // counterpart, so it cannot be formatted by simply negating it.
    const std::string text = Format(bytes, INT64_MIN, -1234.5678, "文字", 0.1f, DateTime(), true);
    if (bytes.find_first_of("{}") == bytes.npos)
        require(text == bytes, "a pattern without braces stays as it is");
}

// A picture from outside the app's content, as a legal page arrives from the CDN.
void picture(std::string_view bytes)
{
    constexpr size_t MaxPixels = 1 << 16;
    const DecodedPicture picture = ImageFile::DecodePngOrJpeg(bytes, bytes.size(), MaxPixels);
    // The sides are widened before they are multiplied, so large ones cannot overflow a 32-bit
    // product and slip under the cap. The cap of 65536 pixels equals 256 by 256, at four bytes
    // each.
    const size_t pixels = static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height);
    require(pixels <= MaxPixels && picture.Bytes.size() == pixels * 4, "a decoded picture keeps within the cap");
}

// Each name is also that of the target's corpus folder and the value that selects it in the
// fuzzer, so a renamed target needs its folder renamed too. The template entry is a lambda because
// show takes a second parameter and does not fit the pointer type, despite the default.
constexpr Target targets[] = {
    {"table_bundle", &tableBundle},
    {"table_rows", &tableRows},
    {"xml", &xml},
    {"catalog", &catalog},
    {"module_manifest", &moduleManifest},
    {"patch_manifest", &readsBack<Core::HotAssetsManifest>},
    {"envelope", &envelope},
    {"template", [](std::string_view bytes) { show(bytes); }},
    {"mark_up", &markUp},
    {"format", &format},
    {"picture", &picture},
};

} // namespace

// Catches nothing but Error. Other exceptions go on to the caller, where they end the fuzzer's run
// or fail the corpus test.
bool Target::Feed(std::string_view bytes) const
{
    try {
        Run(bytes);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::span<const Target> Targets()
{
    // The array has static storage, so the span stays valid for the whole run.
    return targets;
}

} // namespace Veltra::Fuzz
