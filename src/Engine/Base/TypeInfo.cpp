/*
 * Fills in run-time type descriptions: copies integers of any width into and out of an int64_t,
 * finds a field by name through a record's bases, and describes the vectors, Color and Rect as
 * records of floats. Each of these descriptions is a function-local static, built on the first
 * call of its TypeOf and returned by reference from then on.
 */
#include "Engine/Base/TypeInfo.h"

#include <bit>
#include <cstring>

namespace Veltra {
namespace {

using Detail::DescribeField;

static_assert(std::endian::native == std::endian::little, "integers are widened by copying their low bytes");

template <class T>
TypeInfo floatTuple(std::vector<FieldInfo> fields)
{
    return {.Kind = TypeKind::Record,
            .Id = &typeid(T),
            .Size = sizeof(T),
            .Fields = std::move(fields),
            .IsFloatTuple = true};
}

template <class Vector, int Axis>
FieldInfo axis()
{
    // The lambda captures nothing, so it converts to the plain function pointer in FieldInfo; Axis
    // is fixed at compile time. Axis 2 gives the name "z" and the address of element 2.
    return {std::string_view("xyzw").substr(Axis, 1), &TypeOf<float>,
            [](void* vector) -> void* { return &Detail::As<Vector>(vector)[Axis]; }};
}

template <class Vector, int... Axes>
const TypeInfo& vectorType()
{
    static const TypeInfo type = floatTuple<Vector>({axis<Vector, Axes>()...});
    return type;
}

} // namespace

int64_t TypeInfo::ReadInteger(const void* value) const
{
    uint64_t bits = 0;
    std::memcpy(&bits, value, Size);
    // Size must be 1 to 8. For the signed 2-byte value 0xFFFF, unused is 48: the left shift puts
    // its sign bit at bit 63, and the signed right shift copies it down, giving -1.
    const size_t unused = 64 - 8 * Size;
    return IsSigned ? static_cast<int64_t>(bits << unused) >> unused : static_cast<int64_t>(bits);
}

bool TypeInfo::WriteInteger(void* value, int64_t number) const
{
    // Reads the low Size bytes of the number back as this type would: 300 in an unsigned byte
    // reads as 44, so it is refused.
    if (ReadInteger(&number) != number)
        return false;
    std::memcpy(value, &number, Size);
    return true;
}

TypedPointer TypeInfo::FindField(void* record, std::string_view name) const
{
    // Own fields come before the bases, so a derived field hides an inherited one of the same
    // name.
    for (const FieldInfo& field : Fields)
        if (field.Name == name)
            return {&field.Type(), field.In(record)};
    for (const FieldInfo& base : Bases)
        if (const TypedPointer found = base.Type().FindField(base.In(record), name))
            return found;
    return {};
}

template <>
const TypeInfo& TypeOf<Vector2>()
{
    return vectorType<Vector2, 0, 1>();
}

template <>
const TypeInfo& TypeOf<Vector3>()
{
    return vectorType<Vector3, 0, 1, 2>();
}

template <>
const TypeInfo& TypeOf<Vector4>()
{
    return vectorType<Vector4, 0, 1, 2, 3>();
}

template <>
const TypeInfo& TypeOf<Color>()
{
    static const TypeInfo type =
        floatTuple<Color>({DescribeField<Color, &Color::r>("r"), DescribeField<Color, &Color::g>("g"),
                           DescribeField<Color, &Color::b>("b"), DescribeField<Color, &Color::a>("a")});
    return type;
}

template <>
const TypeInfo& TypeOf<Rect>()
{
    static const TypeInfo type =
        floatTuple<Rect>({DescribeField<Rect, &Rect::x>("x"), DescribeField<Rect, &Rect::y>("y"),
                          DescribeField<Rect, &Rect::width>("width"), DescribeField<Rect, &Rect::height>("height")});
    return type;
}

} // namespace Veltra
