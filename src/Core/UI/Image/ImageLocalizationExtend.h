#pragma once

#include "Engine/Base/LatestOnly.h"
#include "Engine/Ui/Image.h"

namespace Veltra::Core::UI {

class ImageProBase;

enum class LocalizationImageType { Static, DynamicLoad };
VELTRA_ENUM(LocalizationImageType, Static, DynamicLoad)

enum class LocalImageLoadType { Resources, AssetBundle };
VELTRA_ENUM(LocalImageLoadType, Resources, AssetBundle)

/// The part of an `ImagePro` that gives it the current language's sprite. The lists go by the number of the
/// `LanguageType`. A size of zero means the sprite's own; a language without a sprite or a size leaves the image as it
/// is.
class ImageLocalizationExtend {
public:
    using SpriteReceiver = Action<std::shared_ptr<Sprite>>;

    /// Installed by the game: loads the sprite of that name in the current language, for `AssetBundle` images.
    static Action<const std::string& /*imageName*/, Ref<ImageProBase>, SpriteReceiver>& SpriteLoader();

    bool IsUseLocalization() const { return m_IsUseLocalization; }
    void SetIsUseLocalization(bool isUsed) { m_IsUseLocalization = isUsed; }

    /// It follows the language from `Initialize` to `Release`.
    void Initialize(const Ref<ImageProBase>& image);
    void Release();

    void UpdateImage();

private:
    void show(std::shared_ptr<Sprite> sprite, Vector2 size) const;

    bool m_IsUseLocalization = false;
    std::string m_ImageName;
    std::vector<std::shared_ptr<Sprite>> m_LocalSprites;
    std::vector<Vector2> m_SpriteSizeV2;
    std::vector<std::string> m_LocalSpritePaths;
    std::vector<Vector2> m_LoadSpriteSizeV2;
    LocalImageLoadType m_LocalImageLoadType = LocalImageLoadType::AssetBundle;
    LocalizationImageType m_LocalizationImageType = LocalizationImageType::DynamicLoad;

    Ref<ImageProBase> m_ImagePro;
    LatestOnly _loads;

    VELTRA_FIELDS(ImageLocalizationExtend, (), m_IsUseLocalization, m_ImageName, m_LocalSprites, m_SpriteSizeV2,
                  m_LocalSpritePaths, m_LoadSpriteSizeV2, m_LocalImageLoadType, m_LocalizationImageType)
};

} // namespace Veltra::Core::UI
