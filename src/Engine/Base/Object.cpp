#include "Engine/Base/Object.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/TypeName.h"

#include <atomic>

namespace Veltra {
namespace {

std::atomic<int32_t> lastInstanceId = 0;
std::atomic<int64_t> liveCount = 0;

} // namespace

Object::Object() : _instanceId(++lastInstanceId)
{
    ++liveCount;
}

Object::~Object()
{
    --liveCount;
}

int64_t Object::LiveCount()
{
    return liveCount;
}

void Detail::ThrowDeadRef(const std::type_info& pointerType, bool isNone)
{
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw NullReferenceError(isNone ? "The reference to a " + name + " is none."
                                    : "The " + name + " has been destroyed, but is still being used.");
}

} // namespace Veltra
