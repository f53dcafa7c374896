#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"

namespace HotUpdate {

/// The widgets of content/UI/UI_Home.template.json.
class HomeBindComponent : public Veltra::Core::WindowBindComponent {
public:
    Veltra::Ref<Veltra::Core::UI::TextPro> TxtPlayer;
    /// Inactive; the first row of the list, to be copied for each item.
    Veltra::Ref<Veltra::SceneObject> Row;
    Veltra::Ref<Veltra::SceneObject> BtnChinese, BtnEnglish, BtnFrench, BtnDelete, BtnLogout, BtnGallery;

    VELTRA_COMPONENT(HomeBindComponent, WindowBindComponent, TxtPlayer, Row, BtnChinese, BtnEnglish, BtnFrench,
                     BtnDelete, BtnLogout, BtnGallery)
};

/// The game's first screen: who is playing, the table of items, and the ways back through the launcher.
class UI_Home : public Veltra::Core::WindowBase {
public:
    static Veltra::Core::WindowOptionsAttribute DeclareOptions()
    {
        return {.IsShowLoading = false,
                .IsAlwaysBase = true,
                .IsFullScreen = true,
                .IsUseGlobalMask = false,
                .KeepVisibleWhenCovered = false};
    }

private:
    Veltra::Task<> OnLoad() override;
    void OnAwake() override;

    Veltra::Ref<HomeBindComponent> _view;
};

} // namespace HotUpdate
