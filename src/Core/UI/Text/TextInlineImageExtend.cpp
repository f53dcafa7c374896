/*
 * Turns tagged text into pooled child images and labels. `ParseText` stores tokens and elements,
 * `PrepareImages` gives the images their sprites and animations, and `LayoutSegments` feeds the
 * tokens to an `InlineFlow` and places a child for each run that comes back. After that,
 * `UpdateImagePositions` repeats the layout only when a snapshot of its inputs no longer matches.
 * Element `i` is shown by image child `i`, which is how a click finds its identifier, while text
 * children are handed out in the order of the runs.
 */
#include "Core/UI/Text/TextInlineImageExtend.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/UI/Text/InlineFlow.h"
#include "Core/UI/Text/InlineImageClickHandler.h"
#include "Core/UI/Text/TextProBase.h"
#include "Engine/Base/Format.h"
#include "Engine/Host/Application.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Ui/Canvas.h"

#include <cmath>

namespace Veltra::Core::UI {
namespace {

constexpr int32_t SizeWithoutLabel = 24;
constexpr size_t MaxAnimationFrames = 64;

/// Child `index` of a pool, made when the pool is too short or someone has destroyed it.
template <class T>
Ref<T> pooledChild(std::vector<Ref<T>>& pool, size_t index, std::string_view namePattern,
                   const Ref<SceneObject>& parent)
{
    // The pool never shrinks here, so a shorter text leaves spare children for a later one. A pool
    // of 2 asked for index 4 becomes 5 long, and slots 2 and 3 stay empty until they are asked
    // for.
    pool.resize(std::max(pool.size(), index + 1));
    if (!pool[index]) {
        const Ref<SceneObject> child = SceneObject::Create(Format(namePattern, index), parent);
        child->SetActive(false);
        // The pivot is the middle of the left edge, so the position that `place` sets is where the
        // run begins, halfway up its height.
        child->GetTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
        child->GetTransform()->SetPivot({0, 0.5f});
        pool[index] = child->AddComponent<T>();
        // Off until needed: `PrepareImages` turns it on for images with a click identifier.
        pool[index]->SetRaycastTarget(false);
    }
    return pool[index];
}

// Visits the pool from `first` on and skips slots that are empty or whose child has been
// destroyed.
template <class T, class Visit>
void forEachChild(const std::vector<Ref<T>>& pool, size_t first, Visit visit)
{
    for (size_t i = first; i < pool.size(); ++i)
        if (pool[i])
            visit(*pool[i]);
}

void hide(Graphic& child)
{
    child.Owner()->SetActive(false);
}

void place(Graphic& child, const LayoutRun& run, bool isShown)
{
    child.GetTransform()->SetSizeDelta({run.Width, run.Height});
    child.GetTransform()->SetLocalPosition({run.Position, 0});
    child.Owner()->SetActive(isShown);
}

} // namespace

void TextInlineImageExtend::Initialize(const Ref<TextProBase>& textPro)
{
    _textPro = textPro;
    if (!textPro || !m_UseInlineImage)
        return;
    SceneObjectExtension::GetOrAddComponent<InlineImageClickHandler>(textPro->Owner())->Initialize(textPro);

    // The source text is among the saved fields and the tokens are not, so text without tokens
    // marks a copied part. Setting the text again parses it anew, and the copied pools supply the
    // children.
    const bool isCopy = _tokens.empty() && !_sourceText.empty();
    if (isCopy)
        textPro->SetText(_sourceText);
}

bool TextInlineImageExtend::ShouldRenderInline() const
{
    return m_UseInlineImage && (Application::IsPlaying() || _editorPreviewActive);
}

std::string TextInlineImageExtend::ParseText(const std::string& text)
{
    InlineContent content;
    // When switched off, the content stays empty, which drops the tokens of an earlier text.
    // `SizeWithoutLabel` stands in for the font size while no label is known.
    if (m_UseInlineImage)
        content = ParseInlineImages(text, _textPro ? _textPro->FontSize() : SizeWithoutLabel);
    _sourceText = text;
    _tokens = std::move(content.Tokens);
    _elements = std::move(content.Elements);
    // Makes the stored snapshot out of date, even if the new text is shown in the same rectangle
    // and font.
    ++_contentVersion;
    return m_UseInlineImage ? std::string() : text;
}

void TextInlineImageExtend::PrepareImages(const Ref<TextProBase>& textPro)
{
    // The text may be set before `Initialize` has run, so the label is taken from here if there is
    // none yet.
    if (!_textPro)
        _textPro = textPro;
    if (!_textPro || _tokens.empty()) {
        hideAll();
        return;
    }
    // The pooled images are used again, so the animations added for the previous text are cleared
    // before the sprites change.
    stopAnimations();
    for (size_t i = 0; i < _elements.size(); ++i) {
        const Ref<Image> image = imageChild(i);
        image->SetSprite(findSprite(_elements[i].SpriteName));
        image->SetColor(Color::White());
        image->SetRaycastTarget(!_elements[i].ClickId.empty());
        // An animated image needs its own sprite too: with "coin_0" and "coin_1" in the atlas but
        // no "coin", nothing is animated.
        if (image->GetSprite())
            setUpAnimation(image, _elements[i]);
    }
    // Has to follow the loop, since the layout shows only those images that have a sprite by now.
    LayoutSegments();
    syncOpacity();
}

void TextInlineImageExtend::UpdateImagePositions()
{
    if (!ShouldRenderInline() || !_textPro)
        return;
    if (_tokens.empty())
        hideAll();
    else if (!_lastLayout || !_lastLayout->Matches(takeSnapshot()))
        LayoutSegments();
    // Done on each such call, because colour and tint are not part of the snapshot.
    syncOpacity();
}

bool TextInlineImageExtend::TryClickAtPosition(Vector2 screenPoint)
{
    if (!m_UseInlineImage || !_textPro)
        return false;
    const Ref<Canvas> canvas = _textPro->GetCanvas();
    const Camera* camera = canvas ? canvas->WorldCamera().Get() : nullptr;
    // The two lengths can differ: the pool keeps children of longer texts, and it is still short
    // while new elements have no images. Images without a sprite are inactive and so cannot be
    // hit.
    for (size_t i = 0; i < std::min(_elements.size(), _imagePool.size()); ++i) {
        const Ref<Image>& image = _imagePool[i];
        if (_elements[i].ClickId.empty() || !image || !image->Owner()->IsActive() ||
            !ScreenSpace::Contains(*image->GetTransform(), screenPoint, camera))
            continue;
        // A copy, since a listener may change the text.
        const std::string id = _elements[i].ClickId;
        OnImageClick(id);
        return true;
    }
    return false;
}

void TextInlineImageExtend::ActivateEditorPreview()
{
    if (!Application::IsPlaying())
        _editorPreviewActive = true;
}

void TextInlineImageExtend::DeactivateEditorPreview()
{
    _editorPreviewActive = false;
    hideAll();
}

void TextInlineImageExtend::Release()
{
    // Removes the child's whole object, not just the pooled component.
    const auto destroy = [](Component& child) { child.Owner()->Destroy(); };
    stopAnimations();
    if (_animDriver)
        destroy(*_animDriver);
    forEachChild(_imagePool, 0, destroy);
    forEachChild(_textPool, 0, destroy);

    OnImageClick.Clear();
    _sourceText.clear();
    _tokens.clear();
    _elements.clear();
    _imagePool.clear();
    _textPool.clear();
    _animDriver = nullptr;
    _textPro = nullptr;
    _lastLayout.reset();
}

bool TextInlineImageExtend::LayoutSnapshot::Matches(const LayoutSnapshot& other) const
{
    // Sizes, pivot and line spacing are compared with a tolerance, so that rounding alone does not
    // cause a new layout. The font counts as the same only if it is the same object.
    return ContentVersion == other.ContentVersion && IsAbout(Size.x, other.Size.x) && IsAbout(Size.y, other.Size.y) &&
           glm::distance(Pivot, other.Pivot) < 1e-5f && FontSize == other.FontSize && UsedFont == other.UsedFont &&
           IsAbout(LineSpacing, other.LineSpacing) && Alignment == other.Alignment;
}

std::shared_ptr<Sprite> TextInlineImageExtend::findSprite(const std::string& name) const
{
    return m_SpriteAtlas ? m_SpriteAtlas->GetSprite(name) : nullptr;
}

Vector2 TextInlineImageExtend::sizeOf(const InlineImageElement& element) const
{
    // A size below 1 is raised to 1. The width follows the sprite's proportions: at size 20, a
    // sprite of 64 by 32 comes out 40 wide and 20 high.
    const float height = static_cast<float>(std::max(element.Size, 1));
    const std::shared_ptr<Sprite> sprite = findSprite(element.SpriteName);
    // A missing sprite, and one too flat or too narrow for its proportions to come out as a size, keep the square that
    // the tag asks for.
    const float width = sprite ? height * sprite->GetRect().width / sprite->GetRect().height : height;
    // A sprite rectangle of height 0 gives infinity or NaN and one of width 0 gives 0; both fall
    // back to the height.
    return {std::isfinite(width) && width > 0 ? width : height, height};
}

Ref<Image> TextInlineImageExtend::imageChild(size_t index)
{
    return pooledChild(_imagePool, index, "InlineImg_{0}", _textPro->Owner());
}

Ref<Label> TextInlineImageExtend::textChild(size_t index)
{
    return pooledChild(_textPool, index, "InlineTxt_{0}", _textPro->Owner());
}

void TextInlineImageExtend::setUpAnimation(const Ref<Image>& image, const InlineImageElement& element)
{
    if (element.AnimFps <= 0)
        return;
    std::vector<std::shared_ptr<Sprite>> frames;
    // Frames are numbered from 0 and end at the first gap: with "coin_0", "coin_1" and "coin_3"
    // there are two. The limit also bounds the number of lookups.
    while (frames.size() < MaxAnimationFrames) {
        std::shared_ptr<Sprite> frame = findSprite(Format("{0}_{1}", element.SpriteName, frames.size()));
        if (!frame)
            break;
        frames.push_back(std::move(frame));
    }
    // With fewer than two frames there is nothing to alternate, and the image keeps the sprite it
    // has.
    if (frames.size() < 2)
        return;
    // One driver serves all images of the label and is made when the first animation needs it.
    if (!_animDriver)
        _animDriver =
            SceneObject::Create("InlineImgAnimDriver", _textPro->Owner())->AddComponent<InlineImageAnimDriver>();
    _animDriver->AddAnimation(image, std::move(frames), element.AnimFps);
}

void TextInlineImageExtend::stopAnimations()
{
    if (_animDriver)
        _animDriver->ClearAll();
}

void TextInlineImageExtend::LayoutSegments()
{
    InlineFlow flow(_textPro->LayoutSettings());
    for (const SegmentToken& token : _tokens) {
        if (token.IsImage)
            flow.AddImage(token.ImageIndex, sizeOf(_elements[token.ImageIndex]));
        else
            flow.AddText(token.Text);
    }

    size_t textCount = 0;
    for (const LayoutRun& run : std::move(flow).Finish()) {
        if (run.IsImage) {
            const Ref<Image> image = imageChild(run.ImageIndex);
            // An image without a sprite is hidden, but its run has already taken up its width in
            // the flow.
            place(*image, run, image->GetSprite() != nullptr);
        } else {
            showText(*textChild(textCount++), run);
        }
    }
    // Hides what a longer text has left over: after three images, a text with one hides children 1
    // and 2.
    forEachChild(_imagePool, _elements.size(), hide);
    forEachChild(_textPool, textCount, hide);
    _lastLayout = takeSnapshot();
}

void TextInlineImageExtend::showText(Label& child, const LayoutRun& run) const
{
    child.SetFont(_textPro->GetFont());
    child.SetFontSize(_textPro->FontSize());
    child.SetFontStyle(_textPro->GetFontStyle());
    child.SetColor(_textPro->GetColor());
    child.SetLineSpacing(_textPro->LineSpacing());
    // The flow has already decided where each run goes and how large it is, so the child must not
    // wrap or cut the text by itself.
    child.SetAlignment(TextAnchor::MiddleLeft);
    child.SetHorizontalOverflow(HorizontalFit::Overflow);
    child.SetVerticalOverflow(VerticalFit::Overflow);
    child.SetText(run.Text);
    place(child, run, true);
}

TextInlineImageExtend::LayoutSnapshot TextInlineImageExtend::takeSnapshot() const
{
    const Transform& rect = *_textPro->GetTransform();
    return {.ContentVersion = _contentVersion,
            .Size = rect.Size(),
            .Pivot = rect.Pivot(),
            .FontSize = _textPro->FontSize(),
            .UsedFont = _textPro->GetFont(),
            .LineSpacing = _textPro->LineSpacing(),
            .Alignment = _textPro->Alignment()};
}

void TextInlineImageExtend::syncOpacity()
{
    // The label's own text is empty, so its fading has to be passed to the children. A tint alpha
    // of 0.5 and a colour alpha of 0.8 give 0.4.
    const float opacity = Clamp01(_textPro->Tint().a * _textPro->GetColor().a);
    const auto fade = [&](Graphic& child) { child.SetTint(child.Tint().WithAlpha(opacity)); };
    forEachChild(_imagePool, 0, fade);
    forEachChild(_textPool, 0, fade);
}

void TextInlineImageExtend::hideAll()
{
    forEachChild(_imagePool, 0, hide);
    forEachChild(_textPool, 0, hide);
    stopAnimations();
    _lastLayout.reset();
}

} // namespace Veltra::Core::UI
