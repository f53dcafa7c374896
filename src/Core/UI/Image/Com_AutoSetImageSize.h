#pragma once

#include "Engine/Base/LatestOnly.h"
#include "Engine/Content/ContentHandle.h"
#include "Engine/Ui/Image.h"

#include <optional>
#include <string>

namespace Veltra::Core::UI {

/// Puts a sprite, loaded by address, on the image of its object, and resizes that image: to the sprite's native size,
/// or so that its longer side has a set length. An address is `Format(atlasPath, spriteName)`.
///
/// The newest request decides what is shown, however the loads overtake each other. `callback` runs when a request
/// ends, also one that was superseded; after a failure `failCallback` follows it, and the image keeps its sprite.
class Com_AutoSetImageSize : public Component {
public:
    static constexpr const char* SPRITE_SLOT = "autoSetSprite";

    ~Com_AutoSetImageSize() override;

    /// Loads through `AssetLink`, which holds the sprite for the object. If the object is destroyed first, neither
    /// callback runs. Throws `FormatError` for a malformed `atlasPath`.
    void SetSpriteAsync(std::string atlasPath, std::string spriteName, Action<> callback = {},
                        Action<> failCallback = {});

    /// Shows a sprite that is already loaded. None is a failure.
    void SetSpriteAsync(const std::shared_ptr<Sprite>& sprite, Action<> callback = {}, Action<> failCallback = {});

    /// Loads with a handle of its own, which it releases at the next such success, `Clear` or its destruction. The task
    /// ends after the callbacks, and fails only when one of them throws.
    Task<> SetSpriteAsyncDirect(std::string atlasPath, std::string spriteName, Action<> callback = {},
                                Action<> failCallback = {}, bool useAutoSize = true);

    /// Shows no sprite, also once the loads under way have ended.
    void Clear();

    /// Resizes the image for the sprite it has now.
    void RefreshSize();

protected:
    void SetAutoSize();

    void OnWake() override;
    void OnDestroy() override;

private:
    struct Request {
        std::string AtlasPath;
        std::string SpriteName;
        std::string Address;
        LatestOnly::Ticket Ticket;
    };

    bool findImage();
    bool isShowing(const std::string& atlasPath, const std::string& spriteName) const;
    LatestOnly::Ticket supersedeRequests();
    void show(const std::shared_ptr<Sprite>& sprite, const Request& request, bool resizes);

    Task<> loadIntoSlot(Request request, Action<> callback, Action<> failCallback);

    /// These answer false, or none, after a failure, which they have logged.
    Task<bool> requestDirect(std::string atlasPath, std::string spriteName, bool useAutoSize);
    std::optional<std::string> directAddressOf(const std::string& atlasPath, const std::string& spriteName) const;
    Task<bool> loadDirect(Request request, bool useAutoSize);
    bool isStillWanted(const Request& request) const;
    void keepDirectHandle(const ContentHandle& handle, const std::string& oldAddress);
    std::string_view reportDirectFailure(const ContentHandle& handle, const std::string& address) const;

    /// What ends a log line that names the object.
    std::string objectNote() const;

    bool m_IsNativeSize = false;
    /// The length of the longer side, in UI units.
    float m_AutoSize = 100;
    Ref<Image> m_Image;

    // The load that the shown sprite came from; empty for a sprite that was handed over.
    std::string m_Address;
    std::string m_AtlasPath;
    std::string m_SpriteName;

    /// Of the newest request, while that is a direct load under way.
    std::string m_PendingAddress;
    ContentHandle m_DirectHandle;
    bool m_IsDirectMode = false;
    LatestOnly _requests;

    VELTRA_COMPONENT(Com_AutoSetImageSize, Component, m_IsNativeSize, m_AutoSize)
};

} // namespace Veltra::Core::UI
