#pragma once

#include "Bridge/Platform/DirectAdStatus.h"
#include "Core/Manager/Singleton.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Base/Ref.h"

namespace Veltra {
class SceneObject;
}

namespace Veltra::AOT {

/// Shows HexMeld, the playable advertisement, above all windows while the launch goes on behind it, until the platform
/// reports that the player has left the ad. Main thread only.
class DirectAdPlayable : public Core::Singleton<DirectAdPlayable> {
public:
    /// True until the game has called `MarkHasMerged`, in this run or an earlier one. Playing the ad changes nothing.
    static bool IsNewUser();
    /// For the game to call once the player has entered it. It is stored at once.
    static void MarkHasMerged();

    /// Does nothing while the playable is shown.
    void Show();
    /// For the game to await before it shows anything. Ends at once when the playable is not shown; else when it is
    /// removed, and the launch screen is back unless the game has destroyed that.
    Task<> WaitForContinueAsync() const;

private:
    void onDirectAdStatusChange(const Bridge::DirectAdStatusChange& change);

    Ref<SceneObject> _board;
    Ref<SceneObject> _startScreen;
    bool _shown = false;
    CompletionSource<> _continueTcs;
};

} // namespace Veltra::AOT
