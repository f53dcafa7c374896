#pragma once

#include "Engine/Base/TypeInfo.h"
#include "Engine/Scene/Component.h"

#include <string_view>

/// Makes a component class known to templates, clips and `Instantiate`, under its simple name. Write it once, at
/// namespace scope in the class's .cpp file; in a game module too.
#define VELTRA_REGISTER(Type)                                                                                          \
    [[maybe_unused]] static const bool is##Type##Registered = ::Veltra::ComponentRegistry::Add<Type>();

/// The same under another name, for a class whose simple name one of another namespace has too.
#define VELTRA_REGISTER_AS(Type, name)                                                                                 \
    [[maybe_unused]] static const bool is##Type##Registered = ::Veltra::ComponentRegistry::Add<Type>(name);

namespace Veltra {

struct ComponentType {
    std::string Name;
    const std::type_info* Id;
    /// Null for a class that cannot be made, such as an abstract one.
    const Detail::ComponentClass* Class;
    bool (*IsInstance)(const Component& component);
    TypedPointer (*Fields)(Component& component);
};

class ComponentRegistry {
public:
    /// Null when no class of that name is registered.
    static const ComponentType* Find(std::string_view name);

    /// The component's declared fields as a record, which is empty when it has none. Throws
    /// `InvalidOperationError` when its class declares fields but is not registered.
    static TypedPointer FieldsOf(Component& component);

    template <class T>
    static bool Add(std::string name = TypeName(typeid(T)))
    {
        using Record = std::remove_pointer_t<decltype(NearestDescribed(static_cast<T*>(nullptr)))>;
        ComponentType type{
            .Name = std::move(name),
            .Id = &typeid(T),
            .IsInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
            .Fields =
                [](Component& component) { return TypedPointer{&TypeOf<Record>(), &static_cast<Record&>(component)}; }};
        if constexpr (std::is_default_constructible_v<T>)
            type.Class = &Detail::ClassOf<T>();
        add(std::move(type));
        return true;
    }

private:
    static void add(ComponentType type);
};

} // namespace Veltra
