/*
 * Loads assets through content handles and ties each handle's life to a host object. A load waits,
 * checks the result and the host, and then passes its handle to a new link component on that host.
 * When the link is destroyed or its slot is taken over, the handle goes to a shared pending list.
 * A driver component on the persistent host ticks that list and releases the entries whose delay
 * has passed.
 */
#include "Core/Asset/AssetLink.h"

#include "Core/Asset/AssetLinkDelayedReleaseDriver.h"
#include "Core/Asset/ScopedContentHandle.h"
#include "Engine/Base/RunState.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/Template.h"

namespace Veltra::Core {

namespace {

// A handle that its link has given up. `ExpireAt` is on the unscaled clock: given up at 10 s, with
// a delay of 3 s, it is due at 13 s.
struct PendingRelease {
    ContentHandle Handle;
    double ExpireAt = 0;
};

struct SharedState {
    std::vector<PendingRelease> _pending;
    Ref<SceneObject> _persistentHost;
    Ref<AssetLinkDelayedReleaseDriver> _driver;
};

RunState<SharedState> shared;

void requireHost(const Ref<SceneObject>& host, const char* message = "[AssetLink] host is null or destroyed")
{
    if (!host)
        throw CancelledError(message);
}

// The handle's own failure goes into the exception too, so that the cause is not lost behind the
// message.
void requireSuccess(const ContentHandle& handle, const std::string& message)
{
    if (!handle.IsSucceeded())
        throw InvalidOperationError(message, handle.Failure());
}

[[noreturn]] void throwWrongType(const std::type_info& type, const std::string& key)
{
    throw InvalidOperationError("[AssetLink] Load成功但实际类型不是 " + TypeName(type) + ": key=" + key);
}

} // namespace

Task<std::shared_ptr<Asset>> AssetLink::load(std::string key, const std::type_info* type,
                                             bool (*isWanted)(const Asset*), Ref<SceneObject> host, AnyValue slot)
{
    requireHost(host);
    ScopedContentHandle handle(ContentSystem::Load(key, *type));
    co_await handle->Wait(host->DestructionToken());
    requireSuccess(*handle, "[AssetLink] Load failed: " + key);
    // Checked again because the host may have gone while this task was suspended, and `attach` is
    // about to use it.
    requireHost(host, "[AssetLink] host destroyed during load");

    const std::shared_ptr<Asset> asset = handle->Result<Asset>();
    if (!isWanted(asset.get()))
        throwWrongType(*type, key);

    // The new link is in place before the old ones of the slot go, so a failed load leaves the
    // slot's earlier asset alone. Of two loads running for one slot, the one that finishes last
    // keeps it.
    const Ref<AssetLink> link = attach(host, handle, slot);
    // An unset slot is skipped, or else every load without a slot would end the host's other links
    // without one.
    if (!slot.IsNone())
        ReleaseOldSlot(host, slot, link);
    co_return asset;
}

Task<std::vector<std::shared_ptr<Asset>>> AssetLink::loadByLabel(std::string label, const std::type_info* type,
                                                                 Ref<SceneObject> host)
{
    requireHost(host);
    if (label.empty())
        co_return {};

    ScopedContentHandle handle(ContentSystem::LoadByLabel(label, *type));
    co_await handle->Wait(host->DestructionToken());
    requireSuccess(*handle, "[AssetLink] LoadByLabel failed: " + label);
    requireHost(host, "[AssetLink] host destroyed during load");
    // Read through the link, because `attach` has passed the handle on.
    co_return attach(host, handle)->_handle.Assets();
}

Task<bool> AssetLink::exists(std::string key, const std::type_info* type, Ref<SceneObject> host)
{
    requireHost(host);
    if (key.empty())
        co_return false;

    const ScopedContentHandle handle(ContentSystem::FindLocations(key, *type));
    co_await handle->Wait(host->DestructionToken());
    // A failed query counts as "no such asset" and does not throw.
    if (!handle->IsSucceeded())
        co_return false;
    requireHost(host, "[AssetLink] host destroyed during location query");
    co_return !handle->Locations().empty();
}

Task<Ref<SceneObject>> AssetLink::InstantiateAsync(std::string key, Ref<SceneObject> parent, bool worldPositionStays)
{
    ScopedContentHandle handle(ContentSystem::Load<Template>(key));
    co_await handle->Wait(parent ? parent->DestructionToken() : CancellationToken());
    requireSuccess(*handle, "[AssetLink] Load failed: " + key);
    const std::shared_ptr<Template> source = handle->Result<Template>();
    if (!source)
        throwWrongType(typeid(Template), key);

    // `IsNone` tells a parent that was never given from one that has been destroyed since. Only
    // the second is an error; the first means the top level.
    if (worldPositionStays && !parent.IsNone())
        requireHost(parent, "[AssetLink] parent destroyed during load");
    const Ref<SceneObject> instance = source->Instantiate(worldPositionStays ? parent : nullptr);
    if (!worldPositionStays && parent)
        instance->SetParent(parent, Keep::Local);

    // The instance hosts the link to its own template, which therefore stays loaded for as long as
    // the instance lives.
    attach(instance, handle);
    co_return instance;
}

Ref<SceneObject> AssetLink::PersistentHost()
{
    Ref<SceneObject>& host = shared->_persistentHost;
    if (!host) {
        host = SceneObject::Create("[AssetLink.PersistentHost]");
        host->KeepAcrossScenes();
    }
    return host;
}

void AssetLink::ResetPersistent()
{
    // The field is cleared before the destruction, so that a call to `PersistentHost` from here on
    // makes a new object and does not return the dying one.
    if (const Ref<SceneObject> host = std::exchange(shared->_persistentHost, nullptr))
        host->Destroy();
    shared->_driver = nullptr;
    FlushPendingReleases();
}

void AssetLink::FlushPendingReleases()
{
    // The list is emptied before the first release, so an entry added meanwhile lands in the new
    // list and does not disturb this loop.
    for (const PendingRelease& pending : std::exchange(shared->_pending, {}))
        pending.Handle.Release();
}

Ref<AssetLink> AssetLink::attach(const Ref<SceneObject>& host, ScopedContentHandle& handle, AnyValue slot)
{
    const Ref<AssetLink> link = host->AddComponent<AssetLink>();
    link->_handle = handle.PassOn();
    link->_slot = std::move(slot);
    link->_ownsHandle = true;
    // Not OnDestroy, which a host that was never active would not send.
    link->DestructionToken().Register([self = link.Get()] { self->giveUpHandle(); });
    return link;
}

void AssetLink::ReleaseOldSlot(const Ref<SceneObject>& host, const AnyValue& slot, const Ref<AssetLink>& exclude)
{
    for (const Ref<AssetLink>& link : host->GetComponents<AssetLink>()) {
        // `exclude` is the link just attached; its slot is equal too, so without this test it
        // would be ended with the old ones.
        if (link != exclude && link->_slot == slot) {
            link->giveUpHandle();
            link->Destroy();
        }
    }
}

void AssetLink::giveUpHandle()
{
    // Clearing the flag makes a second call do nothing. `ReleaseOldSlot` needs that: it calls this
    // directly, and the `Destroy` after it triggers the callback registered in `attach`.
    if (std::exchange(_ownsHandle, false))
        ScheduleRelease(_handle);
}

void AssetLink::ScheduleRelease(const ContentHandle& handle)
{
    // During shutdown nothing is queued, as `EnsureDriver` could otherwise create a new scene
    // object while the app is closing.
    if (Application::IsShuttingDown() || !handle.IsValid())
        return;
    // Without a driver nobody would tick the list, and the entry would wait until the next flush.
    EnsureDriver();
    shared->_pending.push_back({handle, Time::Now(Clock::Unscaled) + UnloadDelaySeconds});
}

void AssetLink::EnsureDriver()
{
    if (shared->_driver)
        return;
    const Ref<SceneObject> host = PersistentHost();
    // Looks for a driver already on the host before adding one, so that the host does not collect
    // several.
    shared->_driver = host->GetComponent<AssetLinkDelayedReleaseDriver>();
    if (!shared->_driver)
        shared->_driver = host->AddComponent<AssetLinkDelayedReleaseDriver>();
}

void AssetLink::TickPendingReleases()
{
    // Backwards, so that the entry which fills a gap has been looked at already.
    std::vector<PendingRelease>& pending = shared->_pending;
    // The test comes before the decrement: three entries are visited as 2, 1, 0, and an empty list
    // ends at once without the unsigned index being used.
    for (size_t index = pending.size(); index-- > 0;) {
        if (!Time::HasReached(Clock::Unscaled, pending[index].ExpireAt))
            continue;
        pending[index].Handle.Release();
        // Moving the last entry into the gap avoids shifting the rest. The order of the list
        // changes, which does no harm because each entry is checked against its own time.
        std::swap(pending[index], pending.back());
        pending.pop_back();
    }
}

} // namespace Veltra::Core
