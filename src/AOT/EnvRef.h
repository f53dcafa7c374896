#pragma once

#include "Engine/Scene/Transform.h"

namespace Veltra::AOT {

/// Shows the game's code where the scene's environment, all that is not UI, belongs.
class EnvRef : public Component {
public:
    /// The first one that woke; any later one destroys its object.
    static Ref<EnvRef> I();

    const Ref<Transform>& TransEnv() const { return _transEnv; }

private:
    void OnWake() override;

    Ref<Transform> _transEnv;

    VELTRA_COMPONENT(EnvRef, Component, _transEnv)
};

} // namespace Veltra::AOT
