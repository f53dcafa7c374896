/*
 * Shows one cell of the merge board and passes its pointer events to the board's controller.
 * `Cache` finds the child objects and must run before the cell is used; `SetData` then fills in
 * the content. Hint, effect and selection each set a flag, and `applySorting` turns the flags into
 * one drawing order, lifting the cell above its neighbours or putting it back.
 */
#include "HexMeld/Board/HexChessView.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Raycaster.h"
#include "HexMeld/Board/HexMergeBoard.h"
#include "HexMeld/Board/PieceIcon.h"

namespace Veltra::HexMeld {

using namespace Core::SceneObjectExtension;

namespace {

// How long the cell stays lifted for each effect; the clip itself is not consulted.
constexpr float MergeSeconds = 0.35f;
constexpr float UnlockSeconds = 0.2f;

} // namespace

VELTRA_REGISTER(HexChessView)

void HexChessView::Cache(float hitPadding)
{
    const Ref<SceneObject> icon = FindChildByName(Owner(), "chess_icon");
    _icon = icon ? icon->GetComponent<Image>() : nullptr;
    _cover = FindChildByName(Owner(), "hex_on");
    _select = FindChildByName(Owner(), "select");
    _animation = Owner()->GetComponentInChildren<SimpleAnimation>(Search::IncludeInactive);
    _anim = _animation ? _animation->GetTransform() : GetTransform();
    // Looked up before the cell gets a canvas of its own, which would otherwise be found as the
    // nearest one.
    _baseCanvas = Canvas::Of(*Owner());

    _hit = GetOrAddComponent<Image>(Owner());
    // Fully transparent, yet a raycast target, so the whole cell takes pointers whatever its icon
    // looks like.
    _hit->SetColor(Color::White().WithAlpha(0));
    _hit->SetRaycastTarget(true);
    _hit->SetRaycastPadding(Vector4(hitPadding));
}

void HexChessView::SetData(HexCoord coord, int32_t pieceId, bool locked, const std::shared_ptr<Sprite>& icon,
                           bool keepCover)
{
    Coord = coord;
    PieceId = pieceId;
    Locked = locked;
    // Id 0 is an empty cell, so an icon passed along with it is dropped.
    ShowPieceIcon(_icon, pieceId != 0 ? icon : nullptr);
    SetDim(1);
    // With `keepCover` the cover stays as it was, even when `locked` has changed.
    if (!keepCover)
        SetActive(_cover, locked);
    SetActive(_select, false);
}

void HexChessView::PlayMerge()
{
    playEffect("chess_merge", MergeSeconds);
}

void HexChessView::PlayUnlock()
{
    playEffect("chess_unlock", UnlockSeconds);
}

void HexChessView::SetHinting(bool on)
{
    _isHinting = on;
    applySorting();
}

void HexChessView::SetSelected(bool on)
{
    SetActive(_select, on);
    _isSelected = on;
    applySorting();
}

// Killing a tween leaves the piece wherever it was, so position and scale are put back by hand.
void HexChessView::KillAnim()
{
    const Ref<Transform> moved = AnimTransform();
    Tweens::KillAll(moved);
    moved->SetAnchoredPosition({});
    moved->SetLocalScale(Vector3(1));
}

void HexChessView::SetDim(float alpha)
{
    if (_icon)
        _icon->SetColor(_icon->GetColor().WithAlpha(alpha));
}

void HexChessView::OnPointerClick(const PointerEvent&)
{
    _ctrl->ResetIdle();
    _ctrl->OnCellClicked(this);
}

void HexChessView::OnBeginDrag(const PointerEvent& event)
{
    // Decided once, at the start: the later drag events go by this flag and not by the cell's
    // current state.
    _isDragged = IsPlayable();
    if (_isDragged)
        _ctrl->BeginDrag(this, event);
}

void HexChessView::OnDrag(const PointerEvent& event)
{
    if (_isDragged)
        _ctrl->Drag(event);
}

void HexChessView::OnEndDrag(const PointerEvent&)
{
    // Clears the flag before the call, so each drag that began is ended once.
    if (std::exchange(_isDragged, false))
        _ctrl->EndDrag();
}

void HexChessView::OnDrop(const PointerEvent& event)
{
    const Ref<HexChessView> source = event.DraggedObject ? event.DraggedObject->GetComponent<HexChessView>() : nullptr;
    // The source's flag rejects drags that never properly began. The drop has to come before the
    // source's `OnEndDrag`, which clears that flag.
    if (source && source != this && source->_isDragged)
        _ctrl->OnDropPiece(source, this);
}

void HexChessView::playEffect(std::string_view clip, float seconds)
{
    if (_animation)
        _animation->Play(clip);
    // The earlier lift must stop, or its end would lower the cell too soon. With an unlock at 0
    // and a merge at 0.1 seconds, the cell stays up until 0.45 instead of dropping at 0.2.
    _effect.Stop();
    _effect = StartRoutine(liftFor(seconds));
}

Routine HexChessView::liftFor(float seconds)
{
    _isEffecting = true;
    applySorting();
    co_await Delay(seconds);
    _isEffecting = false;
    applySorting();
}

// A hint outranks an effect, and an effect outranks the selection. When one ends, the next that
// still holds takes over.
int32_t HexChessView::sortingOffset() const
{
    if (_isHinting)
        return OrderHint;
    if (_isEffecting)
        return OrderEffect;
    return _isSelected ? OrderSelect : 0;
}

void HexChessView::applySorting()
{
    const int32_t offset = sortingOffset();
    if (offset == 0) {
        // The canvas is kept for the next lift and merely stops overriding the order.
        if (_sortCanvas)
            _sortCanvas->SetOverrideSorting(false);
        return;
    }
    if (!_sortCanvas) {
        // Made at the first lift, so cells that are never lifted carry no canvas. The raycaster
        // goes with it to keep the cell reachable for pointers.
        _sortCanvas = Owner()->AddComponent<Canvas>();
        Owner()->AddComponent<Raycaster>();
    }
    // Measured from the board's canvas and not from the present order, so repeated calls do not
    // add up.
    CanvasOverlay::SortAbove(*_sortCanvas, _baseCanvas, offset);
}

} // namespace Veltra::HexMeld
