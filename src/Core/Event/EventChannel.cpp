/*
 * Decides whether an emitted argument fits a listener's parameter, and logs a listener's exception
 * with the event and the function that failed.
 */
#include "Core/Event/EventChannel.h"

#include "Engine/Base/Log.h"

namespace Veltra::Core {

bool EventParameter::Accepts(const EventParameter& emitted) const
{
    if (Type == emitted.Type || Type == typeid(AnyValue))
        return true;
    // A parameter that points to const takes both kinds of argument; one to non-const refuses a
    // const target.
    return Family && emitted.Family && *Family == *emitted.Family && (IsTargetConst || !emitted.IsTargetConst) &&
           DerivesFrom(*emitted.Target, *Target);
}

void EventChannel::logFailure(const std::string& targetName, const std::string& functionName) const
{
    // Must run inside a catch handler, where the current exception is set.
    Log::Error(Format("[EventCenter] 事件 '{0}' 的订阅者 '{1}.{2}' 执行时发生异常：\n{3}", _name, targetName,
                      functionName, std::current_exception()));
}

} // namespace Veltra::Core
