/*
 * Keeps one channel of listeners per event name and replaces the whole channel whenever its
 * listeners change. On and Off copy the present list by way of checkedChannel, which enforces the
 * types, and hand the changed one to replace. emit lets the channel call its listeners, which may
 * themselves change the bus, so retire keeps channels replaced meanwhile until no emit is running.
 */
#include "Core/Event/EventCenter.h"

#include <cstring>

namespace Veltra::Core {
namespace {

RunState<EventCenter> instance;

// Counts an emit for as long as it lives, so the depth is right again even after an exception.
struct Nested {
    int& Depth;

    explicit Nested(int& depth) : Depth(++depth) {}
    ~Nested() { --Depth; }
};

} // namespace

// Hashing is much of what an emit costs. Names come from the game's own code, so a plain one, a word at a time, will
// do.
size_t EventCenter::NameHash::operator()(std::string_view name) const
{
    constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15;
    uint64_t hash = name.size();
    uint64_t word = 0;
    // The length goes in front of the characters, so "ab" gives 0x026162, and up to seven
    // characters fit behind it.
    if (name.size() < sizeof word) {
        for (const char c : name)
            hash = hash << 8 | static_cast<unsigned char>(c);
        return hash;
    }
    for (size_t at = 0; at < name.size(); at += sizeof word) {
        // The last word may overlap the one before, which avoids reading past the end: 11 bytes
        // are read as 0 to 7 and 3 to 10.
        std::memcpy(&word, name.data() + std::min(at, name.size() - sizeof word), sizeof word);
        hash = (hash ^ word) * Multiplier;
    }
    return hash;
}

EventCenter& EventCenter::I()
{
    return *instance;
}

void EventCenter::OffAll()
{
    // The map is emptied first, because a closure that dies with its channel may call the bus.
    for (auto& [name, channel] : std::exchange(mEventDic, {}))
        retire(std::move(channel));
}

const EventChannel* EventCenter::find(std::string_view eventName) const
{
    const auto found = mEventDic.find(eventName);
    return found == mEventDic.end() ? nullptr : found->second.get();
}

const EventChannel* EventCenter::checkedChannel(std::string_view eventName, bool hasListener,
                                                const std::type_info& listenerType, const char* operation) const
{
    if (!hasListener)
        throw EventCenterException(Format("[{0}]：监听不能为空。", operation));
    const EventChannel* channel = find(eventName);
    // checkedListeners casts the result to its own channel type, which is valid only because the
    // types match exactly.
    if (channel && channel->ListenerType() != listenerType)
        throw EventCenterException(Format("[{0}]：类型不匹配，\n事件名：{1},事件类型：{2},监听类型：{3}", operation,
                                          eventName, FullTypeName(channel->ListenerType()),
                                          FullTypeName(listenerType)));
    return channel;
}

void EventCenter::replace(std::string_view eventName, Channel channel)
{
    const std::string name(eventName);
    const bool isLastRemoved = !channel;
    Channel old = std::exchange(mEventDic[name], std::move(channel));
    if (isLastRemoved)
        mEventDic.erase(name);
    // Comes last, when the map is already in its final state, since this may destroy closures.
    retire(std::move(old));
}

void EventCenter::retire(Channel channel)
{
    // Outside an emit the channel is not kept and dies with the parameter.
    if (_emitDepth > 0)
        _retired.push_back(std::move(channel));
}

void EventCenter::emit(std::string_view eventName, std::span<const EventArgument> arguments,
                       const std::type_info& listenerType)
{
    const EventChannel* channel = find(eventName);
    if (!channel)
        return;
    if (const Nested nested(_emitDepth); !channel->TryEmit(arguments))
        throw EventCenterException(Format("[触发事件错误]，类型不匹配,\n事件名{0},事件类型:{1},监听类型：{2}",
                                          eventName, FullTypeName(channel->ListenerType()),
                                          FullTypeName(listenerType)));
    // Moved out first: what a listener's closure holds may use the bus as it dies.
    if (_emitDepth == 0 && !_retired.empty())
        std::exchange(_retired, {});
}

} // namespace Veltra::Core
