#pragma once

#include "Engine/Base/LatestOnly.h"
#include "Engine/Base/Math.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/ScrollListCellView.h"

#include <deque>
#include <vector>

namespace Veltra {

class ScrollList;

/// Tells a `ScrollList` what to show. Count and sizes are asked for at each reload, views as they come into sight.
struct IScrollListDelegate {
    virtual ~IScrollListDelegate() = default;
    virtual int32_t GetNumberOfCells(ScrollList& scroller) = 0;
    /// Along the list's direction.
    virtual float GetCellViewSize(ScrollList& scroller, int32_t dataIndex) = 0;
    /// A view from `ScrollList::GetCellView`, filled with the data. None leaves a gap.
    virtual Ref<ScrollListCellView> GetCellView(ScrollList& scroller, int32_t dataIndex, int32_t cellIndex) = 0;
};

enum class ScrollDirection { Vertical, Horizontal };
VELTRA_ENUM(ScrollDirection, Vertical, Horizontal)

/// Where a jump ends, and how it gets there.
struct ScrollJump {
    /// The point `CellOffset` of the way through the cell comes to lie `ScrollerOffset` of the way through the view.
    float ScrollerOffset = 0;
    float CellOffset = 0;
    /// Counts the gaps beside the cell as part of it.
    bool UseSpacing = true;

    Ease Curve = Ease::Linear;
    /// In unscaled seconds; 0 jumps at once.
    float Duration = 0;
    /// Not called when a press, a reload or another jump cuts in.
    Action<> OnComplete;
};

/// A list of any length that scrolls inside its object's rectangle, and holds views only for the cells in sight.
/// Cells run from the top or from the left, and fill the list's breadth. Drags and the wheel move it from anywhere
/// that a pointer can hit, so give it a background to scroll from the gaps too.
class ScrollList : public Component,
                   public IPrepareDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// Null when there is none, or it is gone.
    std::shared_ptr<IScrollListDelegate> GetDelegate() const { return _delegate.lock(); }

    /// The source, a component or a window, is held weakly. The list reloads by the end of the frame.
    template <std::derived_from<IScrollListDelegate> Source>
    void SetDelegate(Source* source)
    {
        _delegate = std::shared_ptr<IScrollListDelegate>(source->shared_from_this(), source);
        _isReloadDue = true;
    }

    /// Asks the source anew, and scrolls to a share of the way from the start (0) to the end (1).
    void ReloadData(float scrollPositionFactor = 0);
    void RefreshActiveCellViews();

    /// For the source: a free view of that kind, or else a new copy of `cellTemplate`.
    Ref<ScrollListCellView> GetCellView(const Ref<ScrollListCellView>& cellTemplate);

    /// None when that cell is out of sight.
    Ref<ScrollListCellView> GetCellViewAtDataIndex(int32_t dataIndex) const;

    /// In UI units from the start, and within one lap of a looping list. Setting it stops any movement.
    double ScrollPosition() const;
    void SetScrollPosition(double position);
    float NormalizedScrollPosition() const;

    /// A looping list takes the shorter way round. An index outside the list counts as its nearest cell.
    void JumpToDataIndex(int32_t dataIndex, const ScrollJump& jump = {});

    /// Where such a jump would end. A looping list has no one such place: it warns and answers 0.
    double GetScrollPositionForJump(int32_t dataIndex, float scrollerOffset, float cellOffset, bool useSpacing);

    ScrollDirection Direction() const { return m_Direction; }
    float Spacing() const { return m_Spacing; }
    /// The margins before the first cell and after the last. A looping list has none.
    float PaddingBefore() const { return m_Loop ? 0 : isVertical() ? m_Padding.w : m_Padding.x; }
    float PaddingAfter() const { return m_Loop ? 0 : isVertical() ? m_Padding.y : m_Padding.z; }

    /// Asks the source now, reloaded or not: from the margin before the first cell to the margin after the last, or 0
    /// with no cells. A cell together with its spacing takes no less than nothing.
    double MeasureContentLength();

    /// Makes a list whose cells all fit in view ignore drags and the wheel.
    bool DisableScrollWhenContentSmall() const { return m_DisableScrollWhenContentSmall; }
    void SetDisableScrollWhenContentSmall(bool disables);
    bool IsScrollingEnabled() const { return _isScrollingEnabled; }

    /// Added to the position at which the first cell in sight is looked for.
    float CalculateStartCellBias() const { return m_CalculateStartCellBias; }
    void SetCalculateStartCellBias(float bias);

    void OnPrepareDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnWake() override;
    void OnDisable() override;
    void OnRectChanged() override { _isResized = true; }
    void OnLateUpdate() override;

private:
    struct Shown {
        int64_t CellIndex;
        Ref<ScrollListCellView> View;
    };

    bool isVertical() const { return m_Direction == ScrollDirection::Vertical; }
    int64_t cellCount() const { return static_cast<int64_t>(_starts.size()) - 1; }
    int32_t dataIndexOf(int64_t cellIndex) const;
    double startOf(int64_t cellIndex) const;
    double sizeOf(int64_t cellIndex) const;
    int64_t cellAt(double position) const;
    double lapLength() const { return _starts.back() - _starts.front(); }
    double viewLength() const;
    double maxPosition() const;
    double jumpPosition(int32_t dataIndex, const ScrollJump& jump) const;
    float pointerAlong(const PointerEvent& event) const;

    /// Where each cell starts, and last where the spacing after the last cell ends.
    std::vector<double> cellStarts();
    double contentEnd(const std::vector<double>& starts) const { return starts.back() - m_Spacing + PaddingAfter(); }
    void measureCells();
    void updateScrollingSwitch();
    void stop();
    void moveTo(double position);
    void coast();
    void showCellsInSight();
    bool show(int64_t cellIndex, bool isAtFront);
    void recycle(const Ref<ScrollListCellView>& view);
    void place(const Shown& cell) const;

    ScrollDirection m_Direction = ScrollDirection::Vertical;
    float m_Spacing = 0;
    /// Left, bottom, right, top.
    Vector4 m_Padding;
    bool m_Loop = false;
    /// How far outside the view cells are already made.
    float m_LookAheadBefore = 0;
    float m_LookAheadAfter = 0;
    float m_CalculateStartCellBias = 0;
    bool m_DisableScrollWhenContentSmall = false;

    std::weak_ptr<IScrollListDelegate> _delegate;
    /// Where each cell starts, and last where one more would. Doubles, since floats lose whole units in a long list.
    std::vector<double> _starts{0};
    std::deque<Shown> _shown;
    std::vector<Ref<ScrollListCellView>> _free;
    /// Overtaken by each change of `_shown`, so that one can tell when the source has scrolled or reloaded the list.
    LatestOnly _showings;

    double _position = 0;
    /// Only what the pointer moved makes a throw, not a reload or a jump during the drag.
    float _draggedThisFrame = 0;
    float _velocity = 0;
    float _pointerAlong = 0;
    Tween _jump;
    bool _isDragging = false;
    bool _isScrollingEnabled = true;
    bool _isReloadDue = false;
    bool _isResized = false;

    VELTRA_COMPONENT(ScrollList, Component, m_Direction, m_Spacing, m_Padding, m_Loop, m_LookAheadBefore,
                     m_LookAheadAfter, m_CalculateStartCellBias, m_DisableScrollWhenContentSmall)
};

} // namespace Veltra
