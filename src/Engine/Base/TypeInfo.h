#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Fields.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Veltra {

class Asset;
struct TypeInfo;

enum class TypeKind {
    Bool,
    Integer,   ///< any width; see `Size` and `IsSigned`
    Float,     ///< `float` or `double`; see `Size`
    Text,      ///< `std::string`
    Enum,      ///< read and written like an integer
    Record,    ///< a class with `VELTRA_FIELDS`; also the vectors, `Color` and `Rect`
    List,      ///< `std::vector` or `std::array`
    Optional,  ///< `std::optional`, or a `std::shared_ptr` to a record: a list of at most one item
    Map,       ///< `OrderedMap` with text keys
    Reference, ///< `Ref<T>`
    Asset,     ///< `std::shared_ptr` to an asset
    Opaque,    ///< anything else; a walker may know it by `Id`
};

/// One field of a record, or one of its bases (which has no name).
struct FieldInfo {
    std::string_view Name;
    const TypeInfo& (*Type)();
    void* (*In)(void* record);
};

/// A value whose type is known at run time.
struct TypedPointer {
    const TypeInfo* Type = nullptr;
    void* Value = nullptr;

    explicit operator bool() const { return Value != nullptr; }
};

/// Describes a type at run time, so that one piece of ordinary code can walk values of any type. Get it from
/// `TypeOf<T>()`. Only the members of its kind are set.
struct TypeInfo {
    TypeKind Kind = TypeKind::Opaque;
    const std::type_info* Id = nullptr;
    size_t Size = 0;

    /// Set for the kinds that hold no other values and no reference, when the type can be assigned.
    void (*Assign)(void* to, const void* from) = nullptr;

    // Integer, Enum
    bool IsSigned = false;
    std::span<const Enumerator> Enumerators;
    /// An unsigned 64-bit value travels as its bit pattern.
    int64_t ReadInteger(const void* value) const;
    /// False, with nothing written, when the number does not fit.
    bool WriteInteger(void* value, int64_t number) const;

    // Record
    std::vector<FieldInfo> Bases;
    std::vector<FieldInfo> Fields;
    /// True for the vectors, `Color` and `Rect`, which are nothing but their floats.
    bool IsFloatTuple = false;

    /// Calls `visit(name, TypedPointer)` for each field of the record, the inherited ones first.
    template <class Visit>
    void ForEachField(void* record, const Visit& visit) const
    {
        for (const FieldInfo& base : Bases)
            base.Type().ForEachField(base.In(record), visit);
        for (const FieldInfo& field : Fields)
            visit(field.Name, TypedPointer{&field.Type(), field.In(record)});
    }

    /// Inherited fields are found too. Null when there is no such field.
    TypedPointer FindField(void* record, std::string_view name) const;

    // List, Optional, Map
    const TypeInfo& (*Item)() = nullptr;
    size_t (*Count)(const void* value) = nullptr;
    void* (*ItemAt)(void* value, size_t index) = nullptr;
    /// Leaves `count` fresh items (a map: none). A `std::array` keeps its length, so check `Count` afterwards.
    void (*Reset)(void* value, size_t count) = nullptr;

    // Map
    const std::string& (*KeyAt)(const void* value, size_t index) = nullptr;
    void* (*Insert)(void* value, const std::string& key) = nullptr;

    // Reference, Asset
    const std::type_info* Target = nullptr;
    Object* (*GetObject)(const void* value) = nullptr;
    std::shared_ptr<Asset> (*GetAsset)(const void* value) = nullptr;
    /// These two answer false, and write none, when given something that is not a `Target`.
    bool (*SetObject)(void* value, Object* object) = nullptr;
    bool (*SetAsset)(void* value, const std::shared_ptr<Asset>& asset) = nullptr;
};

template <class T>
const TypeInfo& TypeOf();

template <>
const TypeInfo& TypeOf<Vector2>();
template <>
const TypeInfo& TypeOf<Vector3>();
template <>
const TypeInfo& TypeOf<Vector4>();
template <>
const TypeInfo& TypeOf<Color>();
template <>
const TypeInfo& TypeOf<Rect>();

} // namespace Veltra

#include "Engine/Base/TypeInfo.inl"
