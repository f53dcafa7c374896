#pragma once

#include "Engine/Base/Format.h"
#include "Engine/Base/Instance.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace Veltra {

namespace Detail {

/// Containers claim to have `==` whatever they hold, so this looks inside them.
template <class T>
constexpr bool HasEquality()
{
    if constexpr (requires(const T& pair) { pair.first, pair.second; })
        return HasEquality<decltype(T::first)>() && HasEquality<decltype(T::second)>();
    else if constexpr (requires { typename T::value_type; }) {
        if constexpr (std::same_as<typename T::value_type, T>)
            return std::equality_comparable<T>;
        else
            return std::equality_comparable<T> && HasEquality<typename T::value_type>();
    } else
        return std::equality_comparable<T>;
}

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

} // namespace Detail

/// A value of any type, or none. It never changes, so copies are cheap and share it.
///
/// Every kind of text is held as `std::string`; a null pointer, a `Ref` that is none and an empty optional are
/// held as none. Reads never convert: an `int32_t` does not read as `int64_t`. Only a `std::shared_ptr`, `Ref` or
/// pointer also reads as one to any class that its object is of.
class AnyValue {
public:
    AnyValue() = default;
    AnyValue(std::nullptr_t) {}
    AnyValue(std::nullopt_t) {}
    AnyValue(const char* text) : AnyValue(text ? AnyValue(std::string(text)) : AnyValue()) {}
    AnyValue(char* text) : AnyValue(static_cast<const char*>(text)) {}
    AnyValue(std::string_view text) : AnyValue(std::string(text)) {}

    template <class T>
        requires(!std::derived_from<T, AnyValue>)
    AnyValue(T value)
    {
        if constexpr (Detail::IsOptional<T>) {
            if (value)
                *this = AnyValue(std::move(*value));
        } else if (!isNull(value)) {
            _box = std::make_shared<const BoxOf<T>>(std::move(value));
        }
    }

    bool IsNone() const { return !_box; }
    /// `void` for none.
    const std::type_info& Type() const { return _box ? _box->Type() : typeid(void); }

    /// The value in place, when it is exactly a `T`; else null.
    template <class T>
    const T* Find() const
    {
        return Type() == typeid(T) ? &static_cast<const BoxOf<T>&>(*_box).Value : nullptr;
    }

    /// Nothing when the value is none or not a `T`. Any value is an `AnyValue`.
    template <class T>
    std::optional<T> TryGet() const
    {
        if constexpr (std::same_as<T, AnyValue>) {
            if (_box)
                return std::optional<T>(std::in_place, *this);
        } else if (const T* exact = Find<T>()) {
            return *exact;
        }
        if constexpr (Handle<T>)
            if (T handle = instance().template As<T>())
                return handle;
        return std::nullopt;
    }

    template <class T>
    bool Is() const
    {
        return TryGet<T>().has_value();
    }

    /// Throws `InvalidCastError` when the value is none or not a `T`.
    template <class T>
    T Get() const
    {
        if (auto value = TryGet<T>())
            return std::move(*value);
        refuseAs(typeid(T));
    }

    template <class T>
    T GetOr(T fallback = T()) const
    {
        return TryGet<T>().value_or(std::move(fallback));
    }

    /// An integer or float of any width; not a bool, character or enumerator.
    bool IsNumber() const { return _box && _box->IsNumber(); }

    /// As `ToText` of the value; empty for none.
    std::string ToString(std::string_view style = {}) const { return _box ? _box->Text(style) : std::string(); }

    /// Equal are two nones, two handles to one object, and values of one type that compare equal. A value whose
    /// type has no `==` equals only copies of its `AnyValue`.
    template <std::same_as<AnyValue> Other>
    bool operator==(const Other& other) const
    {
        return equals(other);
    }

private:
    struct Box {
        virtual ~Box() = default;
        virtual const std::type_info& Type() const = 0;
        virtual std::string Text(std::string_view style) const = 0;
        virtual bool IsNumber() const = 0;
        virtual bool EqualsSameType(const Box& other) const = 0;
        virtual Instance Target() const = 0;
    };

    template <class T>
    struct BoxOf final : Box {
        T Value;

        explicit BoxOf(T value) : Value(std::move(value)) {}
        const std::type_info& Type() const override { return typeid(T); }
        std::string Text(std::string_view style) const override { return ToText(Value, style); }

        bool IsNumber() const override
        {
            return std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;
        }

        bool EqualsSameType([[maybe_unused]] const Box& other) const override
        {
            if constexpr (Detail::HasEquality<T>())
                return Value == static_cast<const BoxOf&>(other).Value;
            return false;
        }

        Instance Target() const override
        {
            if constexpr (Handle<T>)
                return Instance(Value);
            return {};
        }
    };

    template <class T>
    static bool isNull([[maybe_unused]] const T& value)
    {
        if constexpr (Handle<T> && requires { value.IsNone(); })
            return value.IsNone();
        else if constexpr (Handle<T>)
            return !value;
        return false;
    }

    Instance instance() const { return _box ? _box->Target() : Instance(); }
    bool equals(const AnyValue& other) const;
    [[noreturn]] void refuseAs(const std::type_info& wanted) const;

    std::shared_ptr<const Box> _box;
};

} // namespace Veltra
