#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Template.h"
#include "HexMeld/Board/CanvasOverlay.h"
#include "HexMeld/Board/HexChessView.h"
#include "HexMeld/Model/HexBoardModel.h"

namespace Veltra::HexMeld {

class HexMergeListView;
class HexOrderBoard;

struct ChessSpriteEntry {
    int32_t id = 0;
    std::shared_ptr<Sprite> sprite;

    VELTRA_FIELDS(ChessSpriteEntry, (), id, sprite)
};

/// The playable's board: it owns the model and a view for each cell, turns gestures into moves, and teaches them.
/// All that it makes or starts goes with its page.
class HexMergeBoard : public Component {
public:
    /// Begins a new game. Runs by itself at the start.
    void InitBoard();

    /// From now on a hand shows the first merge until it is made, and a second without input brings a hint.
    void StartGuidance();
    /// The player did something: ends the hint, and starts the wait for the next.
    void ResetIdle();

    /// Null for an id without a picture.
    std::shared_ptr<Sprite> GetSprite(int32_t id) const;

    /// Selects the piece and previews its chain. None, or one that cannot be played, clears the selection.
    void OnCellClicked(const Ref<HexChessView>& view);

    // One drag, in the order of its steps. Without a drop that merges or swaps, the piece bounces back.
    void BeginDrag(const Ref<HexChessView>& view, const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void OnDropPiece(const Ref<HexChessView>& src, const Ref<HexChessView>& target);
    void EndDrag();

private:
    using ViewPair = std::pair<Ref<HexChessView>, Ref<HexChessView>>;

    static constexpr float BounceBackDur = 0.28f;
    static constexpr float SwapDur = 0.25f;

    void OnStart() override { InitBoard(); }

    void addView(int32_t column, int32_t row);
    void refresh(HexCoord coord, bool keepCover = false);
    void showSelectionMarker();
    void showMerge(const MergeResult& result);
    void showSwap(const Ref<HexChessView>& a, const Ref<HexChessView>& b);
    void landSwap(const Ref<HexChessView>& target, const Ref<Transform>& ghost);
    void finishDrag();

    // HexMergeBoardGuidance.cpp
    void OnUpdate() override;
    Routine attract();
    std::optional<ViewPair> pickPair() const;
    std::optional<Vector2> beginHint();
    void poseHint(Vector2 lean, float share);
    void endHint();
    void startFingerGuideIfDue();
    void stopFingerGuide();
    Routine guideFinger();

    /// Its children are the columns, and theirs the cells, as in `BoardLayoutConfig`.
    Ref<Transform> _lay;
    std::shared_ptr<Template> _chessTemplate;
    std::vector<ChessSpriteEntry> _chessSprites;
    /// The fingertip is its top left corner. Without it there is no finger guide.
    std::shared_ptr<Sprite> _handSprite;
    float _hitPadding = 30;
    /// These two may be absent.
    Ref<HexOrderBoard> _orderBoard;
    Ref<HexMergeListView> _mergeListView;

    HexBoardModel _board;
    std::unordered_map<int32_t, std::shared_ptr<Sprite>> _spriteMap;
    OrderedMap<HexCoord, Ref<HexChessView>> _views;
    Ref<HexChessView> _selected;
    /// Until the drop is tidied up, or the piece has bounced back.
    Ref<HexChessView> _dragSource;
    Ref<Transform> _ghost;
    CanvasOverlay _canvas{*this};
    bool _dropHandled = false;
    bool _firstMergeDone = false;
    bool _started = false;

    float _idleTimer = 0;
    bool _attractTriggered = false;
    Routine _attractCo;
    Ref<HexChessView> _animA;
    Ref<HexChessView> _animB;
    Vector2 _animBaseA;
    Vector2 _animBaseB;
    Ref<SceneObject> _fingerHand;
    Routine _fingerCo;

    VELTRA_COMPONENT(HexMergeBoard, Component, _lay, _chessTemplate, _chessSprites, _handSprite, _hitPadding,
                     _orderBoard, _mergeListView)
};

} // namespace Veltra::HexMeld
