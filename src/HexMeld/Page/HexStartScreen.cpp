#include "HexMeld/Page/HexStartScreen.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "HexMeld/Board/HexMergeBoard.h"

namespace Veltra::HexMeld {

VELTRA_REGISTER(HexStartScreen)

void HexStartScreen::OnWake()
{
    _group = Core::SceneObjectExtension::GetOrAddComponent<CanvasGroup>(Owner());
    StartRoutine(autoPlay());
    if (const Ref<SceneObject> button = Owner()->Find("UIContent/popup/btn_play"))
        button->GetComponent<Button>()->OnClick.Add({this, &HexStartScreen::onPlay});
}

Routine HexStartScreen::autoPlay()
{
    co_await Delay(AutoPlayDelay);
    onPlay();
}

void HexStartScreen::onPlay()
{
    if (std::exchange(_dismissed, true))
        return;
    _group->SetInteractable(false);
    _group->SetBlocksRaycasts(false);
    Tweens::Fade(_group, 0, FadeOutDur).WithEase(Ease::Linear).OnComplete({this, &HexStartScreen::onFadedOut});
}

void HexStartScreen::onFadedOut()
{
    if (const Ref<HexMergeBoard> board = Scene::FindFirst<HexMergeBoard>())
        board->StartGuidance();
    Owner()->SetActive(false);
}

} // namespace Veltra::HexMeld
