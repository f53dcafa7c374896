#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Scene/Transform.h"
#include <optional>
#include <string>

namespace Veltra::Bridge {

struct FeedbackButtonOption {
    std::optional<Veltra::Rect> Rect;
    std::string Image;
    Action<> OnTap;
    int32_t FontSize = 40;
    std::string Text = " ";
    std::string Type = "text";
    std::string BackgroundColor;
};

/// The button of a mini-game host that opens its feedback form. The app shows none.
class FeedbackModule {
public:
    void Create(const Ref<Transform>& /*target*/, const FeedbackButtonOption& /*option*/) const {}
    void Show() const {}
    void Hide() const {}
    void Destroy() const {}
};

} // namespace Veltra::Bridge
