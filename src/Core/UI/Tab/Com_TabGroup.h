#pragma once

#include "Core/UI/Tab/Com_TabBaseItem.h"
#include "Core/UI/Tab/Com_TabBasePage.h"

namespace Veltra::Core {

/// Keeps one usable tab selected and shows its page; tab i belongs to page i, and pages are optional. An index
/// outside the list is ignored.
class Com_TabGroup : public Component {
public:
    /// The template lists the tabs and pages, or they are the direct children of two roots.
    enum class TabBindMode { ManualList, AutoCollect };
    VELTRA_NESTED_ENUM(TabBindMode, ManualList, AutoCollect)

    /// After each change of the selection.
    Action<int32_t> HandleTabChanged;
    /// For each request to switch, also to a locked tab or the selected one.
    Action<int32_t, bool /*isUsable*/> HandleTabClick;

    TabBindMode BindMode() const { return m_BindMode; }
    /// -1 when no tab is selected.
    int32_t CurrIndex() const { return _currIndex; }
    int32_t Count() const { return static_cast<int32_t>(tabs().size()); }
    bool HasPages() const { return !pages().empty(); }

    void BindAutoRoots(Ref<SceneObject> tabRoot, Ref<SceneObject> pageRoot);

    /// Binds the taps, and selects that tab or else the first usable one.
    void Init(int32_t defaultIndex = 0);
    void SwitchTo(int32_t index);

    Ref<Com_TabBaseItem> GetTab(int32_t index) const;

    template <class T = Com_TabBasePage>
    Ref<T> GetPage(int32_t index) const
    {
        return index >= 0 && index < std::ssize(pages()) ? pages()[index].template As<T>() : nullptr;
    }

    /// Locking the selected tab moves the selection to the first usable one.
    void SetTabInteractable(int32_t index, bool interactable);
    void SetTabReddot(int32_t index, bool show);

protected:
    void OnDestroy() override;

private:
    using Tabs = std::vector<Ref<Com_TabBaseItem>>;
    using Pages = std::vector<Ref<Com_TabBasePage>>;

    bool isCollecting() const { return m_BindMode == TabBindMode::AutoCollect; }
    const Tabs& tabs() const { return isCollecting() ? _autoTabList : m_TabList; }
    const Pages& pages() const { return isCollecting() ? _autoPageList : m_PageList; }
    bool isUsable(int32_t index) const;

    void collect();
    void collectIfEmpty();
    void deselect();
    void hidePages() const;
    void selectOrFirstUsable(int32_t index);

    TabBindMode m_BindMode = TabBindMode::ManualList;
    Tabs m_TabList;
    Pages m_PageList;
    Ref<SceneObject> m_TabRoot;
    Ref<SceneObject> m_PageRoot;
    Tabs _autoTabList;
    Pages _autoPageList;
    int32_t _currIndex = -1;

    VELTRA_COMPONENT(Com_TabGroup, Component, m_BindMode, m_TabList, m_PageList, m_TabRoot, m_PageRoot)
};

} // namespace Veltra::Core
