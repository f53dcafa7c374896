/*
 * Turns clicks and drags on the cells into moves of the board model, then shows the outcome. A
 * move changes the model first; `refresh` then copies each touched cell into its view, so the
 * model decides what a view shows. A drag goes through `BeginDrag`, `Drag`, `OnDropPiece` and
 * `EndDrag`, which share `_dragSource`, `_ghost` and `_dropHandled`. The drop has to come before
 * the end, because `EndDrag` reads `_dropHandled` to choose between tidying up and bouncing the
 * piece back.
 */
#include "HexMeld/Board/HexMergeBoard.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "HexMeld/Board/HexMergeListView.h"
#include "HexMeld/Board/HexOrderBoard.h"
#include "HexMeld/Model/BoardLayoutConfig.h"

namespace Veltra::HexMeld {
namespace {

constexpr int32_t GhostSortingOffset = 100;

void destroyGhost(const Ref<Transform>& ghost)
{
    if (!ghost)
        return;
    // The object lasts until the end of the frame, and its flight must not complete meanwhile.
    Tweens::KillAll(ghost);
    ghost->Owner()->Destroy();
}

} // namespace

VELTRA_REGISTER(HexMergeBoard)

void HexMergeBoard::InitBoard()
{
    _spriteMap.clear();
    // Entries without a sprite are left out, so `GetSprite` answers null for them. Of two entries
    // with the same id the later wins.
    for (const auto& [id, sprite] : _chessSprites)
        if (sprite)
            _spriteMap[id] = sprite;

    for (const auto& old : _lay->Owner()->GetComponentsInChildren<HexChessView>(Search::IncludeInactive))
        old->Owner()->Destroy();
    _board.Build();
    _views.Clear();
    _selected = nullptr;
    _firstMergeDone = false;
    BoardLayoutConfig::ForEachCell([this](int32_t column, int32_t row, int32_t) { addView(column, row); });

    startFingerGuideIfDue();
    // Both panels ask this board for sprites while they initialise, so `_spriteMap` has to be
    // filled by now.
    if (_orderBoard)
        _orderBoard->Init(this);
    if (_mergeListView)
        _mergeListView->Init(this);
}

void HexMergeBoard::addView(int32_t column, int32_t row)
{
    const Ref<SceneObject> piece = _chessTemplate->Instantiate(_lay->Owner()->Child(column)->Child(row));
    const Ref<Transform> place = piece->GetTransform();
    const Vector2 center(0.5f);
    place->SetAnchors(center, center);
    place->SetPivot(center);
    place->SetAnchoredPosition({});
    place->SetLocalScale(Vector3(1));

    const Ref<HexChessView> view = Core::SceneObjectExtension::GetOrAddComponent<HexChessView>(piece);
    view->Cache(_hitPadding);
    view->Bind(this);
    const HexCoord coord = HexCoord::FromOffset(column, row);
    // The view must be in `_views` before `refresh`, which looks it up there.
    _views.Set(coord, view);
    refresh(coord);
}

std::shared_ptr<Sprite> HexMergeBoard::GetSprite(int32_t id) const
{
    const auto found = _spriteMap.find(id);
    return found == _spriteMap.end() ? nullptr : found->second;
}

// `coord` must be a cell of the board, since the answer of `GetCell` is used without a test for
// null.
void HexMergeBoard::refresh(HexCoord coord, bool keepCover)
{
    const Cell& cell = *_board.GetCell(coord);
    _views.At(coord)->SetData(coord, cell.PieceId, cell.Locked, GetSprite(cell.PieceId), keepCover);
}

void HexMergeBoard::OnCellClicked(const Ref<HexChessView>& view)
{
    // An empty or locked cell counts as no choice. A click on the selected piece keeps it
    // selected.
    const Ref<HexChessView> chosen = view && view->IsPlayable() ? view : nullptr;
    if (_selected && _selected != chosen)
        _selected->SetSelected(false);
    _selected = chosen;
    showSelectionMarker();
    if (_selected && _mergeListView)
        _mergeListView->Show(_selected->PieceId);
}

void HexMergeBoard::showSelectionMarker()
{
    if (_selected)
        _selected->SetSelected(true);
}

void HexMergeBoard::BeginDrag(const Ref<HexChessView>& view, const PointerEvent& event)
{
    // The last piece may still be bouncing back. Ending that drag now also kills its flight, whose
    // completion would otherwise end the new drag.
    if (_dragSource)
        finishDrag();
    ResetIdle();
    // Has to follow `finishDrag`, which may have started the guide again.
    stopFingerGuide();
    _dropHandled = false;
    _dragSource = view;

    view->KillAnim();
    // The ghost stands in for the piece during the drag, so the piece itself turns invisible but
    // keeps its sprite.
    view->SetDim(0);
    OnCellClicked(view);
    destroyGhost(_ghost);
    _ghost =
        _canvas.AddImage("DragGhost", view->IconSprite(), _canvas.PointOf(event), GhostSortingOffset)->GetTransform();
}

void HexMergeBoard::Drag(const PointerEvent& event)
{
    if (_ghost)
        _ghost->SetAnchoredPosition(_canvas.PointOf(event));
}

void HexMergeBoard::OnDropPiece(const Ref<HexChessView>& src, const Ref<HexChessView>& target)
{
    // The merge is tried first because a swap would also accept two equal pieces. A piece dropped
    // on its own cell fails both tests, so `_dropHandled` stays false and it bounces back.
    if (const std::optional<MergeResult> result = _board.TryMerge(src->Coord, target->Coord)) {
        _dropHandled = true;
        showMerge(*result);
        _firstMergeDone = true;
        stopFingerGuide();
    } else if (_board.TrySwap(src->Coord, target->Coord)) {
        _dropHandled = true;
        showSwap(src, target);
        OnCellClicked(target);
    }
}

void HexMergeBoard::showMerge(const MergeResult& result)
{
    const Ref<HexChessView> target = _views.At(result.To);
    refresh(result.From);
    // A result that an open order wants never stays on the board. If 10105 is made while its order
    // is open, the target cell is emptied and the piece flies off from there.
    if (_orderBoard && _orderBoard->NeedsDelivery(result.ResultId)) {
        _board.Clear(result.To);
        refresh(result.To);
        OnCellClicked(nullptr);
        _orderBoard->Deliver(result.ResultId, target->GetTransform()->Position(), GetSprite(result.ResultId));
    } else {
        refresh(result.To);
        target->PlayMerge();
        OnCellClicked(target);
    }
    // The model has already unlocked these cells, so a plain refresh would take the cover away
    // before the unlock effect could play.
    for (const HexCoord coord : result.Unlocked) {
        refresh(coord, /*keepCover=*/true);
        _views.At(coord)->PlayUnlock();
    }
}

/// The displaced piece slides from `b` into `a`, while the ghost of the dragged one flies into `b`.
void HexMergeBoard::showSwap(const Ref<HexChessView>& a, const Ref<HexChessView>& b)
{
    const Vector2 pa = _canvas.PointOf(*a);
    const Vector2 pb = _canvas.PointOf(*b);
    refresh(a->Coord);
    a->KillAnim();
    // `a` already shows the displaced piece, so it starts displaced by the way to `b` and slides
    // home. With `pa` at (0, 0) and `pb` at (100, 0) it goes from (100, 0) to (0, 0).
    a->AnimTransform()->SetAnchoredPosition(pb - pa);
    Tweens::MoveAnchored(a->AnimTransform(), {}, SwapDur).WithEase(Ease::OutQuad);

    refresh(b->Coord);
    // Taking the ghost out of `_ghost` keeps it from `finishDrag`, which would destroy it in
    // mid-flight.
    if (const Ref<Transform> ghost = std::exchange(_ghost, nullptr)) {
        b->SetDim(0);
        const Action<> land{this, [this, b, ghost] { landSwap(b, ghost); }};
        Tweens::MoveAnchored(ghost, pb, SwapDur).WithEase(Ease::OutBack).OnComplete(land);
    }
}

void HexMergeBoard::landSwap(const Ref<HexChessView>& target, const Ref<Transform>& ghost)
{
    destroyGhost(ghost);
    // A piece that has been picked up again meanwhile stays hidden until that drag ends.
    if (!target || target == _dragSource)
        return;
    // The refresh makes the piece visible again but also hides the selection marker, hence the
    // next call.
    refresh(target->Coord);
    showSelectionMarker();
}

void HexMergeBoard::EndDrag()
{
    if (!_dragSource)
        return;
    // After a swap the ghost has been handed over; after a merge it is still here, and
    // `finishDrag` removes it.
    if (std::exchange(_dropHandled, false) || !_ghost)
        return finishDrag();
    // `_dragSource` stays set during the bounce, which also holds the idle timer at zero.
    Tweens::MoveAnchored(_ghost, _canvas.PointOf(*_dragSource), BounceBackDur)
        .WithEase(Ease::OutBack)
        .OnComplete({this, &HexMergeBoard::finishDrag});
}

// Does no harm without a drag. The refresh ends the dimming from `BeginDrag`, and the guide
// returns only while the first merge is still to be made.
void HexMergeBoard::finishDrag()
{
    if (const Ref<HexChessView> source = std::exchange(_dragSource, nullptr))
        refresh(source->Coord);
    destroyGhost(std::exchange(_ghost, nullptr));
    showSelectionMarker();
    startFingerGuideIfDue();
}

} // namespace Veltra::HexMeld
