/*
 * Scrolls a row of cells of differing sizes with views for only those in or near sight. A reload
 * turns the source's sizes into running sums in `_starts`, which every index and position
 * calculation reads. Drags, coasting, jumps and resizes all change `_position` through `moveTo`,
 * which then has `showCellsInSight` move views between `_shown` and `_free`. The source may scroll
 * or reload the list while it is being asked for a view, so `_showings` tells an outer pass that a
 * newer one has replaced it.
 */
#include "Engine/Ui/ScrollList.h"

#include "Engine/Base/Log.h"
#include "Engine/Host/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/RectClip.h"

namespace Veltra {
namespace {

// Position units for each unit of scroll delta.
constexpr float WheelStep = 120;
/// The share of its speed that a coasting list has left after a second, and the speed at which it stops.
constexpr float SpeedKeptPerSecond = 0.1f;
constexpr float RestingSpeed = 10;
/// How quickly, per second, the speed of a throw follows the pointer's.
constexpr float ThrowResponse = 20;

} // namespace

VELTRA_REGISTER(ScrollList)
VELTRA_REGISTER(ScrollListCellView)

void ScrollList::ReloadData(float scrollPositionFactor)
{
    // Cleared before the source is asked, so that a jump it makes while answering does not start
    // another reload.
    _isReloadDue = false;
    stop();
    // The old views go back before measuring, because their indexes belong to the old `_starts`.
    // What follows needs the new one: both the switch and `maxPosition` read it.
    for (const Shown& cell : std::exchange(_shown, {}))
        recycle(cell.View);
    measureCells();
    updateScrollingSwitch();
    moveTo(Clamp01(scrollPositionFactor) * maxPosition());
}

void ScrollList::RefreshActiveCellViews()
{
    // Walks a copy, since a cell's refresh may scroll or reload the list and so change `_shown`.
    for (const Shown& cell : std::deque(_shown))
        if (cell.View)
            cell.View->RefreshCellView();
}

Ref<ScrollListCellView> ScrollList::GetCellView(const Ref<ScrollListCellView>& cellTemplate)
{
    // A template without an identifier gets one from its instance: id 42 gives "#42". The copy
    // stores it below, so that a later search finds it among the free views.
    const std::string kind = cellTemplate->CellIdentifier.empty() ? "#" + std::to_string(cellTemplate->InstanceId())
                                                                  : cellTemplate->CellIdentifier;
    // Destroyed views must go first, because the search reads the identifier of each one left.
    std::erase_if(_free, [](const auto& view) { return !view; });
    const auto free = std::ranges::find(_free, kind, [](const auto& view) { return view->CellIdentifier; });

    Ref<ScrollListCellView> view;
    if (free != _free.end()) {
        view = *free;
        _free.erase(free);
    } else {
        view = Instantiate(cellTemplate, Owner());
        view->CellIdentifier = kind;
    }
    view->Owner()->SetActive(true);
    return view;
}

Ref<ScrollListCellView> ScrollList::GetCellViewAtDataIndex(int32_t dataIndex) const
{
    // When a lap is shorter than the view, one data index can be shown several times; the one
    // nearest the front is returned.
    for (const Shown& cell : _shown)
        if (dataIndexOf(cell.CellIndex) == dataIndex)
            return cell.View;
    return nullptr;
}

double ScrollList::ScrollPosition() const
{
    // `floor` also brings negative positions into the lap: with a lap of 1000, -250 lies in lap -1
    // and gives 750.
    return m_Loop && lapLength() > 0 ? _position - std::floor(_position / lapLength()) * lapLength() : _position;
}

void ScrollList::SetScrollPosition(double position)
{
    stop();
    moveTo(position);
}

float ScrollList::NormalizedScrollPosition() const
{
    return maxPosition() > 0 ? static_cast<float>(ScrollPosition() / maxPosition()) : 0;
}

void ScrollList::JumpToDataIndex(int32_t dataIndex, const ScrollJump& jump)
{
    // A pending reload is done now. Otherwise the target would come from old sizes, and the later
    // reload would stop the jump.
    if (_isReloadDue)
        ReloadData();
    stop();
    double target = jumpPosition(dataIndex, jump);
    // With a lap of 1000, going from 900 to 100 is -800, whose remainder is 200, so the list runs
    // on to 1100.
    if (m_Loop && lapLength() > 0)
        target = _position + std::remainder(target - _position, lapLength());

    if (jump.Duration > 0) {
        // Calls `moveTo` and not `SetScrollPosition`, whose `stop` would kill this very tween.
        const auto step = [this, from = _position, target](float share) { moveTo(from + (target - from) * share); };
        _jump = Tweens::Value(0.0f, 1, jump.Duration, {this, step});
        _jump.WithEase(jump.Curve).WithUnscaledTime().LinkedTo(this).OnComplete(jump.OnComplete);
    } else {
        moveTo(target);
        jump.OnComplete.CallIfSet();
    }
}

double ScrollList::GetScrollPositionForJump(int32_t dataIndex, float scrollerOffset, float cellOffset, bool useSpacing)
{
    if (!m_Loop)
        return jumpPosition(dataIndex, {scrollerOffset, cellOffset, useSpacing});
    Log::Warning("GetScrollPositionForJump does not support loop mode.");
    return 0;
}

void ScrollList::SetDisableScrollWhenContentSmall(bool disables)
{
    m_DisableScrollWhenContentSmall = disables;
    updateScrollingSwitch();
}

void ScrollList::SetCalculateStartCellBias(float bias)
{
    m_CalculateStartCellBias = bias;
    showCellsInSight();
}

void ScrollList::OnPrepareDrag(const PointerEvent&)
{
    stop();
}

void ScrollList::OnBeginDrag(const PointerEvent& event)
{
    stop();
    // Decided once for each drag, so a switch that changes midway does not cut it off.
    _isDragging = _isScrollingEnabled;
    _pointerAlong = pointerAlong(event);
}

void ScrollList::OnDrag(const PointerEvent& event)
{
    if (!_isDragging)
        return;
    const float along = pointerAlong(event);
    const double from = _position;
    // The list moves against the pointer: when `along` falls from 200 to 170, the position grows
    // by 30.
    moveTo(from + std::exchange(_pointerAlong, along) - along);
    // Adds up what the list really moved after clamping, so pulling against an end builds up no
    // throw.
    _draggedThisFrame += static_cast<float>(_position - from);
}

void ScrollList::OnEndDrag(const PointerEvent&)
{
    // `_velocity` stays, and `coast` carries on with it.
    _isDragging = false;
}

void ScrollList::OnScroll(const PointerEvent& event)
{
    // An ordinary wheel moves a horizontal list too.
    const float steps = isVertical() || event.ScrollDelta.x == 0 ? -event.ScrollDelta.y : event.ScrollDelta.x;
    if (_isScrollingEnabled)
        SetScrollPosition(_position + steps * WheelStep);
}

void ScrollList::OnWake()
{
    if (!Owner()->GetComponent<RectClip>())
        Owner()->AddComponent<RectClip>();
}

void ScrollList::OnDisable()
{
    _isDragging = false;
    _velocity = 0;
}

void ScrollList::OnLateUpdate()
{
    // The reload comes first, since the resize and the coasting work with `_starts`.
    if (_isReloadDue)
        ReloadData();
    if (std::exchange(_isResized, false)) {
        updateScrollingSwitch();
        // Moving to the same place clamps it to the new limits and fills or frees cells for the
        // new size.
        moveTo(_position);
    }
    coast();
}

int32_t ScrollList::dataIndexOf(int64_t cellIndex) const
{
    // The second modulo handles laps before the start: with 5 cells, -1 gives -1, then 4. The list
    // must not be empty.
    return static_cast<int32_t>((cellIndex % cellCount() + cellCount()) % cellCount());
}

double ScrollList::startOf(int64_t cellIndex) const
{
    const int32_t dataIndex = dataIndexOf(cellIndex);
    // Divides without remainder, also below zero: with 5 cells, cell -1 is data index 4 in lap (-1
    // - 4) / 5 = -1.
    const int64_t laps = (cellIndex - dataIndex) / cellCount();
    return _starts[dataIndex] + static_cast<double>(laps) * lapLength();
}

double ScrollList::sizeOf(int64_t cellIndex) const
{
    // This holds for the last cell too: the index after it is cell 0 one lap on, which starts at
    // the last entry of `_starts`.
    return startOf(cellIndex + 1) - startOf(cellIndex) - m_Spacing;
}

int64_t ScrollList::cellAt(double position) const
{
    const double laps = m_Loop && lapLength() > 0 ? std::floor(position / lapLength()) : 0;
    // Finds the first start beyond the position and steps back one. With starts 0, 100, 200, 300,
    // position 150 gives cell 1. Leaving out the first and last entries keeps the result on a real
    // cell: -20 gives 0 and 500 gives 2. Needs at least one cell.
    const auto after = std::upper_bound(_starts.begin() + 1, _starts.end() - 1, position - laps * lapLength());
    return static_cast<int64_t>(laps) * cellCount() + (after - _starts.begin()) - 1;
}

double ScrollList::viewLength() const
{
    const Vector2 size = GetTransform()->Size();
    return isVertical() ? size.y : size.x;
}

double ScrollList::maxPosition() const
{
    // A looping list has no end, so one lap stands in for its range. Content shorter than the view
    // gives 0.
    return m_Loop ? lapLength() : std::max(0.0, contentEnd(_starts) - viewLength());
}

double ScrollList::jumpPosition(int32_t dataIndex, const ScrollJump& jump) const
{
    if (cellCount() == 0)
        return 0;
    const int64_t cell = std::clamp<int64_t>(dataIndex, 0, cellCount() - 1);
    const double spacing = jump.UseSpacing ? m_Spacing : 0;
    // An inner cell has a gap on both sides, the first and last count one.
    const double size = sizeOf(cell) + spacing * (cell > 0 && cell < cellCount() - 1 ? 2 : 1);
    const double offset = size * jump.CellOffset + (jump.ScrollerOffset == 1 ? m_Padding.y : 0);
    // The spacing is taken off because the widened cell begins one gap earlier. A cell at 220 of
    // size 100 with spacing 10, centred in a view of 300, gives 220 + 60 - 150 - 10 = 120, which
    // puts its middle, 270, at 150 in the view.
    const double position = startOf(cell) + offset - viewLength() * jump.ScrollerOffset - spacing;
    return m_Loop ? position : std::clamp(position, 0.0, maxPosition());
}

/// Grows in the direction in which the cells follow each other.
float ScrollList::pointerAlong(const PointerEvent& event) const
{
    const Vector2 local = ScreenSpace::ToLocal(*GetTransform(), event.Position, event.PressCamera.Get());
    return isVertical() ? -local.y : local.x;
}

double ScrollList::MeasureContentLength()
{
    // Kept apart from `_starts`, so that the cells on show keep the layout they were made with.
    const std::vector<double> starts = cellStarts();
    return starts.size() > 1 ? contentEnd(starts) : 0;
}

std::vector<double> ScrollList::cellStarts()
{
    const auto source = GetDelegate();
    const int32_t count = source ? source->GetNumberOfCells(*this) : 0;
    std::vector<double> starts{PaddingBefore()};
    // Padding 10, spacing 5 and sizes 100 and 50 give 10, 115, 170. No step is negative, because
    // the binary search in `cellAt` needs ascending starts.
    for (int32_t i = 0; i < count; ++i)
        starts.push_back(starts.back() + std::max(0.0f, source->GetCellViewSize(*this, i) + m_Spacing));
    return starts;
}

void ScrollList::measureCells()
{
    _starts = cellStarts();
}

void ScrollList::updateScrollingSwitch()
{
    // An empty list keeps its previous setting. The margin after the last cell does not count.
    if (cellCount() > 0)
        _isScrollingEnabled = !m_DisableScrollWhenContentSmall || m_Loop || _starts.back() - m_Spacing > viewLength();
}

void ScrollList::stop()
{
    // `_isDragging` is left alone, so a drag goes on after a reload or a jump, but its throw
    // builds up afresh.
    _velocity = 0;
    _draggedThisFrame = 0;
    _jump.Kill();
}

void ScrollList::moveTo(double position)
{
    // An infinite or NaN position is ignored, and the cells are still brought up to date for the
    // old one.
    if (std::isfinite(position))
        _position = m_Loop ? position : std::clamp(position, 0.0, maxPosition());
    showCellsInSight();
}

void ScrollList::coast()
{
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0)
        return;
    if (_isDragging) {
        const float speed = std::exchange(_draggedThisFrame, 0.0f) / seconds;
        // Blends towards the pointer's speed: a frame of 0.02 s takes 0.4 of the difference. A
        // pointer held still feeds in 0, so the throw fades before release.
        _velocity = Lerp(_velocity, speed, Clamp01(ThrowResponse * seconds));
    } else if (_velocity != 0) {
        const double wanted = _position + _velocity * seconds;
        // The power makes the slowing independent of the frame rate. It comes before the move, so
        // that a `stop` set off by the source is not overwritten.
        _velocity *= std::pow(SpeedKeptPerSecond, seconds);
        moveTo(wanted);
        // A position other than the wanted one means that an end was reached or the source moved
        // the list.
        if (_position != wanted || std::abs(_velocity) < RestingSpeed)
            _velocity = 0;
    }
}

