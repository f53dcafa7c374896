#pragma once

#include "Core/Event/EventChannel.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/RunState.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace Veltra::Core {

/// Takes its arguments by value or by const reference.
template <class... Args>
using Listener = Action<Args...>;

/// A misuse of the bus: an empty listener, or types that do not fit the event's.
struct EventCenterException : Error {
    using Error::Error;
};

/// The process-wide bus of named events. Main thread only.
///
///     EventCenter::I().On<int>("CoinsChanged", {this, &Hud::onCoins});
///     EventCenter::I().Emit("CoinsChanged", 120);
///
/// A name takes the signature of its first listener and keeps it until its last one is removed.
class EventCenter final {
public:
    static EventCenter& I();

    /// The same listener may be added several times, and is then called that often.
    template <class... Args>
    void On(std::string_view eventName, const std::type_identity_t<Listener<Args...>>& listener)
    {
        auto listeners = checkedListeners(eventName, listener, "添加监听错误");
        listeners.push_back(listener);
        store(eventName, std::move(listeners));
    }

    /// Takes out the last listener that equals `listener`, if any.
    template <class... Args>
    void Off(std::string_view eventName, const std::type_identity_t<Listener<Args...>>& listener)
    {
        auto listeners = checkedListeners(eventName, listener, "移除监听错误");
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found == listeners.rend())
            return;
        listeners.erase(std::next(found).base());
        store(eventName, std::move(listeners));
    }

    void OffAll();

    /// Calls the listeners that the name has now, oldest first; a listener's failure is logged and the rest still run.
    /// Each argument must be of its parameter's type, with no conversion, except that any text is a `std::string`, a
    /// pointer or `Ref` serves as one to a base class, and anything serves as an `AnyValue`.
    template <class... Args>
    void Emit(std::string_view eventName, Args... parameters)
    {
        if constexpr ((IsBorrowedText<Args> || ...)) {
            Emit(eventName, owned(std::move(parameters))...);
        } else {
            const std::array<EventArgument, sizeof...(Args)> arguments{{{&EventParameterOf<Args>, &parameters}...}};
            emit(eventName, arguments, typeid(Listener<Args...>));
        }
    }

private:
    friend class RunState<EventCenter>;
    using Channel = std::unique_ptr<const EventChannel>;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };

    template <class T>
    static constexpr bool IsBorrowedText = std::same_as<T, const char*> || std::same_as<T, std::string_view>;

    EventCenter() = default;

    template <class T>
    static auto owned(T value)
    {
        if constexpr (IsBorrowedText<T>)
            return ToText(value);
        else
            return value;
    }

    template <class... Args>
    auto checkedListeners(std::string_view eventName, const Listener<Args...>& listener, const char* operation) const
    {
        const auto* channel = static_cast<const EventChannelOf<Args...>*>(
            checkedChannel(eventName, static_cast<bool>(listener), typeid(listener), operation));
        return channel ? channel->Entries() : std::vector<Listener<Args...>>();
    }

    template <class... Args>
    void store(std::string_view eventName, std::vector<Listener<Args...>> listeners)
    {
        replace(eventName, listeners.empty()
                               ? nullptr
                               : std::make_unique<EventChannelOf<Args...>>(eventName, std::move(listeners)));
    }

    const EventChannel* find(std::string_view eventName) const;
    const EventChannel* checkedChannel(std::string_view eventName, bool hasListener, const std::type_info& listenerType,
                                       const char* operation) const;
    void replace(std::string_view eventName, Channel channel);
    void retire(Channel channel);
    void emit(std::string_view eventName, std::span<const EventArgument> arguments, const std::type_info& listenerType);

    std::unordered_map<std::string, Channel, NameHash, std::equal_to<>> mEventDic;
    /// Channels that were replaced during an emit, which may still be walking them.
    std::vector<Channel> _retired;
    int _emitDepth = 0;
};

} // namespace Veltra::Core
