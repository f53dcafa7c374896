// The board's two teaching aids: the idle hint and the finger guide.
#include "HexMeld/Board/HexMergeBoard.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Random.h"
#include "HexMeld/Model/BoardLayoutConfig.h"
#include "HexMeld/Model/MergeChainConfig.h"

namespace Veltra::HexMeld {
namespace {

constexpr float IdleSeconds = 1;
// One idle spell brings 0.3 + 0.5 + 1 + 0.3 + 0.5 = 2.6 seconds of hinting, then nothing more
// until `ResetIdle`.
constexpr int32_t HintPlays = 2;
constexpr float PlayGap = 1;
constexpr float ForwardDur = 0.3f;
constexpr float BackDur = 0.5f;
constexpr float MaxScale = 1.3f;
/// Pieces `FullLeanDistance` apart or more lean this far; nearer ones less, down to `MinLeanFactor` of it.
constexpr float BaseOffset = 30;
constexpr float FullLeanDistance = 450;
constexpr float MinLeanFactor = 0.3f;
// Keeps `beginHint` from dividing by a distance of zero.
constexpr float MinHintDistance = 0.001f;

constexpr float HandMoveDur = 0.85f;
constexpr float HandPauseDur = 0.25f;
constexpr float HandFadeDur = 0.25f;
constexpr float HandRestDur = 0.4f;
constexpr int32_t HandSortingOffset = 40;

/// The share of a duration that has passed, for a routine that moves something in each frame. Unlike a tween or an
/// awaited task, such a loop ends when the routine is stopped.
class Fraction {
public:
    explicit Fraction(float duration) : _duration(duration) {}

    bool IsDone() const { return _time >= _duration; }

