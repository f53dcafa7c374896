#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core {

/// The page of one tab. Its object is active from before its enter hooks until after `OnLeave`.
class Com_TabBasePage : public Component {
public:
    bool HasEntered() const { return _hasEntered; }
    bool IsActive() const { return Owner()->IsActive(); }

    /// For the game's own use; the group never calls it.
    virtual void Refresh() {}

protected:
    /// One of the first two comes before each `OnEnter`.
    virtual void OnFirstEnter() {}
    virtual void OnReEnter() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}

private:
    friend class Com_TabGroup;

    void enter()
    {
        Owner()->SetActive(true);
        std::exchange(_hasEntered, true) ? OnReEnter() : OnFirstEnter();
        OnEnter();
    }

    void leave()
    {
        OnLeave();
        Owner()->SetActive(false);
    }

    bool _hasEntered = false;
};

} // namespace Veltra::Core
