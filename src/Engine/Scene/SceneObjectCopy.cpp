/*
 * Copies a tree of objects in two passes. copyStructure first builds the objects and components
 * and notes each original beside its twin; CopyDetached then goes through that list and copies the
 * components' declared fields with copyValue. Since the twins all exist by then, a reference
 * within the tree can be redirected whichever way it points.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

#include <unordered_map>

namespace Veltra {
namespace {

using CopyOf = std::unordered_map<Object*, Object*>;

void copyValue(const TypeInfo& type, void* to, void* from, const CopyOf& copyOf)
{
    switch (type.Kind) {
    case TypeKind::Record:
        // Bases come before the type's own fields; a base that is not a record is passed over.
        for (const auto* parts : {&type.Bases, &type.Fields})
            for (const FieldInfo& part : *parts)
                if (parts == &type.Fields || part.Type().Kind == TypeKind::Record)
                    copyValue(part.Type(), part.In(to), part.In(from), copyOf);
        break;
    case TypeKind::List:
    case TypeKind::Optional:
        // The target gets the source's count first, so that there is an item at each index to copy
        // into.
        type.Reset(to, type.Count(from));
        for (size_t i = 0; i < type.Count(from); ++i)
            copyValue(type.Item(), type.ItemAt(to, i), type.ItemAt(from, i), copyOf);
        break;
    case TypeKind::Map:
        type.Reset(to, 0);
        for (size_t i = 0; i < type.Count(from); ++i)
            copyValue(type.Item(), type.Insert(to, type.KeyAt(from, i)), type.ItemAt(from, i), copyOf);
        break;
    case TypeKind::Reference: {
        Object* target = type.GetObject(from);
        const auto copied = copyOf.find(target);
        // Null and objects outside the copied tree are not in the map, so such a reference is kept
        // as it is.
        type.SetObject(to, copied == copyOf.end() ? target : copied->second);
        break;
    }
    default:
        if (type.Assign)
            type.Assign(to, from);
    }
}

} // namespace

std::shared_ptr<SceneObject> SceneObject::CopyDetached()
{
    Copies copies;
    const auto root = copyStructure(copies);
    const CopyOf copyOf(copies.begin(), copies.end());
    for (const auto& [original, copy] : copies) {
        if (auto* component = dynamic_cast<Component*>(original)) {
            const TypedPointer from = ComponentRegistry::FieldsOf(*component);
            copyValue(*from.Type, ComponentRegistry::FieldsOf(static_cast<Component&>(*copy)).Value, from.Value,
                      copyOf);
        }
    }
    return root;
}

std::shared_ptr<SceneObject> SceneObject::copyStructure(Copies& copies)
{
    const auto copy = CreateDetached(_name);
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_isActive = _isActive;
    copy->_transform->copyFrom(*_transform);
    copies.emplace_back(this, copy.get());

    for (const auto& component : _components) {
        // The detached copy already has its transform, so the original's is paired with that one
        // instead of adding a second.
        Component* twin = component.get() == _transform ? copy->_transform : copy->AddComponent(*component->_class);
        twin->_isEnabled = component->_isEnabled;
        copies.emplace_back(component.get(), twin);
    }
    for (const auto& child : _children)
        child->copyStructure(copies)->link(copy.get());
    return copy;
}

} // namespace Veltra
