#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Graphic.h"

namespace Veltra {

/// `Simple` stretches the whole sprite. `Sliced` stretches only what lies within the sprite's borders. `Filled` shows a
/// share of the sliced picture.
enum class ImageType { Simple, Sliced, Filled };
VELTRA_ENUM(ImageType, Simple, Sliced, Filled)

/// Where a filled image grows from. The two round fills start at twelve o'clock.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
VELTRA_ENUM(ImageFill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

/// A graphic that shows a sprite, or a plain rectangle in its colour when it has none.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    /// The sprite that is shown: the override while there is one, else `GetSprite()`. Setting none ends the override.
    const std::shared_ptr<Sprite>& OverrideSprite() const { return _overrideSprite ? _overrideSprite : m_Sprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

    ImageType Type() const { return m_Type; }
    void SetType(ImageType type);

    ImageFill Fill() const { return m_Fill; }
    void SetFill(ImageFill fill);

    /// The share that a filled image shows, within 0..1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    /// Keeps the sprite's proportions inside the rectangle, placed by the pivot. Sliced images ignore it.
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve);

    /// Multiplies the size at which the sprite's borders are drawn. They also shrink by themselves, all alike, when the
    /// rectangle is too small for them.
    float BorderScale() const { return m_BorderScale; }
    void SetBorderScale(float scale);

    /// Joins the anchors and gives the rectangle the shown sprite's native size. Does nothing without a sprite.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override;

    /// The shown sprite's native size; for a sliced image, its borders.
    float PreferredWidth() override;
    float PreferredHeight() override;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    Vector2 preferredSize() const;
    Rect drawnArea() const;

    std::shared_ptr<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    ImageFill m_Fill = ImageFill::FromLeft;
    float m_FillAmount = 1.0f;
    bool m_PreserveAspect = false;
    float m_BorderScale = 1.0f;

    std::shared_ptr<Sprite> _overrideSprite;

    VELTRA_COMPONENT(Image, Graphic, m_Sprite, m_Type, m_Fill, m_FillAmount, m_PreserveAspect, m_BorderScale)
};

} // namespace Veltra
