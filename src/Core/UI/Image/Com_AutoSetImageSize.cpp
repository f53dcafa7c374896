/*
 * Two loading routes meet in `show`, which records the address along with the sprite:
 * `loadIntoSlot` leaves holding the asset to `AssetLink`, while `loadDirect` keeps a handle that
 * must be released here. A request that passes its first checks takes a ticket from `_requests`.
 * Older loads are not cancelled by this; they compare their ticket after the wait and leave the
 * image alone if it is outdated. Code that follows a `co_await` therefore has to test for
 * destruction and for the ticket before it changes the image.
 */
#include "Core/UI/Image/Com_AutoSetImageSize.h"

#include "Core/Asset/AssetLink.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core::UI {
namespace {

template <class... Args>
std::string logLine(std::string_view pattern, const Args&... arguments)
{
    return "[Com_AutoSetImageSize] " + Format(pattern, arguments...);
}

void reportFailure(const Action<>& callback, const Action<>& failCallback)
{
    callback.CallIfSet();
    failCallback.CallIfSet();
}

} // namespace

VELTRA_REGISTER(Com_AutoSetImageSize)

// One that loaded on an object which was never active gets no `OnDestroy`.
Com_AutoSetImageSize::~Com_AutoSetImageSize()
{
    m_DirectHandle.Release();
}

void Com_AutoSetImageSize::SetSpriteAsync(std::string atlasPath, std::string spriteName, Action<> callback,
                                          Action<> failCallback)
{
    if (!findImage()) {
        VLOG_ERROR("传入的Image为空");
        reportFailure(callback, failCallback);
    } else if (isShowing(atlasPath, spriteName)) {
        // Nothing needs loading, but a load under way for another sprite must still lose its right
        // to replace this one.
        supersedeRequests();
        callback.CallIfSet();
    } else {
        // The address is formatted before a ticket is taken, so a malformed path throws while the
        // earlier request is still the newest.
        const std::string address = Format(atlasPath, spriteName);
        loadIntoSlot({atlasPath, spriteName, address, supersedeRequests()}, callback, failCallback).Forget();
    }
}

void Com_AutoSetImageSize::SetSpriteAsync(const std::shared_ptr<Sprite>& sprite, Action<> callback,
                                          Action<> failCallback)
{
    if (!findImage()) {
        VLOG_ERROR("传入的Image为空");
        reportFailure(callback, failCallback);
    } else if (!sprite) {
        // No ticket is taken here, so a load under way may still show its sprite.
        reportFailure(callback, failCallback);
    } else {
        supersedeRequests();
        // The empty request clears the recorded address. A later request by address then never
        // takes this sprite for its own and loads as usual.
        show(sprite, {}, true);
        callback.CallIfSet();
    }
}

Task<> Com_AutoSetImageSize::SetSpriteAsyncDirect(std::string atlasPath, std::string spriteName, Action<> callback,
                                                  Action<> failCallback, bool useAutoSize)
{
    if (co_await requestDirect(std::move(atlasPath), std::move(spriteName), useAutoSize))
        callback.CallIfSet();
    else
        reportFailure(callback, failCallback);
}

void Com_AutoSetImageSize::Clear()
{
    if (m_DirectHandle.IsValid())
        VLOG_INFO(logLine("清理Direct句柄, address: {0}", m_Address));
    m_DirectHandle.Release();
    m_IsDirectMode = false;
    // A direct load under way has its handle in its own coroutine, not in `m_DirectHandle`. The
    // new ticket makes it release that handle when its wait ends.
    supersedeRequests();
    if (findImage())
        show(nullptr, {}, false);
}

void Com_AutoSetImageSize::RefreshSize()
{
    if (!m_IsNativeSize)
        SetAutoSize();
    else if (findImage())
        m_Image->SetNativeSize();
}

void Com_AutoSetImageSize::SetAutoSize()
{
    if (!findImage() || !m_Image->GetSprite())
        return;
    const Vector2 size = m_Image->GetSprite()->GetRect().Size();
    // Both sides are scaled by the same factor, which keeps the proportions: with `m_AutoSize`
    // 100, a sprite of 200 by 50 gives 100 by 25.
    GetTransform()->SetSizeDelta(m_AutoSize * size / std::max(size.x, size.y));
}

void Com_AutoSetImageSize::OnWake()
{
    if (!findImage())
        throw InvalidOperationError("请把【Com_AutoSetImageSize】组件挂载到【Image】组件上");
}