    /// Counts this frame in, so the first answer is above 0 and the last is 1.
    float Advance()
    {
        _time += Time::Delta();
        // A frame may overshoot the duration, hence the clamp. With 0.25 seconds and frames of 0.1
        // the answers are 0.4, 0.8 and 1.
        return Clamp01(_time / _duration);
    }

private:
    float _duration;
    float _time = 0;
};

using Views = std::vector<Ref<HexChessView>>;

// Removes the item that it answers, so a second call on the same list draws another one. The list
// must not be empty.
template <class T>
T takeAny(std::vector<T>& items)
{
    const auto chosen = items.begin() + Random::Range(0, static_cast<int32_t>(items.size()));
    T item = std::move(*chosen);
    items.erase(chosen);
    return item;
}

void pose(const Ref<HexChessView>& view, Vector2 position, float scale)
{
    // Lets `poseHint` and `endHint` run when no hint is showing.
    if (!view)
        return;
    view->AnimTransform()->SetAnchoredPosition(position);
    view->AnimTransform()->SetLocalScale({scale, scale, 1});
}

} // namespace

void HexMergeBoard::StartGuidance()
{
    // Later calls do nothing. The flag is set before the guide is started, because
    // `startFingerGuideIfDue` tests it.
    if (std::exchange(_started, true))
        return;
    ResetIdle();
    startFingerGuideIfDue();
}

void HexMergeBoard::ResetIdle()
{
    _idleTimer = 0;
    _attractTriggered = false;
    // The routine stops first, so that it cannot pose the pieces again after `endHint` has put
    // them back.
    _attractCo.Stop();
    endHint();
}

void HexMergeBoard::OnUpdate()
{
    if (!_started || _attractTriggered || _views.empty())
        return;
    // A drag holds the timer at zero, so the wait begins anew once the piece has settled.
    _idleTimer = _dragSource ? 0 : _idleTimer + Time::Delta();
    if (_idleTimer >= IdleSeconds) {
        _attractTriggered = true;
        _attractCo = StartRoutine(attract());
    }
}

Routine HexMergeBoard::attract()
{
    for (int32_t play = 0; play < HintPlays; ++play) {
        if (play > 0)
            co_await Delay(PlayGap);
        // The pair is picked afresh for each play, so the second play may show other pieces.
        // Without a pair the whole hint ends.
        const std::optional<Vector2> lean = beginHint();
        if (!lean)
            co_return;
        for (Fraction forward(ForwardDur); !forward.IsDone(); co_await NextFrame())
            poseHint(*lean, forward.Advance());
        for (Fraction back(BackDur); !back.IsDone(); co_await NextFrame())
            poseHint(*lean, 1 - back.Advance());
        endHint();
    }
}

/// Two pieces that would merge, with the selected one whenever it has a partner.
std::optional<HexMergeBoard::ViewPair> HexMergeBoard::pickPair() const
{
    // Groups the playable pieces by id; only a group of two or more holds a pair.
    OrderedMap<int32_t, Views> byId;
    for (const auto& [coord, view] : _views)
        if (view->IsPlayable() && MergeChainConfig::CanMerge(view->PieceId))
            byId[view->PieceId].push_back(view);

    std::vector<Views> candidates;
    for (auto& [id, views] : byId) {
        if (views.size() < 2)
            continue;
        // Erasing the selected piece from its group tells whether it is there, and keeps it from
        // being drawn as its own partner.
        if (std::erase(views, _selected) > 0)
            return ViewPair{_selected, takeAny(views)};
        candidates.push_back(views);
    }
    if (candidates.empty())
        return std::nullopt;
    Views alike = takeAny(candidates);
    // The braces fix the order of the two calls, and the first removes its pick, so the pieces
    // differ.
    return ViewPair{takeAny(alike), takeAny(alike)};
}

/// Answers how far the first piece leans; none when there is nothing to hint at.
std::optional<Vector2> HexMergeBoard::beginHint()
{
    const std::optional<ViewPair> pair = pickPair();
    if (!pair)
        return std::nullopt;
    // Measures the views themselves, which stay in their cells, in the space of `_lay`.
    const auto placeOf = [this](const Ref<HexChessView>& view) {
        return Vector2(_lay->InverseTransformPoint(view->GetTransform()->Position()));
    };
    const Vector2 between = placeOf(pair->second) - placeOf(pair->first);
    const float distance = glm::length(between);
    if (distance < MinHintDistance)
        return std::nullopt;

    // Nothing is stored until a hint is certain, so an empty answer leaves no state behind. The
    // base positions are what `poseHint` leans from and `endHint` returns to.
    std::tie(_animA, _animB) = *pair;
    _animBaseA = _animA->AnimTransform()->AnchoredPosition();
    _animBaseB = _animB->AnimTransform()->AnchoredPosition();
    _animA->SetHinting(true);
    _animB->SetHinting(true);
    // The direction times the length of the lean. Pieces 225 apart lean 30 * 0.5 = 15; at 90 apart
    // the factor 0.2 is raised to 0.3, which gives 9.
    return between / distance * BaseOffset * std::clamp(distance / FullLeanDistance, MinLeanFactor, 1.0f);
}

// The second piece takes the opposite lean, so the two approach each other. A share of 0.5 means
// half the lean and a scale of 1.15.
void HexMergeBoard::poseHint(Vector2 lean, float share)
{
    const float scale = Lerp(1.0f, MaxScale, share);
    pose(_animA, _animBaseA + lean * share, scale);
    pose(_animB, _animBaseB - lean * share, scale);
}

void HexMergeBoard::endHint()
{
    // Puts both pieces back at their base and at scale 1, which must happen before the references
    // are cleared.
    poseHint({}, 0);
    for (const Ref<HexChessView>& view : {std::exchange(_animA, nullptr), std::exchange(_animB, nullptr)})
        if (view)
            view->SetHinting(false);
}

void HexMergeBoard::startFingerGuideIfDue()
{
    // Removes a running guide first, so there are never two hands.
    stopFingerGuide();
    if (_started && _handSprite && !_firstMergeDone)
        _fingerCo = StartRoutine(guideFinger());
}

void HexMergeBoard::stopFingerGuide()
{
    // The routine moves and fades the hand, so it has to stop before the hand is destroyed.
    _fingerCo.Stop();
    Core::SceneObjectExtension::Destroy(std::exchange(_fingerHand, nullptr));
}

Routine HexMergeBoard::guideFinger()
{
    co_await NextFrame();
    if (_views.empty())
        co_return;
    const Vector2 from = _canvas.PointOf(*_views.At(BoardLayoutConfig::UnlockedCells[0]));
    const Vector2 to = _canvas.PointOf(*_views.At(BoardLayoutConfig::UnlockedCells[1]));
    const Ref<Image> hand = _canvas.AddImage("FingerHand", _handSprite, from, HandSortingOffset);
    // Makes the top left corner, where the fingertip is, the point that travels between the two
    // cells.
    hand->GetTransform()->SetPivot({0, 1});
    _fingerHand = hand->Owner();

    // Runs until `stopFingerGuide`; one round takes 0.85 + 0.25 + 0.25 + 0.4 = 1.75 seconds.
    for (;;) {
        // The round before left the hand fully transparent.
        hand->SetColor(Color::White());
        for (Fraction move(HandMoveDur); !move.IsDone(); co_await NextFrame())
            hand->GetTransform()->SetAnchoredPosition(Lerp(from, to, move.Advance()));
        co_await Delay(HandPauseDur);
        for (Fraction fade(HandFadeDur); !fade.IsDone(); co_await NextFrame())
            hand->SetColor(Color::White().WithAlpha(1 - fade.Advance()));
        co_await Delay(HandRestDur);
    }
}

} // namespace Veltra::HexMeld
