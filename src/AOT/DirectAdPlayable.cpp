/*
 * Lays two HexMeld pages over the UI and takes them down when the platform reports the end of the
 * ad. Show subscribes to the status and attaches the pages; the status handler undoes both, then
 * completes the source that WaitForContinueAsync awaits. The _shown flag ties these together, so
 * each showing ends once. Whether the player is new is kept apart from this, in the preference
 * store.
 */
#include "AOT/DirectAdPlayable.h"

#include "AOT/AOTEntry.h"
#include "AOT/Launch/Com_Launch.h"
#include "Bridge/Platform/VSDKSystem.h"
#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/PreferenceStore.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra::AOT {

using namespace Bridge;
using namespace Core;

namespace {

constexpr auto BoardResPath = "HexMeld/page_hex_meld_main";
constexpr auto StartScreenResPath = "HexMeld/page_hex_meld_start";
constexpr int32_t BoardSortingOrder = 30000;
// One above the board, so that the start screen covers it.
constexpr int32_t StartScreenSortingOrder = 30001;
constexpr auto DemoSortingLayer = "Top";
constexpr auto KeyHasEnteredMainGame = "DirectAd_HasEnteredMainGame";

RunState<bool> hasMarked;

Ref<SceneObject> attachPage(const std::string& path, int32_t sortingOrder)
{
    const auto original = Resources::Load<Template>(path);
    if (!original)
        throw InvalidOperationError("The app lacks the resource " + path + ".");
    const Ref<SceneObject> page = original->Instantiate(WindowMgr::I().UIRoot());
    page->GetTransform()->SetPivot(Vector2(0.5f));
    // Stretching and resetting the scale make the page fill the UI root, whatever layout the
    // template was saved with.
    page->GetTransform()->Stretch();
    page->GetTransform()->SetLocalScale(Vector3(1));

    const Ref<Canvas> canvas = page->GetComponent<Canvas>();
    // Lets the page sort by its own layer and order instead of those of the canvas it hangs under.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(DemoSortingLayer);
    canvas->SetSortingOrder(sortingOrder);
    return page;
}

} // namespace

bool DirectAdPlayable::IsNewUser()
{
    return PreferenceStore::GetInt(KeyHasEnteredMainGame) == 0;
}

void DirectAdPlayable::MarkHasMerged()
{
    // After the first call in a run the flag answers alone, so repeated calls neither read nor
    // write the store.
    if (std::exchange(*hasMarked, true) || PreferenceStore::GetInt(KeyHasEnteredMainGame) == 1)
        return;
    PreferenceStore::SetInt(KeyHasEnteredMainGame, 1);
    PreferenceStore::Save();
}

void DirectAdPlayable::Show()
{
    if (std::exchange(_shown, true))
        return;
    // A fresh source for each showing: the one from an earlier showing is already complete and
    // would let waiters through at once.
    _continueTcs = {};
    VSDKSystem::DirectAd().OnDirectAdStatusChange({this, &DirectAdPlayable::onDirectAdStatusChange});
    _board = attachPage(BoardResPath, BoardSortingOrder);
    _startScreen = attachPage(StartScreenResPath, StartScreenSortingOrder);
}

Task<> DirectAdPlayable::WaitForContinueAsync() const
{
    if (_shown)
        co_await _continueTcs.GetTask();
}

void DirectAdPlayable::onDirectAdStatusChange(const DirectAdStatusChange& change)
{
    // The order matters: _shown is cleared only by a report that the ad has ended. A repeated
    // report finds it false and does nothing.
    if (change.IsInDirectGameAd || !std::exchange(_shown, false))
        return;
    VSDKSystem::DirectAd().OffDirectAdStatusChange({this, &DirectAdPlayable::onDirectAdStatusChange});
    // The launch screen comes back before the pages go, so that nothing bare shows between them.
    SceneObjectExtension::SetActive(AOTEntry::I().ExistingComLaunch(), true);
    SceneObjectExtension::Destroy(std::exchange(_startScreen, nullptr));
    SceneObjectExtension::Destroy(std::exchange(_board, nullptr));
    // Last, so that whoever awaits it finds the pages released and the launch screen restored.
    _continueTcs.TrySetResult();
}

} // namespace Veltra::AOT