void Com_AutoSetImageSize::OnDestroy()
{
    if (m_DirectHandle.IsValid())
        VLOG_INFO(logLine("OnDestroy释放Direct句柄, address: {0}{1}", m_Address, objectNote()));
    // The destructor releases the handle once more, so a second release has to stay harmless.
    m_DirectHandle.Release();
}

bool Com_AutoSetImageSize::findImage()
{
    // Looked up anew for each use, so `m_Image` follows an image component that was added or
    // replaced since the last request.
    m_Image = Owner() ? Owner()->GetComponent<Image>() : nullptr;
    return static_cast<bool>(m_Image);
}

bool Com_AutoSetImageSize::isShowing(const std::string& atlasPath, const std::string& spriteName) const
{
    return !m_Address.empty() && atlasPath == m_AtlasPath && spriteName == m_SpriteName;
}

/// Keeps every load under way from changing the image, and answers the ticket of the request that now may.
LatestOnly::Ticket Com_AutoSetImageSize::supersedeRequests()
{
    // The pending address belonged to the request that is now outdated; `loadDirect` sets it again
    // for its own.
    m_PendingAddress.clear();
    return _requests.Begin();
}

void Com_AutoSetImageSize::show(const std::shared_ptr<Sprite>& sprite, const Request& request, bool resizes)
{
    m_Image->SetSprite(sprite);
    // These three change together with the sprite, since `isShowing` relies on them to skip a
    // load.
    m_Address = request.Address;
    m_AtlasPath = request.AtlasPath;
    m_SpriteName = request.SpriteName;
    if (resizes)
        RefreshSize();
}

Task<> Com_AutoSetImageSize::loadIntoSlot(Request request, Action<> callback, Action<> failCallback)
{
    std::shared_ptr<Sprite> sprite;
    try {
        // Every load of this route uses the same slot name on the owner.
        sprite = co_await AssetLink::LoadAsync<Sprite>(request.Address, Owner(), SPRITE_SLOT);
    } catch (const CancelledError&) {
        co_return;
    } catch (const std::exception& error) {
        VLOG_ERROR(logLine("AssetLink 加载失败, address: {0}, Error: {1}", request.Address, error.what()));
        // The ticket is not compared on this path, so a superseded request that fails also runs
        // `failCallback`.
        reportFailure(callback, failCallback);
        co_return;
    }
    if (IsDestroyed())
        co_return;
    // The image belongs to a newer request by now, so this one only reports its end.
    if (!_requests.IsLatest(request.Ticket)) {
        callback.CallIfSet();
    } else if (findImage()) {
        show(sprite, request, true);
        callback.CallIfSet();
    } else {
        VLOG_ERROR("传入的Image为空");
        reportFailure(callback, failCallback);
    }
}

Task<bool> Com_AutoSetImageSize::requestDirect(std::string atlasPath, std::string spriteName, bool useAutoSize)
{
    if (!findImage()) {
        VLOG_ERROR(logLine("Image组件为空{0}", objectNote()));
        co_return false;
    }
    // Checked before a ticket is taken, so a request without a usable address does not supersede
    // the one before it.
    const std::optional<std::string> address = directAddressOf(atlasPath, spriteName);
    if (!address)
        co_return false;
    const Request request{atlasPath, spriteName, *address, supersedeRequests()};
    // Without the mode check, a sprite that `AssetLink` loaded from the same address would count
    // as done, although this component holds no handle for it yet.
    if (m_IsDirectMode && isShowing(atlasPath, spriteName))
        co_return true;
    co_return co_await loadDirect(request, useAutoSize);
}

std::optional<std::string> Com_AutoSetImageSize::directAddressOf(const std::string& atlasPath,
                                                                 const std::string& spriteName) const
{
    if (atlasPath.empty() || spriteName.empty()) {
        VLOG_ERROR(logLine(atlasPath.empty() ? "atlasPath为空{0}" : "spriteName为空{0}", objectNote()));
        return std::nullopt;
    }
    // With neither of the two empty, the address cannot be.
    try {
        return Format(atlasPath, spriteName);
    } catch (const FormatError& error) {
        VLOG_ERROR(logLine("路径格式化失败(Direct), atlasPath: {0}, spriteName: {1}{2}, Error: {3}", atlasPath,
                           spriteName, objectNote(), error.what()));
        return std::nullopt;
    }
}

