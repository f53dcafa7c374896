/*
 * Switches between tabs and moves the matching page in and out with them. Taps, `Init` and the
 * locking of the current tab all end in `SwitchTo`, which leaves the old pair before it enters the
 * new one. `_currIndex` is the shared state: it names the pair to leave, and -1 means none. Tabs
 * and pages come from the template's lists or from the children of two roots, and `Init` must run
 * before taps work.
 */
#include "Core/UI/Tab/Com_TabGroup.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Touch/TouchSystem.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {
namespace {

// Children without the component are passed over and the indices close up: with a tab, an ornament
// and a tab, the second tab gets index 1.
template <class T>
std::vector<Ref<T>> onChildrenOf(const Ref<SceneObject>& root)
{
    std::vector<Ref<T>> found;
    if (root)
        for (const auto& child : root->ChildrenInPlace())
            if (Ref<T> component = child->template GetComponent<T>())
                found.push_back(std::move(component));
    return found;
}

} // namespace

VELTRA_REGISTER(Com_TabBasePage)
VELTRA_REGISTER(Com_TabGroup)

void Com_TabGroup::BindAutoRoots(Ref<SceneObject> tabRoot, Ref<SceneObject> pageRoot)
{
    m_BindMode = TabBindMode::AutoCollect;
    m_TabRoot = std::move(tabRoot);
    m_PageRoot = std::move(pageRoot);
    collect();
}

void Com_TabGroup::Init(int32_t defaultIndex)
{
    collect();
    if (Count() == 0)
        return;
    // Otherwise a second `Init` with the tab already current would end in `SwitchTo` without
    // selecting it.
    _currIndex = -1;
    for (int32_t i = 0; i < Count(); ++i) {
        if (const auto tab = GetTab(i)) {
            // Removed before it is added, so that repeated calls don't stack listeners.
            TouchSystem::I().Off(tab->Owner());
            TouchSystem::I().OnClick(tab->Owner(), {this, [this, i](const Ref<SceneObject>&) { SwitchTo(i); }});
            tab->SetSelected(false);
        }
    }
    // Only deactivates the pages; `OnLeave` doesn't run here.
    hidePages();
    selectOrFirstUsable(defaultIndex);
}

void Com_TabGroup::SwitchTo(int32_t index)
{
    const auto tab = GetTab(index);
    if (!tab)
        return;
    const bool usable = tab->IsInteractable();
    // Comes before the return so that handlers also hear of taps on locked tabs. It fires for the
    // switches made by `Init` and by locking as well.
    HandleTabClick.CallIfSet(index, usable);
    if (!usable || index == _currIndex)
        return;

    // Reads the old `_currIndex`, so it must run before the assignment.
    deselect();
    _currIndex = index;
    tab->SetSelected(true);
    if (const auto page = GetPage(index))
        page->enter();
    HandleTabChanged.CallIfSet(index);
}

Ref<Com_TabBaseItem> Com_TabGroup::GetTab(int32_t index) const
{
    return index >= 0 && index < Count() ? tabs()[index] : nullptr;
}

void Com_TabGroup::SetTabInteractable(int32_t index, bool interactable)
{
    collectIfEmpty();
    const auto tab = GetTab(index);
    if (!tab)
        return;
    tab->SetInteractable(interactable);
    // Unlocking never moves the selection, even when no tab is selected.
    if (interactable || index != _currIndex)
        return;
    deselect();
    // If no other tab is usable, this -1 remains, and `CurrIndex` doesn't name a locked tab.
    _currIndex = -1;
    selectOrFirstUsable(index);
}

void Com_TabGroup::SetTabReddot(int32_t index, bool show)
{
    collectIfEmpty();
    if (const auto tab = GetTab(index))
        tab->SetRedDot(show);
}

void Com_TabGroup::OnDestroy()
{
    for (const auto& tab : tabs())
        if (tab && TouchSystem::HasInstance())
            TouchSystem::I().Off(tab->Owner());
    HandleTabClick = nullptr;
    HandleTabChanged = nullptr;
}

bool Com_TabGroup::isUsable(int32_t index) const
{
    return GetTab(index) && GetTab(index)->IsInteractable();
}

void Com_TabGroup::collect()
{
    if (!isCollecting())
        return;
    _autoTabList = onChildrenOf<Com_TabBaseItem>(m_TabRoot);
    _autoPageList = onChildrenOf<Com_TabBasePage>(m_PageRoot);
}

void Com_TabGroup::collectIfEmpty()
{
    // Lets a tab be locked or marked before `Init` has collected the children.
    if ((m_TabRoot && _autoTabList.empty()) || (m_PageRoot && _autoPageList.empty()))
        collect();
}

void Com_TabGroup::deselect()
{
    if (const auto tab = GetTab(_currIndex))
        tab->SetSelected(false);
    if (const auto page = GetPage(_currIndex))
        page->leave();
}

void Com_TabGroup::hidePages() const
{
    // Walks a copy, so the loop stays valid if hiding a page leads to a new collection.
    for (const auto& page : Pages(pages()))
        SceneObjectExtension::SetActive(page, false);
}

void Com_TabGroup::selectOrFirstUsable(int32_t index)
{
    // Falls back from the start of the list, not from the neighbour: with tab 2 asked for but
    // locked and tab 0 locked too, it tries 0 and stops at 1. An index outside the list counts as
    // unusable and takes the same path.
    for (int32_t next = 0; !isUsable(index) && next < Count(); ++next)
        index = next;
    isUsable(index) ? SwitchTo(index) : hidePages();
}

} // namespace Veltra::Core
