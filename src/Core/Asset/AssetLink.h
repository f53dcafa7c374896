#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Base/AnyValue.h"
#include "Engine/Content/ContentHandle.h"
#include "Engine/Scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Veltra::Core {

class ScopedContentHandle;

/// The framework's one way to load addressable assets. Every load names a host object, and a link on that host holds
/// the asset; three seconds after the host has gone, the asset is released. Callers never release anything.
///
///     const auto icon = co_await AssetLink::LoadAsync<Sprite>("Icons/Gem", Owner());
///
/// A task ends in a later frame. It fails with `CancelledError` when the host is or gets destroyed, and with
/// `InvalidOperationError` when the asset cannot be had; either way it leaves no link behind. Main thread only.
class AssetLink final : public Component {
public:
    /// Unscaled seconds, so that an asset which is wanted again at once, as by the next window, is not read twice.
    static constexpr float UnloadDelaySeconds = 3.0f;

    /// With a `slot`, a success ends the host's other links of an equal slot: the host holds one asset per purpose.
    template <std::derived_from<Asset> T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string key, Ref<SceneObject> host, AnyValue slot = {})
    {
        const auto isWanted = [](const Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; };
        co_return std::dynamic_pointer_cast<T>(co_await load(key, &typeid(T), isWanted, host, slot));
    }

    /// Every `T` of the label. An empty label answers an empty list at once.
    template <std::derived_from<Asset> T>
    static Task<std::vector<std::shared_ptr<T>>> LoadByLabelAsync(std::string label, Ref<SceneObject> host)
    {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::shared_ptr<Asset>& asset : co_await loadByLabel(label, &typeid(T), host))
            assets.push_back(std::static_pointer_cast<T>(asset));
        co_return assets;
    }

    /// Whether the key names a `T`. Nothing is loaded and no link is made.
    template <std::derived_from<Asset> T>
    static Task<bool> ExistsAsync(std::string key, Ref<SceneObject> host)
    {
        return exists(std::move(key), &typeid(T), std::move(host));
    }

    /// Instantiates the template `key`; the instance is its own host. It takes the template's local placement under
    /// `parent`, which may be none. With `worldPositionStays` it wakes under the parent; without, it wakes at the top
    /// level and is then moved.
    static Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent,
                                                   bool worldPositionStays = true);

    /// The host for what lives as long as the app. Made on demand; survives scene loads.
    static Ref<SceneObject> PersistentHost();
    /// Destroys the persistent host, whose assets then go after the usual delay, and flushes the pending releases.
    static void ResetPersistent();
    /// Releases now whatever is waiting for its delay.
    static void FlushPendingReleases();

private:
    friend class AssetLinkDelayedReleaseDriver;

    static Task<std::shared_ptr<Asset>> load(std::string key, const std::type_info* type,
                                             bool (*isWanted)(const Asset*), Ref<SceneObject> host, AnyValue slot);
    static Task<std::vector<std::shared_ptr<Asset>>> loadByLabel(std::string label, const std::type_info* type,
                                                                 Ref<SceneObject> host);
    static Task<bool> exists(std::string key, const std::type_info* type, Ref<SceneObject> host);

    static Ref<AssetLink> attach(const Ref<SceneObject>& host, ScopedContentHandle& handle, AnyValue slot = {});
    static void ReleaseOldSlot(const Ref<SceneObject>& host, const AnyValue& slot, const Ref<AssetLink>& exclude);
    static void ScheduleRelease(const ContentHandle& handle);
    static void EnsureDriver();
    static void TickPendingReleases();
    void giveUpHandle();

    ContentHandle _handle;
    AnyValue _slot;
    bool _ownsHandle = false;
};

} // namespace Veltra::Core
