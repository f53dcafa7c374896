/*
 * Chooses the current language's sprite from a list held in the fields, from a path given to
 * `Resources`, or through the loader that the game installs, and puts it on the image together
 * with a size. `Initialize` must run first, since it stores the image and subscribes `UpdateImage`
 * to language changes. Sprites from all three sources end up in `show`, which decides on the size.
 */
#include "Core/UI/Image/ImageLocalizationExtend.h"

#include "Core/Localization/LocalizationSystem.h"
#include "Core/UI/Image/ImagePro.h"
#include "Engine/Base/RunState.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {
namespace {

RunState<Action<const std::string&, Ref<ImageProBase>, ImageLocalizationExtend::SpriteReceiver>> spriteLoader;

// Both lists must reach the language: with five sprites and three sizes, language 3 has no entry
// and the image stays as it is.
template <class T>
bool hasEntryFor(size_t language, const std::vector<T>& sprites, const std::vector<Vector2>& sizes)
{
    return language < sprites.size() && language < sizes.size();
}

} // namespace

Action<const std::string&, Ref<ImageProBase>, ImageLocalizationExtend::SpriteReceiver>&
ImageLocalizationExtend::SpriteLoader()
{
    return *spriteLoader;
}

void ImageLocalizationExtend::Initialize(const Ref<ImageProBase>& image)
{
    m_ImagePro = image;
    LocalizationSystem::I().AddLanguageChangeListener({this, &ImageLocalizationExtend::UpdateImage});
}

void ImageLocalizationExtend::Release()
{
    LocalizationSystem::I().RemoveLanguageChangeListener({this, &ImageLocalizationExtend::UpdateImage});
}

void ImageLocalizationExtend::UpdateImage()
{
    if (!m_IsUseLocalization || !m_ImagePro)
        return;
    // The sprite of an earlier language may arrive later than this one's.
    const auto receive = [this, load = _loads.Begin()](std::shared_ptr<Sprite> sprite) {
        // Each update begins a new load, even one that reads a list, so an answer still under way
        // from before is dropped. The empty size makes `show` use the sprite's own.
        if (_loads.IsLatest(load))
            show(std::move(sprite), {});
    };

    // A negative index becomes a huge number here and so fails `hasEntryFor`.
    const auto language = static_cast<size_t>(LocalizationSystem::I().GetLocalizationImageIndex());
    if (m_LocalizationImageType == LocalizationImageType::Static) {
        if (hasEntryFor(language, m_LocalSprites, m_SpriteSizeV2))
            show(m_LocalSprites[language], m_SpriteSizeV2[language]);
    } else if (m_LocalImageLoadType == LocalImageLoadType::Resources) {
        if (hasEntryFor(language, m_LocalSpritePaths, m_LoadSpriteSizeV2))
            show(Resources::Load<Sprite>(m_LocalSpritePaths[language]), m_LoadSpriteSizeV2[language]);
    } else if (SpriteLoader()) {
        SpriteLoader()(m_ImageName, m_ImagePro, {m_ImagePro, receive});
    } else if (const auto& current = m_ImagePro->GetSprite()) {
        // With no loader installed the image keeps its sprite and only takes that sprite's native
        // size.
        m_ImagePro->GetTransform()->SetSizeDelta(current->NativeSize());
    }
}

void ImageLocalizationExtend::show(std::shared_ptr<Sprite> sprite, Vector2 size) const
{
    if (!sprite)
        return;
    // Compares the squared length, so (0, 0) falls back to the native size and (100, 50), with
    // 12500, is used. This must come before the next line, which moves the sprite away.
    m_ImagePro->GetTransform()->SetSizeDelta(glm::dot(size, size) >= 1e-10f ? size : sprite->NativeSize());
    m_ImagePro->SetSprite(std::move(sprite));
}

} // namespace Veltra::Core::UI
