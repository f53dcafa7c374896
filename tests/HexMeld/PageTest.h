#pragma once

#include "Engine/Content/Resources.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scene.h"
#include "HexMeld/Board/HexMergeBoard.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"

#include <gmock/gmock.h>

namespace Veltra::HexMeld {

/// The real board page by itself, at half its size, before its guidance has started.
class PageTest : public EngineTest {
protected:
    PageTest()
    {
        Screen::SetSize(540, 1180);
        board = Open("HexMeld/page_hex_meld_main")->GetComponent<HexMergeBoard>();
    }

    static Ref<SceneObject> Open(const std::string& path)
    {
        const Ref<SceneObject> page = Resources::Load<Template>(path)->Instantiate();
        Step();
        return page;
    }

    static Ref<HexChessView> View(const std::string& cell)
    {
        return Scene::Find(cell)->GetComponentInChildren<HexChessView>();
    }

    static void Drag(const std::string& from, const std::string& to) { Pointer::Drag(View(from), View(to)); }

    /// Leaves the pointer pressed, over `to`.
    static void Hold(const std::string& from, const Pointer::Spot& to)
    {
        Pointer::Press(View(from));
        Pointer::MoveTo(to);
    }

    /// The id of the piece that the player sees in the cell, or 0.
    int32_t Seen(const std::string& cell) const
    {
        const Ref<HexChessView> view = View(cell);
        const Ref<Image> icon = view->Owner()->Find("anim/chess_icon")->GetComponent<Image>();
        const bool isShown = icon->IsEnabled() && icon->GetColor().a == 1;
        return isShown && icon->GetSprite() == board->GetSprite(view->PieceId) ? view->PieceId : 0;
    }

    /// The names of the cells whose piece shows that part.
    static std::vector<std::string> CellsShowing(const std::string& part)
    {
        std::vector<std::string> cells;
        for (const Ref<HexChessView>& view : Scene::FindAll<HexChessView>())
            if (view->Owner()->Find(part)->IsActive())
                cells.push_back(view->Owner()->Parent()->Name());
        return cells;
    }

    /// How far above the page the piece is drawn.
    static int32_t Lift(const std::string& cell)
    {
        const Ref<Canvas> canvas = View(cell)->Owner()->GetComponent<Canvas>();
        return canvas && canvas->OverrideSorting() ? canvas->SortingOrder() : 0;
    }

    static float Distance(const Pointer::Spot& a, const Pointer::Spot& b) { return glm::distance(a.Point, b.Point); }

    Ref<HexMergeBoard> board;
};

} // namespace Veltra::HexMeld
