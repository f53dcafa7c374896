// How `TypeOf<T>()` describes each kind of type. Include TypeInfo.h, not this file.

namespace Veltra {
namespace Detail {

template <class T>
T& As(const void* value)
{
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class T, auto Member>
FieldInfo DescribeField(std::string_view name)
{
    using Field = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    return {name, &TypeOf<Field>, [](void* record) -> void* { return &(As<T>(record).*Member); }};
}

template <class T>
void DescribeRecord(TypeInfo& type)
{
    type.Kind = TypeKind::Record;
    ForEachBase<T>([&]<class Base>(Base*) {
        type.Bases.push_back({{}, &TypeOf<Base>, [](void* record) -> void* { return static_cast<Base*>(&As<T>(record)); }});
    });
    ForEachIn(boost::describe::describe_members<T, boost::describe::mod_public>{},
              [&]<class Field>(Field) { type.Fields.push_back(DescribeField<T, Field::pointer>(Field::name)); });
}

template <class List>
void DescribeList(TypeInfo& type)
{
    static_assert(!std::same_as<List, std::vector<bool>>, "std::vector<bool> has no addressable items");
    type.Kind = TypeKind::List;
    type.Item = &TypeOf<typename List::value_type>;
    type.Count = [](const void* value) { return As<List>(value).size(); };
    type.ItemAt = [](void* value, size_t index) -> void* { return &As<List>(value)[index]; };
    type.Reset = [](void* value, [[maybe_unused]] size_t count) {
        if constexpr (requires(List list) { list.resize(0); })
            As<List>(value) = List(count);
        else
            As<List>(value) = List();
    };
}

template <class Holder, class Item>
void DescribeOptional(TypeInfo& type)
{
    type.Kind = TypeKind::Optional;
    type.Item = &TypeOf<Item>;
    type.Count = [](const void* value) -> size_t { return As<Holder>(value) ? 1 : 0; };
    type.ItemAt = [](void* value, size_t) -> void* { return &*As<Holder>(value); };
    type.Reset = [](void* value, size_t count) {
        if (count == 0)
            As<Holder>(value).reset();
        else if constexpr (std::same_as<Holder, std::optional<Item>>)
            As<Holder>(value) = Item();
        else
            As<Holder>(value) = std::make_shared<Item>();
    };
}

template <class T>
void Describe(TypeInfo& type, T*)
{
    if constexpr (std::same_as<T, bool>) {
        type.Kind = TypeKind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        type.Kind = TypeKind::Integer;
        type.IsSigned = std::is_signed_v<T>;
    } else if constexpr (std::is_enum_v<T>) {
        type.Kind = TypeKind::Enum;
        type.IsSigned = std::is_signed_v<std::underlying_type_t<T>>;
        type.Enumerators = Enumerators<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        type.Kind = TypeKind::Float;
    } else if constexpr (std::same_as<T, std::string>) {
        type.Kind = TypeKind::Text;
    } else if constexpr (Described<T>) {
        DescribeRecord<T>(type);
        return;
    }
    if constexpr (std::is_copy_assignable_v<T>)
        type.Assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
}

template <class T>
void Describe(TypeInfo& type, std::vector<T>*)
{
    DescribeList<std::vector<T>>(type);
}

template <class T, size_t Length>
void Describe(TypeInfo& type, std::array<T, Length>*)
{
    DescribeList<std::array<T, Length>>(type);
}

template <class T>
void Describe(TypeInfo& type, std::optional<T>*)
{
    DescribeOptional<std::optional<T>, T>(type);
}

template <class T>
void Describe(TypeInfo& type, OrderedMap<std::string, T>*)
{
    using Map = OrderedMap<std::string, T>;
    type.Kind = TypeKind::Map;
    type.Item = &TypeOf<T>;
    type.Count = [](const void* value) { return As<Map>(value).size(); };
    type.ItemAt = [](void* value, size_t index) -> void* { return &As<Map>(value).begin()[index].second; };
    type.Reset = [](void* value, size_t) { As<Map>(value).Clear(); };
    type.KeyAt = [](const void* value, size_t index) -> const std::string& { return As<Map>(value).begin()[index].first; };
    type.Insert = [](void* value, const std::string& key) -> void* { return &As<Map>(value)[key]; };
}

template <class T>
void Describe(TypeInfo& type, Ref<T>*)
{
    type.Kind = TypeKind::Reference;
    type.Target = &typeid(T);
    type.GetObject = [](const void* value) -> Object* { return As<Ref<T>>(value).Get(); };
    type.SetObject = [](void* value, Object* object) {
        T* target = dynamic_cast<T*>(object);
        As<Ref<T>>(value) = target;
        return target || !object;
    };
}

template <class T>
void Describe(TypeInfo& type, std::shared_ptr<T>*)
{
    using Pointer = std::shared_ptr<T>;
    if constexpr (std::is_base_of_v<Asset, T>) {
        type.Kind = TypeKind::Asset;
        type.Target = &typeid(T);
        type.Assign = [](void* to, const void* from) { As<Pointer>(to) = As<Pointer>(from); };
        type.GetAsset = [](const void* value) -> std::shared_ptr<Asset> { return As<Pointer>(value); };
        type.SetAsset = [](void* value, const std::shared_ptr<Asset>& asset) {
            return (As<Pointer>(value) = std::dynamic_pointer_cast<T>(asset)) || !asset;
        };
    } else {
        DescribeOptional<Pointer, T>(type);
    }
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo described = [] {
        TypeInfo type{.Id = &typeid(T), .Size = sizeof(T)};
        Detail::Describe(type, static_cast<T*>(nullptr));
        return type;
    }();
    return described;
}

} // namespace Veltra
