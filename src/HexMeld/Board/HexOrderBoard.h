#pragma once

#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Scene/Transform.h"
#include "HexMeld/Board/CanvasOverlay.h"

namespace Veltra::Core::UI {
class TextPro;
}

namespace Veltra::HexMeld {

class HexMergeBoard;

/// The playable's goal: three orders, one for the last level of each chain, and the coins that they pay.
class HexOrderBoard : public Component {
public:
    /// Opens the orders in "item_order1" to "item_order3", up to the first that is missing, and resets the coins.
    void Init(const Ref<HexMergeBoard>& board);

    bool NeedsDelivery(int32_t id) const;
    /// Closes the open order for `id` at once, if there is one; the piece then flies to it, and its coins to the
    /// counter. Deliveries may overlap.
    void Deliver(int32_t id, Vector3 fromWorld, std::shared_ptr<Sprite> pieceSprite);

private:
    struct Slot {
        int32_t Id = 0;
        int32_t Coin = 0;
        Ref<Image> IconChess;
        /// May be absent.
        Ref<SimpleAnimation> Anim;
        bool Delivered = false;

        bool Wants(int32_t id) const { return !Delivered && Id == id; }
    };

    Routine deliver(Slot slot, Vector3 fromWorld, std::shared_ptr<Sprite> pieceSprite);
    Routine completeOrder(Ref<SimpleAnimation> anim);
    float burstCoins(Vector2 from, int32_t amount);
    void flyCoin(Vector2 from, int32_t index, int32_t count, Action<> onLanded);
    void countUpTo(int32_t coin);

    Ref<Transform> _orderRoot;
    /// Without it no coins fly.
    Ref<Image> _coinIcon;
    Ref<Core::UI::TextPro> _txtCoin;
    /// That of `_coinIcon` when unset.
    std::shared_ptr<Sprite> _coinSprite;
    int32_t _initialCoin = 6666;
    int32_t _coinBurstCount = 8;

    std::vector<Slot> _slots;
    int32_t _coin = 0;
    int32_t _shownCoin = 0;
    size_t _paidOrders = 0;
    CanvasOverlay _canvas{*this};

    VELTRA_COMPONENT(HexOrderBoard, Component, _orderRoot, _coinIcon, _txtCoin, _coinSprite, _initialCoin,
                     _coinBurstCount)
};

} // namespace Veltra::HexMeld