void ScrollList::showCellsInSight()
{
    // Comes before the check for an empty list, so that a reload to no cells also ends an outer
    // pass.
    _showings.Overtake();
    if (cellCount() == 0)
        return;
    const int64_t first = cellAt(_position - m_LookAheadBefore + m_CalculateStartCellBias);
    const int64_t last = cellAt(_position + m_LookAheadAfter + viewLength());

    // What has left is freed first, so that what comes in can reuse it.
    while (!_shown.empty() && (_shown.front().CellIndex < first || _shown.back().CellIndex > last)) {
        const bool isAtFront = _shown.front().CellIndex < first;
        const Shown gone = isAtFront ? _shown.front() : _shown.back();
        isAtFront ? _shown.pop_front() : _shown.pop_back();
        recycle(gone.View);
    }
    // `_shown` holds consecutive indexes, so it grows only by the neighbour at either end. Going
    // from cells 3-7 to 5-9 frees 3 and 4, then adds 8 and 9. A failed `show` ends the pass at
    // once, as this one is out of date.
    while (!_shown.empty() && _shown.front().CellIndex > first)
        if (!show(_shown.front().CellIndex - 1, true))
            return;
    for (int64_t next = _shown.empty() ? first : _shown.back().CellIndex + 1; next <= last; ++next)
        if (!show(next, false))
            return;

    // Every cell is placed again, because each offset depends on `_position`.
    for (size_t i = 0; i < _shown.size(); ++i)
        place(_shown[i]);
}

