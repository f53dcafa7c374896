/*
 * Takes finished pieces for the open orders and pays coins for them. The board asks
 * `NeedsDelivery` and then calls `Deliver`, which closes the slot and starts a routine for the
 * flight, the order's animation and the coins. `_coin` is the balance and rises at once;
 * `_shownCoin` is the number on display, which follows as the coins land.
 */
#include "HexMeld/Board/HexOrderBoard.h"

#include "Core/Logger/VLogger.h"
#include "Core/UI/Text/TextPro.h"
#include "Core/UI/Text/UIExtension.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "HexMeld/Board/HexMergeBoard.h"
#include "HexMeld/Board/PieceIcon.h"

namespace Veltra::HexMeld {
namespace {

// The position picks the item: the first entry goes to "item_order1", the second to "item_order2".
constexpr struct {
    int32_t Id, Coin;
} OrderDefs[] = {{10105, 600}, {510107, 800}, {510205, 1000}};

constexpr int32_t FlyerSortingOffset = 110;
constexpr float PieceFlyDur = 0.4f;
constexpr float OrderOverDelay = 2;
/// Before a burst, and after its last coin.
constexpr float BurstMargin = 0.05f;

constexpr Vector2 CoinSize{56, 56};
constexpr float CoinScatterDur = 0.22f;
constexpr float CoinStagger = 0.05f;
constexpr float CoinGatherDur = 0.45f;
constexpr float ScatterRadius = 130;
constexpr float MinScatterShare = 0.6f;
constexpr float ScatterJitterDegrees = 15;

/// Spreads the coins evenly round a circle, but not too evenly.
Vector2 scatterOffset(int32_t index, int32_t count)
{
    // Eight coins stand 45 degrees apart. With up to 15 degrees of jitter each, neighbours still
    // keep at least 15 between them.
    const float degrees = 360.0f / static_cast<float>(count) * static_cast<float>(index) +
                          Random::Range(-ScatterJitterDegrees, ScatterJitterDegrees);
    const float angle = degrees * RadiansPerDegree;
    return Vector2(std::cos(angle), std::sin(angle)) * ScatterRadius * Random::Range(MinScatterShare, 1.0f);
}

} // namespace

VELTRA_REGISTER(HexOrderBoard)

void HexOrderBoard::Init(const Ref<HexMergeBoard>& board)
{
    // `_shownCoin` has to be reset too, because `countUpTo` keeps the larger number and would go
    // on showing an earlier, higher balance.
    _coin = _shownCoin = _initialCoin;
    countUpTo(_coin);
    _paidOrders = 0;
    _slots.clear();
    for (const auto& [id, coin] : OrderDefs) {
        const Ref<SceneObject> item = _orderRoot->Owner()->Find(Format("item_order{0}", _slots.size() + 1));
        if (!item)
            break;
        const Slot slot{.Id = id,
                        .Coin = coin,
                        .IconChess = item->Find("order/icon_chess")->GetComponent<Image>(),
                        .Anim = item->GetComponent<SimpleAnimation>()};
        // Without a sprite the item keeps its own picture, which `ShowPieceIcon` would switch off.
        if (const std::shared_ptr<Sprite> sprite = board->GetSprite(id))
            ShowPieceIcon(slot.IconChess, sprite);
        if (slot.Anim)
            slot.Anim->Play("order_init");
        _slots.push_back(slot);
    }
}

bool HexOrderBoard::NeedsDelivery(int32_t id) const
{
    return std::ranges::any_of(_slots, [id](const Slot& slot) { return slot.Wants(id); });
}

void HexOrderBoard::Deliver(int32_t id, Vector3 fromWorld, std::shared_ptr<Sprite> pieceSprite)
{
    const auto slot = std::ranges::find_if(_slots, [id](const Slot& open) { return open.Wants(id); });
    if (slot == _slots.end())
        return;
    // Set before the flight begins, so a second piece of this id made meanwhile is not taken for
    // the same order.
    slot->Delivered = true;
    StartRoutine(deliver(*slot, fromWorld, std::move(pieceSprite)));
}

// The slot comes by value because the routine outlives the call, and `Init` may clear `_slots`
// while it waits.
Routine HexOrderBoard::deliver(Slot slot, Vector3 fromWorld, std::shared_ptr<Sprite> pieceSprite)
{
    const Vector2 target = _canvas.PointOf(*slot.IconChess);
    const Ref<Image> flyer =
        _canvas.AddImage("OrderFlyer", pieceSprite, _canvas.PointOf(fromWorld), FlyerSortingOffset);
    Tweens::MoveAnchored(flyer->GetTransform(), target, PieceFlyDur).WithEase(Ease::OutQuad);
    co_await Delay(PieceFlyDur);

    flyer->Owner()->Destroy();
    // Not awaited, so the order's animation plays while the coins fly.
    if (slot.Anim)
        StartRoutine(completeOrder(slot.Anim));
    co_await Delay(BurstMargin);

    co_await Delay(burstCoins(target, slot.Coin));
    countUpTo(_coin);
    // An order counts as paid only after its coins have landed; the total is that of the slots
    // opened.
    if (++_paidOrders == _slots.size())
        VLOG_INFO("[HexOrderBoard] 全部订单已交付,通关!");
}

Routine HexOrderBoard::completeOrder(Ref<SimpleAnimation> anim)
{
    anim->Play("order_complete");
    co_await Delay(OrderOverDelay);
    // The object may have been destroyed during the wait.
    if (anim)
        anim->Play("order_over");
}

/// Pays at once, and lets the counter follow as the coins land. Answers the seconds that this takes.
float HexOrderBoard::burstCoins(Vector2 from, int32_t amount)
{
    const int32_t base = std::exchange(_coin, _coin + amount);
    if (!_coinIcon) {
        countUpTo(_coin);
        return 0;
    }
    // At least one coin flies, which avoids a division by zero and lets the counter reach the full
    // sum.
    const int32_t count = std::max(_coinBurstCount, 1);
    for (int32_t index = 0; index < count; ++index) {
        // The coins land in the order of their indices.
        const int32_t total = base + amount * (index + 1) / count;
        flyCoin(from, index, count, {this, [this, total] { countUpTo(total); }});
    }
    // The last coin sets the time: for 8 coins 7 * 0.05 + 0.22 + 0.45 + 0.05 = 1.07 seconds.
    return static_cast<float>(count - 1) * CoinStagger + CoinScatterDur + CoinGatherDur + BurstMargin;
}

void HexOrderBoard::flyCoin(Vector2 from, int32_t index, int32_t count, Action<> onLanded)
{
    // `_coinIcon` must exist here; `burstCoins` returns early without it.
    const std::shared_ptr<Sprite>& sprite = _coinSprite ? _coinSprite : _coinIcon->GetSprite();
    const Ref<Transform> coin = _canvas.AddImage("OrderFlyer", sprite, from, FlyerSortingOffset)->GetTransform();
    coin->SetSizeDelta(CoinSize);
    // The coins scatter together but wait in turn, so they gather one by one: the coin with index
    // 3 hangs for 0.15 seconds.
    Sequence()
        .Then(Tweens::MoveAnchored(coin, from + scatterOffset(index, count), CoinScatterDur).WithEase(Ease::OutQuad))
        .ThenWait(static_cast<float>(index) * CoinStagger)
        .Then(Tweens::MoveAnchored(coin, _canvas.PointOf(*_coinIcon), CoinGatherDur).WithEase(Ease::InQuad))
        .OnComplete([coin, onLanded] {
            onLanded();
            coin->Owner()->Destroy();
        });
}

/// Never down, as it would go when the coins of two bursts land in turn.
void HexOrderBoard::countUpTo(int32_t coin)
{
    _shownCoin = std::max(_shownCoin, coin);
    Core::UIExtension::SetText(_txtCoin, Format("{0}", _shownCoin));
}

} // namespace Veltra::HexMeld
