/*
 * Fills a row of images with the chain of a piece, using the board's sprites. `Init` must come
 * before `Show`, as it stores the board and finds the images.
 */
#include "HexMeld/Board/HexMergeListView.h"

#include "Engine/Base/Format.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "HexMeld/Board/HexMergeBoard.h"
#include "HexMeld/Board/PieceIcon.h"
#include "HexMeld/Model/MergeChainConfig.h"

namespace Veltra::HexMeld {

VELTRA_REGISTER(HexMergeListView)

void HexMergeListView::Init(const Ref<HexMergeBoard>& board)
{
    _board = board;
    for (size_t i = 0; i < _icons.size(); ++i) {
        const Ref<SceneObject> slot = _mergeList->Owner()->Find(Format("icon_chess{0}", i + 1));
        _icons[i] = slot ? slot->GetComponent<Image>() : nullptr;
    }
    _mergeList->Owner()->SetActive(true);
    Show(_defaultId);
}

void HexMergeListView::Show(int32_t pieceId)
{
    const std::vector<int32_t> chain = MergeChainConfig::GetChain(pieceId);
    if (chain.empty())
        return;
    // Images past the end of the chain are switched off: a chain of three leaves the last two
    // blank.
    for (size_t i = 0; i < _icons.size(); ++i)
        ShowPieceIcon(_icons[i], i < chain.size() ? _board->GetSprite(chain[i]) : nullptr);
}

} // namespace Veltra::HexMeld
