#pragma once

#include "Core/Manager/Singleton.h"
#include "Engine/Base/Ref.h"

#include <string>
#include <unordered_map>

namespace Veltra {
class SceneObject;
}

namespace Veltra::Core {

/// Keeps clips on different objects in phase: a key remembers when it was first played, on scaled time.
class AnimationSyncMgr : public Singleton<AnimationSyncMgr> {
public:
    /// Where, within 0..1, a loop that began with the key's first play stands now. The key keeps the length of the
    /// first clip that has one. 0 for a new key, an empty key or name, or a missing object.
    float GetNormalizedTime(const std::string& syncKey, const std::string& animName, const Ref<SceneObject>& targetObj);

    bool HasSyncKey(const std::string& syncKey) const { return _syncDataDict.contains(syncKey); }

    /// These two make now the moment of the first play.
    void ResetSyncKey(const std::string& syncKey);
    void ResetAll();

    void RemoveSyncKey(const std::string& syncKey) { _syncDataDict.erase(syncKey); }
    void ClearAll() { _syncDataDict.clear(); }

private:
    struct SyncData {
        float FirstPlayTime = 0;
        float AnimLength = 0;
    };

    std::unordered_map<std::string, SyncData> _syncDataDict;
};

} // namespace Veltra::Core
