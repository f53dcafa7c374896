#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace Veltra::Core {

class WindowBase;

/// On the root of every window template: links the objects to their window, and relays the frames to it. Each
/// window has a subclass that holds its widgets.
class WindowBindComponent : public Component {
public:
    /// Null until the manager has bound it.
    const std::shared_ptr<WindowBase>& window() const { return _window; }

    /// The window calls this from its `OnAwake`, to have the buttons bound.
    void InitComponent(WindowBase& /*win*/) { OnInit(); }

protected:
    virtual void OnInit() {}

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    friend WindowBase;

    std::shared_ptr<WindowBase> _window;

    VELTRA_COMPONENT(WindowBindComponent, Component)
};

} // namespace Veltra::Core
