/*
 * Keeps the tree of scene objects and tells components about its changes. An object owns its
 * components and children; without a parent it is either a root in the World's list or detached,
 * and siblings tells these apart. Changes of place go through link and unlink, after which the
 * transform follows, the activity flags are worked out anew and the parent hears
 * OnChildrenChanged. Destruction first notifies the whole subtree, and then unlinks and buries it.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Base/Errors.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Veltra {

using Detail::World;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent)
{
    const auto object = CreateDetached(std::move(name));
    object->Attach(parent);
    return object.get();
}

std::shared_ptr<SceneObject> SceneObject::CreateDetached(std::string name)
{
    const std::shared_ptr<SceneObject> object(new SceneObject);
    object->_name = std::move(name);
    // The transform is the first component, so it comes first when callbacks are sent to the
    // object's components in order.
    object->_transform = object->AddComponent<Transform>().Get();
    return object;
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int32_t layer)
{
    if (layer < 0 || layer > 31)
        throw OutOfRangeError("A layer is a number from 0 to 31.");
    _layer = layer;
    World::I().NoteChange();
}

void SceneObject::SetActive(bool isActive)
{
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    // Under an inactive parent this changes no flag in the hierarchy and sends nothing, yet the
    // parent still hears of the change below.
    followActivity();
    if (_parent)
        _parent->send(&Component::OnChildrenChanged);
}

void SceneObject::Attach(const Ref<SceneObject>& parent)
{
    // A list here means that the object already has a place; linking it again would enter it
    // twice.
    if (siblings())
        throw InvalidOperationError(_name + " is not a detached root.");
    link(parent.IsNone() ? nullptr : &*parent);
    _transform->followParent();
    followActivity();
    if (_parent)
        _parent->send(&Component::OnChildrenChanged);
}

void SceneObject::AttachChildren()
{
    std::vector<Component*> affected;
    // The list is emptied first because link only adds; otherwise each child would stand in two
    // lists. All the children are linked and marked before the first callback, so a waking
    // component finds its whole scene in place.
    for (const auto& child : std::exchange(_children, {})) {
        child->link(nullptr);
        child->_transform->followParent();
        child->markActivity(affected);
    }
    for (Component* component : affected)
        component->followActivity();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep)
{
    SceneObject* const oldParent = _parent;
    SceneObject* const newParent = parent.IsNone() ? nullptr : &*parent;
    if (newParent == oldParent || _isDestroying)
        return;
    // IsUnder counts the object itself, so this also refuses it as its own parent. A cycle would
    // make the walks up the tree, such as Path, endless.
    if (newParent && newParent->IsUnder(this))
        throw ArgumentError(Path() + " cannot become its own descendant.");

    // unlink drops the list's ownership, which may be the last.
    const auto pin = shared_from_this();
    const Transform::Placement inWorld = _transform->worldPlacement();
    // The flag counts only on a root. A child that leaves a kept tree to become a root takes it
    // along; under a new parent it is cleared, and that parent's root decides. It must be read
    // before unlink cuts the way up.
    _isKept = !newParent && IsKeptAcrossScenes();
    unlink();
    link(newParent);
    _transform->followParent();
    if (keep == Keep::World)
        _transform->setWorldPlacement(inWorld);

    // These callbacks run before followActivity, so they still see the activity from the old
    // place. The list holds refs, since one callback may destroy a later component.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Search::IncludeInactive))
        if (component)
            component->send(&Component::OnParentChanged);
    followActivity();
    for (SceneObject* changed : {oldParent, newParent})
        if (changed)
            changed->send(&Component::OnChildrenChanged);
}

bool SceneObject::IsUnder(const Ref<SceneObject>& ancestor) const
{
    return ancestor.Get() == this || (_parent && _parent->IsUnder(ancestor));
}

Ref<SceneObject> SceneObject::Child(size_t index) const
{
    if (index >= _children.size())
        throw OutOfRangeError(Path() + " has no child " + std::to_string(index) + ".");
    return _children[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        // A miss does not end the search: a later sibling of the same name may have the rest of
        // the path.
        if (Ref<SceneObject> found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

size_t SceneObject::SiblingIndex() const
{
    const auto* all = siblings();
    return all ? std::ranges::find(*all, this, &std::shared_ptr<SceneObject>::get) - all->begin() : 0;
}

void SceneObject::SetSiblingIndex(size_t index)
{
    auto* all = siblings();
    if (!all)
        return;
    const auto from = all->begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // An index past the end means the last place.
    const auto to = all->begin() + static_cast<std::ptrdiff_t>(std::min(index, all->size() - 1));
    if (from == to)
        return;
    // With A B C D, moving A to 2 rotates the first three into B C A D; moving D to 1 rotates the
    // last three into A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    World::I().NoteChange();
    if (_parent)
        _parent->send(&Component::OnChildrenChanged);
}

Component* SceneObject::AddComponent(const Detail::ComponentClass& type)
{
    if (IsDestroyed())
        Detail::ThrowDeadRef(typeid(this), false);
    Component* component = _components.emplace_back(type.Make()).get();
    component->_owner = this;
    // The address is kept, so the description must outlive the component; ClassOf hands out a
    // static one.
    component->_class = &type;
    // Needs the owner set above. On an active object OnWake and OnEnable run here, before the
    // caller has the component.
    component->followActivity();
    return component;
}

void SceneObject::Destroy(float delay)
{
    World::I().DestroyLater({this, &SceneObject::DestroyNow}, delay);
}

void SceneObject::DestroyNow()
{
    if (std::exchange(_isDestroying, true))
        return;
    const auto pin = shared_from_this();
    // The whole subtree turns inactive, so live components get OnDisable before the first
    // OnDestroy below.
    followActivity();

    // The tree stays whole while its components hear of their end. They may add to it, hence the rounds.
    for (bool isQuiet = false; !std::exchange(isQuiet, true);) {
        // Each round takes a fresh list, and the loop ends after a round that notified nobody.
        // Components whose object a callback has moved out of this subtree are passed over and
        // survive.
        for (const Ref<Component>& component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
            if (component && !component->_isDestroying && component->Owner()->IsUnder(this)) {
                component->sendDestroy();
                isQuiet = false;
            }
        }
    }
    // A callback may have destroyed an ancestor, which buried this object too.
    if (IsDestroyed())
        return;

    SceneObject* const parent = _parent;
    unlink();
    bury();
    // Comes last so that whatever a cancellation sets off finds the subtree dead and out of the
    // tree.
    World::I().CancelTokensOfTheBuried();
    if (parent)
        parent->send(&Component::OnChildrenChanged);
}

CancellationToken SceneObject::DestructionToken()
{
    if (!_destruction)
        _destruction.emplace();
    if (IsDestroyed())
        _destruction->Cancel();
    return _destruction->Token();
}

void SceneObject::KeepAcrossScenes()
{
    if (_parent)
        _parent->KeepAcrossScenes();
    else
        _isKept = true;
}

bool SceneObject::IsKeptAcrossScenes() const
{
    return _parent ? _parent->IsKeptAcrossScenes() : _isKept;
}

std::vector<std::shared_ptr<SceneObject>>* SceneObject::siblings() const
{
    if (_parent)
        return &_parent->_children;
    return _isTopLevel ? &World::I().Roots : nullptr;
}

void SceneObject::link(SceneObject* parent)
{
    _parent = parent;
    _isTopLevel = !parent;
    // siblings reads the two fields set above, so this is the new list; the object becomes its
    // last entry.
    siblings()->push_back(std::static_pointer_cast<SceneObject>(shared_from_this()));
    World::I().NoteChange();
}

void SceneObject::unlink()
{
    if (auto* all = siblings()) {
        // From the back: what was made last tends to go first.
        const auto found = std::ranges::find(all->rbegin(), all->rend(), this, &std::shared_ptr<SceneObject>::get);
        // A reverse iterator's base is one past its element, hence the step: for the last of
        // three, next(found).base() is index 2.
        all->erase(std::next(found).base());
    }
    // Cleared only now, because siblings needed both fields to find the list.
    _parent = nullptr;
    _isTopLevel = false;
    World::I().NoteChange();
}

void SceneObject::followActivity()
{
    // Every flag is right before the first callback runs.
    std::vector<Component*> affected;
    markActivity(affected);
    for (Component* component : affected)
        component->followActivity();
}

void SceneObject::markActivity(std::vector<Component*>& affected)
{
    const bool isActive = _isActive && !_isDestroying && (_parent ? _parent->_isActiveInHierarchy : _isTopLevel);
    // The children's flags depend on this one, so when it stays the same the subtree needs no
    // visit.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;
    World::I().NoteChange();
    for (const auto& component : _components)
        affected.push_back(component.get());
    // Children read the flag just set, so they come after their parent; callbacks therefore reach
    // parents first.
    for (const auto& child : _children)
        child->markActivity(affected);
}

void SceneObject::send(void (Component::*callback)())
{
    // By index, since a callback may add or remove components.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->send(callback);
}

void SceneObject::removeComponent(const Component& component)
{
    std::erase_if(_components, [&](const auto& own) { return own.get() == &component; });
    World::I().NoteChange();
}

void SceneObject::bury()
{
    // Descendants are buried without a DestroyNow of their own; the flag makes a later call on
    // them return at once.
    _isDestroying = true;
    _parent = nullptr;
    markDestroyed();
    World::I().Bury(*this, _destruction);
    for (const auto& component : std::exchange(_components, {}))
        component->bury();
    for (const auto& child : std::exchange(_children, {}))
        child->bury();
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent)
{
    const auto copy = original->CopyDetached();
    copy->Attach(parent);
    return copy.get();
}

} // namespace Veltra
