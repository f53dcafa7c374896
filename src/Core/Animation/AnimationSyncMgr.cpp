/*
 * Works out a loop's phase from the time passed since its key was first asked for, so that callers
 * sharing a key get the same position.
 */
#include "Core/Animation/AnimationSyncMgr.h"

#include "Core/Animation/AnimationSystem.h"
#include "Engine/Host/Time.h"

#include <cmath>

namespace Veltra::Core {

namespace {

float now()
{
    return static_cast<float>(Time::Now());
}

} // namespace

float AnimationSyncMgr::GetNormalizedTime(const std::string& syncKey, const std::string& animName,
                                          const Ref<SceneObject>& targetObj)
{
    if (syncKey.empty() || animName.empty() || !targetObj)
        return 0;

    SyncData& data = _syncDataDict.try_emplace(syncKey, SyncData{.FirstPlayTime = now()}).first->second;
    // A length of 0 is looked up again on the next call, while FirstPlayTime stays. With a start
    // at 10 s and a length of 2 s, 13 s gives fmod(3, 2) / 2 = 0.5.
    if (data.AnimLength <= 0)
        data.AnimLength = AnimationSystem::GetAnimLength(targetObj, animName);
    return data.AnimLength > 0 ? std::fmod(now() - data.FirstPlayTime, data.AnimLength) / data.AnimLength : 0;
}

void AnimationSyncMgr::ResetSyncKey(const std::string& syncKey)
{
    // An unknown key stays unknown; a reset does not create it.
    if (const auto found = _syncDataDict.find(syncKey); found != _syncDataDict.end())
        found->second.FirstPlayTime = now();
}

void AnimationSyncMgr::ResetAll()
{
    for (auto& [key, data] : _syncDataDict)
        data.FirstPlayTime = now();
}

} // namespace Veltra::Core
