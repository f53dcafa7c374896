#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Image.h"

namespace Veltra::HexMeld {

class HexMergeBoard;

/// The preview of a piece's whole chain, in the images "icon_chess1" to "icon_chess5".
class HexMergeListView : public Component {
public:
    void Init(const Ref<HexMergeBoard>& board);
    /// An id in no chain changes nothing.
    void Show(int32_t pieceId);

private:
    Ref<Transform> _mergeList;
    int32_t _defaultId = 10101;
    std::array<Ref<Image>, 5> _icons;
    Ref<HexMergeBoard> _board;

    VELTRA_COMPONENT(HexMergeListView, Component, _mergeList, _defaultId)
};

} // namespace Veltra::HexMeld
