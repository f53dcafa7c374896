// How pictures, atlases, shaders and materials are read from the files that content/README.md describes.

#include "Engine/Base/Errors.h"
#include "Engine/Json/JsonValue.h"
#include "Engine/Render/ImageFile.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteAtlas.h"

namespace Veltra {
namespace {

const std::vector<std::string> PictureEndings = {".png", ".jpg", ".jpeg", ".svg"};

// Serves rectangles, borders and vector properties alike. The count is checked before any item is
// read, so a list of three numbers throws instead of reading past its end.
Vector4 readFourNumbers(const JsonValue& json)
{
    if (json.Count() != 4)
        throw FormatError("A rectangle, a border, a colour or a vector is four numbers.");
    const std::vector<JsonValue>& items = json.Items();
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

std::shared_ptr<Asset> readSprite(const AssetFile& file)
{
    return ImageFile::DecodeSprite(file.Bytes);
}

// Decodes the picture just as `readSprite` does, then keeps only the texture; the sprite's border
// and scale are dropped.
std::shared_ptr<Asset> readTexture(const AssetFile& file)
{
    return ImageFile::DecodeSprite(file.Bytes)->GetTexture();
}

std::shared_ptr<Sprite> cutFromSheet(const Sprite& sheet, const JsonValue& entry)
{
    // The entry is written in UI units, and dividing by the scale gives texture pixels. For a
    // sheet of 200 pixels per unit the scale is 0.5, so a 30 in the file becomes 60 pixels.
    const Vector4 area = readFourNumbers(entry["Rect"]) / sheet.UiScale();
    SpriteShape shape = sheet.Shape();
    // Pivot and pixels per unit carry over from the sheet, but its border never does: an entry
    // without one gets none.
    shape.Border = entry.Contains("Border") ? readFourNumbers(entry["Border"]) / sheet.UiScale() : Vector4();
    return std::make_shared<Sprite>(sheet.GetTexture(), Rect{area.x, area.y, area.z, area.w}, shape);
}

std::shared_ptr<Asset> readAtlas(const AssetFile& file)
{
    const JsonValue json = JsonValue::Parse(file.Bytes);
    // Stays null for an atlas without a sheet, which is fine while every entry is text.
    const auto sheet = json.Contains("Sheet") ? file.Dependency<Sprite>(json["Sheet"].AsText()) : nullptr;

    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, entry] : json["Sprites"].Members()) {
        // Text refers to a sprite that is an asset of its own. It is shared as it stands, so its
        // own name is kept, unlike that of a cut sprite.
        if (entry.IsText()) {
            atlas->Add(name, file.Dependency<Sprite>(entry.AsText()));
            continue;
        }
        if (!sheet)
            throw FormatError("The sprite \"" + name + "\" is cut from a sheet, but the atlas names none.");
        const std::shared_ptr<Sprite> sprite = cutFromSheet(*sheet, entry);
        sprite->SetName(name);
        atlas->Add(name, sprite);
    }
    return atlas;
}

std::shared_ptr<Asset> readShader(const AssetFile& file)
{
    return std::make_shared<Shader>(file.Bytes);
}

std::shared_ptr<Asset> readMaterial(const AssetFile& file)
{
    const JsonValue json = JsonValue::Parse(file.Bytes);
    auto material = std::make_shared<Material>(
        json.Contains("Shader") ? file.Dependency<Shader>(json["Shader"].AsText()) : nullptr);
    if (json.Contains("MainTexture"))
        material->SetMainTexture(file.Dependency<Texture>(json["MainTexture"].AsText()));
    if (const JsonValue* properties = json.Find("Properties")) {
        for (const auto& [name, value] : properties->Members()) {
            // A number such as 0.5 sets a float; anything else must be four numbers, or the whole
            // material is refused.
            if (value.IsNumber())
                material->SetFloat(name, value.AsFloat());
            else
                material->SetVector(name, readFourNumbers(value));
        }
    }
    return material;
}

// Initialising these references is what registers the readers. They must stay below
// `PictureEndings`, because globals of one source file are initialised in order.
const auto& spriteReader = AssetReader::Add<Sprite>(PictureEndings, &readSprite);
const auto& textureReader = AssetReader::Add<Texture>(PictureEndings, &readTexture, AssetReader::Use::OnlyWhenAsked);
const auto& atlasReader = AssetReader::Add<SpriteAtlas>({".atlas.json"}, &readAtlas);
const auto& shaderReader = AssetReader::Add<Shader>({".shader"}, &readShader);
const auto& materialReader = AssetReader::Add<Material>({".material.json"}, &readMaterial);

} // namespace
} // namespace Veltra
