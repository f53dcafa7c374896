#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Scene/Transform.h"
#include <optional>
#include <string>

namespace Veltra::Bridge {

enum class GameClubButtonType : int32_t { Text, Image };
enum class GameClubButtonIcon : int32_t { Green, White, Dark, Light };

struct GameClubButtonOption {
    std::optional<Veltra::Rect> Rect;
    std::string Image;
    Action<> OnTap;
    std::string OpenLink;
    std::optional<bool> HasRedDot;
    std::string BackgroundColor;
    std::string Text;
    GameClubButtonType Type = GameClubButtonType::Text;
    GameClubButtonIcon Icon = GameClubButtonIcon::Green;
};

struct GameClubDataType {
    int32_t Type = 0;
    std::string SubKey;
};

struct GameClubDataResult {
    std::string CloudId;
    std::string EncryptedData;
    std::string Iv;
    std::string Signature;
    std::string ErrMsg;
};

/// The button of a mini-game host that opens the game's club. The app shows none.
class GameClubModule {
public:
    void Create(const Ref<Transform>& /*target*/, const GameClubButtonOption& /*option*/) const {}
    void Show() const {}
    void Hide() const {}
    void Destroy() const {}
};

} // namespace Veltra::Bridge
