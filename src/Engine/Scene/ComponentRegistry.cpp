/*
 * Keeps the registered component classes under two keys: the type owns the entry, and the name
 * points to it. Templates look up by name, while FieldsOf goes from a live component to its
 * declared fields.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Transform.h"

#include <map>
#include <typeindex>

namespace Veltra {
namespace {

// Not a `RunState`: libraries and modules register while they load, and stay loaded.
struct Registry {
    std::unordered_map<std::type_index, ComponentType> ById;
    std::map<std::string, const ComponentType*, std::less<>> ByName;
};

Registry& registry()
{
    // Made on first use, so that static initialisers in other files can register in whatever order
    // they run.
    static Registry all;
    return all;
}

} // namespace

const ComponentType* ComponentRegistry::Find(std::string_view name)
{
    const auto found = registry().ByName.find(name);
    return found == registry().ByName.end() ? nullptr : found->second;
}

TypedPointer ComponentRegistry::FieldsOf(Component& component)
{
    const std::type_info& described = *component._class->Described;
    // The exact class comes first, then the nearest one that declares fields.
    for (const std::type_info* type : {&typeid(component), &described})
        if (const auto found = registry().ById.find(*type); found != registry().ById.end())
            return found->second.Fields(component);
    if (described == typeid(Component))
        return {&TypeOf<Component>(), &component};
    throw InvalidOperationError("The component " + TypeName(described) + " lacks its VELTRA_REGISTER.");
}

void ComponentRegistry::add(ComponentType type)
{
    // Elements of an unordered_map stay put when it grows, so ByName can hold their addresses. A
    // second emplace for the same type keeps the first entry.
    const ComponentType& stored = registry().ById.emplace(*type.Id, type).first->second;
    const ComponentType* named = registry().ByName.emplace(stored.Name, &stored).first->second;
    if (named != &stored)
        Log::Error("Two components are named " + stored.Name + "; templates get " + FullTypeName(*named->Id) + ".");
}

VELTRA_REGISTER(Transform)

} // namespace Veltra
