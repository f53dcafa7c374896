#include "Core/Extension/VeltraExtension.h"

#include "Core/Logger/VLogger.h"
#include "Core/Pool/PoolSystem.h"

namespace Veltra::Core::VeltraExtension {

void ObjectPushPool(const AnyValue& object)
{
    if (!object.IsNone())
        PoolSystem::Return(std::make_shared<AnyValue>(object));
}

void SceneObjectPushPool(const Ref<SceneObject>& object)
{
    if (IsNull(object))
        VLOG_ERROR("将空物体放入对象池");
    else
        PoolSystem::Return(object);
}

void SceneObjectPushPool(const Ref<Component>& component)
{
    if (component.IsNone())
        SceneObjectPushPool(Ref<SceneObject>());
    else if (component)
        SceneObjectPushPool(component->Owner());
}

} // namespace Veltra::Core::VeltraExtension