/// False when the source has scrolled, reloaded or destroyed the list in its answer.
bool ScrollList::show(int64_t cellIndex, bool isAtFront)
{
    const LatestOnly::Ticket showing = _showings.Latest();
    const int32_t dataIndex = dataIndexOf(cellIndex);
    const auto source = GetDelegate();
    const auto view = source ? source->GetCellView(*this, dataIndex, static_cast<int32_t>(cellIndex)) : nullptr;
    // The view was fetched for an outdated pass, so it goes to the free ones instead of into
    // `_shown`.
    if (!_showings.IsLatest(showing) || IsDestroyed()) {
        recycle(view);
        return false;
    }
    if (view) {
        view->CellIndex = static_cast<int32_t>(cellIndex);
        view->DataIndex = dataIndex;
        view->Active = true;
    }
    // A missing view is entered too, which keeps the indexes in `_shown` without holes.
    isAtFront ? _shown.push_front({cellIndex, view}) : _shown.push_back({cellIndex, view});
    return true;
}

void ScrollList::recycle(const Ref<ScrollListCellView>& view)
{
    if (!view)
        return;
    view->Active = false;
    _free.push_back(view);
    view->Owner()->SetActive(false);
}

void ScrollList::place(const Shown& cell) const
{
    if (!cell.View)
        return;
    // Subtracts in doubles and only then narrows, so that cells far down a long list keep their
    // precision.
    const auto from = static_cast<float>(startOf(cell.CellIndex) - _position);
    const auto size = static_cast<float>(sizeOf(cell.CellIndex));
    const Vector4 pad = m_Padding;
    Transform& transform = *cell.View->GetTransform();

    // Not through the two offsets: their difference would jitter, and rebuild the cell's meshes in every frame.
    const Vector2 sizeDelta = isVertical() ? Vector2(-pad.x - pad.z, size) : Vector2(size, -pad.y - pad.w);
    // The corner at the lower left, with y pointing up from the top edge: a cell of size 100
    // starting 110 down has its corner at -210. A pivot of 0.5 then puts the anchored position at
    // -160.
    const Vector2 corner = isVertical() ? Vector2(pad.x, -from - size) : Vector2(from, pad.y);
    transform.SetAnchors(isVertical() ? Vector2(0, 1) : Vector2(0, 0), isVertical() ? Vector2(1, 1) : Vector2(0, 1));
    transform.SetSizeDelta(sizeDelta);
    transform.SetAnchoredPosition(corner + sizeDelta * transform.Pivot());
}

} // namespace Veltra