Task<bool> Com_AutoSetImageSize::loadDirect(Request request, bool useAutoSize)
{
    // Taken before the wait, while the image still has its former sprite. The shared pointer also
    // keeps that sprite alive in case it has to be put back.
    const std::string oldAddress = m_Address;
    const std::shared_ptr<Sprite> oldSprite = m_Image->GetSprite();
    m_PendingAddress = request.Address;

    // Declared outside the `try`, so that the shared failure path below can release it whether the
    // load failed or something threw.
    ContentHandle handle;
    std::string_view restoreNote;
    try {
        handle = ContentSystem::Load<Sprite>(request.Address);
        co_await handle.Wait();
        // An outdated or orphaned load counts as a success, so only `callback` runs. Its handle is
        // stored nowhere else and has to be released here.
        if (!isStillWanted(request)) {
            handle.Release();
            co_return true;
        }
        if (const std::shared_ptr<Sprite> sprite = handle.Result<Sprite>()) {
            // The new sprite is on the image before `keepDirectHandle` releases the old handle, so
            // the image does not lose the asset that it is still showing.
            show(sprite, request, useAutoSize);
            keepDirectHandle(handle, oldAddress);
            co_return true;
        }
        restoreNote = reportDirectFailure(handle, request.Address);
    } catch (const std::exception& error) {
        VLOG_ERROR(logLine("加载异常(Direct), address: {0}{1}, Error: {2}\n{3}", request.Address, objectNote(),
                           error.what(), error));
        restoreNote = "异常后恢复旧资源显示(Direct)";
    }

    handle.Release();
    // From here on the pending address and the image are the newer request's to change.
    if (!_requests.IsLatest(request.Ticket))
        co_return false;
    m_PendingAddress.clear();
    // After an ordinary failed load the image still has its old sprite and nothing happens. The
    // two differ if, for instance, an exception came after `show` had set the new one.
    if (oldSprite && !IsDestroyed() && m_Image && m_Image->GetSprite() != oldSprite) {
        m_Image->SetSprite(oldSprite);
        VLOG_WARNING(logLine("{0}, oldAddress: {1}", restoreNote, oldAddress));
    }
    co_return false;
}

bool Com_AutoSetImageSize::isStillWanted(const Request& request) const
{
    if (IsDestroyed() || !m_Image) {
        VLOG_WARNING(logLine("组件已销毁(Direct)，取消加载, address: {0}", request.Address));
        return false;
    }
    // Compared after the destruction check, so a destroyed component is logged as such even if its
    // request was superseded too.
    if (!_requests.IsLatest(request.Ticket)) {
        VLOG_WARNING(logLine("检测到竞态条件(Direct)，跳过旧请求, oldAddress: {0}, pendingAddress: {1}{2}",
                             request.Address, m_PendingAddress, objectNote()));
        return false;
    }
    return true;
}

void Com_AutoSetImageSize::keepDirectHandle(const ContentHandle& handle, const std::string& oldAddress)
{
    if (m_DirectHandle.IsValid())
        VLOG_INFO(logLine("新资源加载成功(Direct)，释放旧Direct句柄, oldAddress: {0}{1}", oldAddress, objectNote()));
    // The new handle is stored before the old one is released, so the two overlap. On the first
    // success the old one is just the empty default.
    std::exchange(m_DirectHandle, handle).Release();
    m_IsDirectMode = true;
    m_PendingAddress.clear();
}

/// Answers what to say if the old sprite has to be put back.
std::string_view Com_AutoSetImageSize::reportDirectFailure(const ContentHandle& handle,
                                                           const std::string& address) const
{
    // The load itself can succeed without yielding a `Sprite`, which is told apart here from a
    // load that failed.
    if (handle.IsSucceeded()) {
        VLOG_ERROR(logLine("Sprite为null(Direct), address: {0}{1}", address, objectNote()));
        return "Sprite为null(Direct)，恢复旧资源显示";
    }
    VLOG_ERROR(logLine("加载失败(Direct), address: {0}, Status: {1}{2}", address, handle.Status(), objectNote()));
    if (const std::exception_ptr failure = handle.Failure())
        VLOG_ERROR(logLine("加载异常详情(Direct): {0}\n{1}", ErrorMessage(failure), failure));
    return "加载失败(Direct)，恢复旧资源显示";
}

std::string Com_AutoSetImageSize::objectNote() const
{
    // The name is asked for only while there is an owner, as this also runs for components that
    // may have lost theirs.
    return ", SceneObject: " + (Owner() ? Name() : "null");
}

} // namespace Veltra::Core::UI
