#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

/// Whether a search looks into objects that are not active.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays as it was when an object gets a new parent.
enum class Keep { Local, World };

/// A named node of the scene's tree, with a transform and any further components. The scene owns it; hold a `Ref`.
class SceneObject final : public Object {
public:
    /// A new, active object, as the last child of `parent` or at the scene's top level.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    /// A root outside the scene, owned by the caller: nothing under it ever wakes. Templates are such trees.
    static std::shared_ptr<SceneObject> CreateDetached(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from its root down to itself, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// 0 to 31; cameras choose by it what they draw.
    int32_t Layer() const { return _layer; }
    void SetLayer(int32_t layer);

    /// Its own flag.
    bool IsActive() const { return _isActive; }
    /// True when it and all its ancestors are active, in the scene.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// The callbacks that this causes run before it returns, parents first.
    void SetActive(bool isActive);

    Ref<Transform> GetTransform() const { return _transform; }

    // The tree

    Ref<SceneObject> Parent() const { return _parent; }
    /// Makes it the last child of `parent`; none is the scene's top level. Throws `ArgumentError` for a cycle.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::Local);

    /// True for `ancestor` itself too.
    bool IsUnder(const Ref<SceneObject>& ancestor) const;

    size_t ChildCount() const { return _children.size(); }
    /// Throws `OutOfRangeError`.
    Ref<SceneObject> Child(size_t index) const;
    /// A copy, so the tree may change during a walk.
    std::vector<Ref<SceneObject>> Children() const;
    /// The descendant at a path of names such as "Panel/Title", active or not; none when there is none.
    Ref<SceneObject> Find(std::string_view path) const;

    size_t SiblingIndex() const;
    /// An index past the end means the last place.
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(~size_t{0}); }

    /// The children and components themselves, for walks that must not allocate and that change nothing.
    std::span<const std::shared_ptr<SceneObject>> ChildrenInPlace() const { return _children; }
    std::span<const std::shared_ptr<Component>> ComponentsInPlace() const { return _components; }

    // Components. `T` may be any class or interface that a component derives from; an interface is answered as a
    // plain pointer, which is good until the end of the frame.

    template <class T>
    using Found = std::conditional_t<std::is_base_of_v<Component, T>, Ref<T>, T*>;

    /// On an active object the component wakes before this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent()
    {
        return static_cast<T*>(AddComponent(Detail::ClassOf<T>()));
    }

    Component* AddComponent(const Detail::ComponentClass& type);

    template <class T>
    Found<T> GetComponent() const
    {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<Found<T>> GetComponents() const
    {
        std::vector<Found<T>> all;
        collect<T>(all);
        return all;
    }

    /// On itself or a descendant, depth first. `ActiveOnly` skips the descendants whose own flag is off.
    template <class T>
    Found<T> GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        Found<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i)
            if (_children[i]->isSearched(search))
                found = _children[i]->GetComponentInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<Found<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Found<T>> all;
        collectBelow<T>(all, search);
        return all;
    }

    /// On itself or the nearest ancestor, active or not.
    template <class T>
    Found<T> GetComponentInParent() const
    {
        Found<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    // Its end

    /// Destroys it with its descendants at the end of the frame, or of the frame `delay` scaled seconds from now.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// Cancelled once it has been destroyed.
    CancellationToken DestructionToken();

    /// Makes the whole tree that it is in survive scene loads.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    /// A copy of it and its descendants outside the scene, in which references to the originals point to the copies.
    std::shared_ptr<SceneObject> CopyDetached();

    /// Puts a detached root into the scene, as the last child of `parent` or at the top level, and so wakes it.
    void Attach(const Ref<SceneObject>& parent);

    /// Moves a detached root's children to the scene's top level. All are there before the first one wakes.
    void AttachChildren();

private:
    friend Component;
    friend Transform;
    friend Detail::World;

    SceneObject() = default;

    bool isSearched(Search search) const { return _isActive || search == Search::IncludeInactive; }

    template <class T>
    void collect(std::vector<Found<T>>& all) const
    {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
    }

    template <class T>
    void collectBelow(std::vector<Found<T>>& all, Search search) const
    {
        collect<T>(all);
        for (const auto& child : _children)
            if (child->isSearched(search))
                child->collectBelow<T>(all, search);
    }

    using Copies = std::vector<std::pair<Object*, Object*>>;
    std::shared_ptr<SceneObject> copyStructure(Copies& copies);

    std::vector<std::shared_ptr<SceneObject>>* siblings() const;
    void link(SceneObject* parent);
    void unlink();
    void followActivity();
    void markActivity(std::vector<Component*>& affected);
    void send(void (Component::*callback)());
    void removeComponent(const Component& component);
    void bury();

    std::string _name;
    std::string _tag;
    int32_t _layer = 0;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    std::optional<CancellationSource> _destruction;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isTopLevel = false;
    bool _isKept = false;
    bool _isDestroying = false;
};

/// A copy of `original` and its descendants, under `parent` with the original's local placement and name. The
/// components' declared fields are copied, references into the original point into the copy, and only then does
/// the copy wake.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);

/// Copies the component's whole object, and answers the copy's first `T`.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr)
{
    return Instantiate(original->Owner(), parent)->template GetComponent<T>();
}

} // namespace Veltra
