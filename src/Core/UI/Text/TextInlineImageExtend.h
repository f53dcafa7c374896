#pragma once

#include "Core/UI/Text/InlineImageAnimDriver.h"
#include "Core/UI/Text/InlineImageMarkUp.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/Text/Label.h"

#include <optional>

namespace Veltra::Core::UI {

class TextProBase;
struct LayoutRun;

/// The part of a label that mixes its text with sprites: `Costs <img=coin/>20`; see `ParseInlineImages`.
///
/// While it is on, the label draws nothing itself. Pooled children show the pieces, with the label's font, size, style
/// and colour but none of its mesh effects. The frames of an animated image "coin" are the sprites "coin_0",
/// "coin_1"...
class TextInlineImageExtend {
public:
    /// With the image's click identifier. Raised on the press, not on the release.
    DelegateList<const std::string&> OnImageClick;

    bool UseInlineImage() const { return m_UseInlineImage; }
    void SetUseInlineImage(bool use) { m_UseInlineImage = use; }

    /// An image that it lacks leaves a square gap.
    const std::shared_ptr<SpriteAtlas>& GetSpriteAtlas() const { return m_SpriteAtlas; }
    void SetSpriteAtlas(std::shared_ptr<SpriteAtlas> atlas) { m_SpriteAtlas = std::move(atlas); }

    /// Makes presses on `textPro`, the label that holds this part, reach the images.
    void Initialize(const Ref<TextProBase>& textPro);

    /// Switched on, and playing or previewing.
    bool ShouldRenderInline() const;

    /// Takes the text apart, and answers what the label itself is to store: nothing, unless switched off.
    std::string ParseText(const std::string& text);
    /// What `ParseText` was last given.
    const std::string& SourceText() const { return _sourceText; }

    /// Shows the parsed text, and restarts its animations.
    void PrepareImages(const Ref<TextProBase>& textPro);

    /// Lays the children out again if the label's rectangle, font or alignment has changed, and gives them its opacity.
    void UpdateImagePositions();

    /// Whether the point is on an image with a click identifier, for the first of which it raises `OnImageClick`.
    bool TryClickAtPosition(Vector2 screenPoint);

    void ActivateEditorPreview();
    /// Also hides the children.
    void DeactivateEditorPreview();

    /// Destroys the children and drops the text and the listeners.
    void Release();

private:
    /// What a layout depends on.
    struct LayoutSnapshot {
        int32_t ContentVersion = 0;
        Vector2 Size;
        Vector2 Pivot;
        int32_t FontSize = 0;
        std::shared_ptr<Font> UsedFont;
        float LineSpacing = 0;
        TextAnchor Alignment{};

        bool Matches(const LayoutSnapshot& other) const;
    };

    std::shared_ptr<Sprite> findSprite(const std::string& name) const;
    Vector2 sizeOf(const InlineImageElement& element) const;
    Ref<Image> imageChild(size_t index);
    Ref<Label> textChild(size_t index);
    void setUpAnimation(const Ref<Image>& image, const InlineImageElement& element);
    void stopAnimations();
    void LayoutSegments();
    void showText(Label& child, const LayoutRun& run) const;
    LayoutSnapshot takeSnapshot() const;
    void syncOpacity();
    void hideAll();

    bool m_UseInlineImage = false;
    std::shared_ptr<SpriteAtlas> m_SpriteAtlas;
    Ref<TextProBase> _textPro;
    std::string _sourceText;
    std::vector<SegmentToken> _tokens;
    std::vector<InlineImageElement> _elements;
    std::vector<Ref<Image>> _imagePool;
    std::vector<Ref<Label>> _textPool;
    Ref<InlineImageAnimDriver> _animDriver;
    bool _editorPreviewActive = false;
    int32_t _contentVersion = 0;
    std::optional<LayoutSnapshot> _lastLayout;

    // The last four are declared so that a copy of the label takes over the copies of the children.
    VELTRA_FIELDS(TextInlineImageExtend, (), m_UseInlineImage, m_SpriteAtlas, _sourceText, _imagePool, _textPool,
                  _animDriver)
};

} // namespace Veltra::Core::UI
