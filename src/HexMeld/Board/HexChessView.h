#pragma once

#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "HexMeld/Model/HexCoord.h"

namespace Veltra::HexMeld {

class HexMergeBoard;

/// Shows one cell's piece, and passes the gestures on it to the board. It stays in its cell; pieces move by a change
/// of what it shows. Its descendants "chess_icon", "hex_on" (the cover) and "select" may each be absent.
class HexChessView : public Component,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    HexCoord Coord;
    /// 0 for none.
    int32_t PieceId = 0;
    bool Locked = false;

    /// Finds its parts, and makes its rectangle, less `hitPadding` on each side, the area that pointers hit.
    void Cache(float hitPadding);
    void Bind(const Ref<HexMergeBoard>& ctrl) { _ctrl = ctrl; }

    /// Also undoes `SetDim` and hides the selection marker. `keepCover` leaves the cover for `PlayUnlock` to remove.
    void SetData(HexCoord coord, int32_t pieceId, bool locked, const std::shared_ptr<Sprite>& icon,
                 bool keepCover = false);

    bool IsPlayable() const { return !Locked && PieceId != 0; }
    std::shared_ptr<Sprite> IconSprite() const { return _icon ? _icon->GetSprite() : nullptr; }
    /// What hints and swaps move.
    Ref<Transform> AnimTransform() const { return _anim ? _anim : GetTransform(); }

    // Each of these four lifts the piece above its neighbours for as long as it lasts.
    void PlayMerge();
    void PlayUnlock();
    void SetHinting(bool on);
    void SetSelected(bool on);

    /// Puts `AnimTransform` back at rest.
    void KillAnim();
    void SetDim(float alpha);

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

private:
    static constexpr int32_t OrderSelect = 10;
    static constexpr int32_t OrderEffect = 20;
    static constexpr int32_t OrderHint = 30;

    void playEffect(std::string_view clip, float seconds);
    Routine liftFor(float seconds);
    int32_t sortingOffset() const;
    void applySorting();

    Ref<HexMergeBoard> _ctrl;
    Ref<Image> _icon;
    Ref<SceneObject> _cover;
    Ref<SceneObject> _select;
    Ref<Transform> _anim;
    Ref<SimpleAnimation> _animation;
    Ref<Image> _hit;
    Ref<Canvas> _sortCanvas;
    Ref<Canvas> _baseCanvas;
    Routine _effect;
    bool _isSelected = false;
    bool _isEffecting = false;
    bool _isHinting = false;
    /// The engine also reports drags of a locked or empty cell, of which the board must hear nothing.
    bool _isDragged = false;

    VELTRA_COMPONENT(HexChessView, Component)
};

} // namespace Veltra::HexMeld
