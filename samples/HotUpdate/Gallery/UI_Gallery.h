#pragma once

#include "Core/Window/WindowBase.h"

namespace HotUpdate {

/// Shows each of the framework's components once. Every page has a file here and a template in content/Gallery.
class UI_Gallery : public Veltra::Core::WindowBase {
public:
    static Veltra::Core::WindowOptionsAttribute DeclareOptions()
    {
        return {.IsFullScreen = true, .IsUseGlobalMask = false};
    }

private:
    void OnAwake() override;
};

/// A toast that names what was tapped, in the player's language: `nameKey` is a key of the table `Text`.
void ShowTapped(const std::string& nameKey);

} // namespace HotUpdate
