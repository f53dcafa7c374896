#pragma once

#include "Core/Extension/MetaData.h"
#include "Engine/Base/Delegate.h"

#include <memory>
#include <optional>
#include <string>

namespace Veltra::Core {

/// The data of one open, shared with the window. Each optional that is set overrides the class's option.
class WindowParameter : public MetaData {
public:
    /// A parameter that carries nothing but `data`.
    static std::shared_ptr<WindowParameter> WithData(AnyValue data)
    {
        auto parameter = std::make_shared<WindowParameter>();
        parameter->Data = std::move(data);
        return parameter;
    }

    std::optional<bool> UseAwakeAnim;
    std::optional<bool> UseShowAnim;
    std::optional<bool> UseHideAnim;
    std::optional<bool> UseCloseAnim;

    /// What the window reads with `GetData`.
    AnyValue Data;

    std::optional<std::string> OpenSoundName;
    std::optional<std::string> CloseSoundName;

    /// These two count only in the parameter that the window has when it awakes. `OnOpen` runs at the first show.
    Action<> OnClosed;
    Action<> OnOpen;

    std::optional<bool> HideCoveredWindows;
    std::optional<bool> KeepVisibleWhenCovered;
};

} // namespace Veltra::Core
