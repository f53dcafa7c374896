#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Base/Delegate.h"

#include <string>
#include <utility>
#include <vector>

namespace Veltra::Core {

/// The type of one argument of an event, without const or reference.
struct EventParameter {
    const std::type_info& Type;
    /// For a handle: its kind and the class it points to.
    const std::type_info* Family = nullptr;
    const std::type_info* Target = nullptr;
    bool IsTargetConst = false;
    AnyValue (*Box)(const void* value) = nullptr;

    /// Whether a listener's parameter of this type takes an emitted argument of that one.
    bool Accepts(const EventParameter& emitted) const;

    template <class T>
    static constexpr EventParameter Describe()
    {
        EventParameter described{typeid(T)};
        described.Box = [](const void* value) { return AnyValue(*static_cast<const T*>(value)); };
        if constexpr (Handle<T>) {
            described.Family = &typeid(typename HandleTraits<T>::Family);
            described.Target = &typeid(typename HandleTraits<T>::Target);
            described.IsTargetConst = std::is_const_v<typename HandleTraits<T>::Target>;
        }
        return described;
    }
};

template <class T>
inline constexpr EventParameter EventParameterOf = EventParameter::Describe<std::remove_cvref_t<T>>();

struct EventArgument {
    const EventParameter* Parameter;
    const void* Value;
};

/// The listeners of one event name. It never changes, so an emit can walk it while listeners come and go.
class EventChannel {
public:
    explicit EventChannel(std::string_view name) : _name(name) {}
    virtual ~EventChannel() = default;

    virtual const std::type_info& ListenerType() const = 0;
    /// Calls every listener, or none and answers false when the arguments do not fit.
    virtual bool TryEmit(std::span<const EventArgument> arguments) const = 0;

protected:
    void logFailure(const std::string& targetName, const std::string& functionName) const;

private:
    std::string _name;
};

template <class... Args>
class EventChannelOf final : public EventChannel {
public:
    using Listeners = std::vector<Action<Args...>>;

    EventChannelOf(std::string_view name, Listeners listeners) : EventChannel(name), _listeners(std::move(listeners)) {}

    const Listeners& Entries() const { return _listeners; }
    const std::type_info& ListenerType() const override { return typeid(Action<Args...>); }

    bool TryEmit(std::span<const EventArgument> arguments) const override
    {
        return arguments.size() == sizeof...(Args) && tryEmit(arguments, std::index_sequence_for<Args...>());
    }

private:
    template <size_t... Index>
    bool tryEmit([[maybe_unused]] std::span<const EventArgument> arguments, std::index_sequence<Index...>) const
    {
        if ((isExactly<Args>(arguments[Index]) && ...))
            walk(valueOf<Args>(arguments[Index])...);
        else if ((EventParameterOf<Args>.Accepts(*arguments[Index].Parameter) && ...))
            walk(converted<std::remove_cvref_t<Args>>(arguments[Index])...);
        else
            return false;
        return true;
    }

    template <class T>
    static bool isExactly(const EventArgument& argument)
    {
        return argument.Parameter->Type == typeid(T);
    }

    template <class T>
    static const std::remove_cvref_t<T>& valueOf(const EventArgument& argument)
    {
        return *static_cast<const std::remove_cvref_t<T>*>(argument.Value);
    }

    template <class T>
    static T converted(const EventArgument& argument)
    {
        if constexpr (Handle<T> || std::same_as<T, AnyValue>)
            if (!isExactly<T>(argument))
                return argument.Parameter->Box(argument.Value).template GetOr<T>();
        return valueOf<T>(argument);
    }

    void walk(const std::remove_cvref_t<Args>&... arguments) const
    {
        for (const auto& listener : _listeners) {
            try {
                listener.CallHeld(arguments...);
            } catch (...) {
                logFailure(listener.TargetName(), listener.FunctionName());
            }
        }
    }

    Listeners _listeners;
};

} // namespace Veltra::Core
