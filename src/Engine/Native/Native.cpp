#include "Engine/Native/Native.h"

#include "Engine/Async/Threads.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/RunState.h"
#include "Engine/Scene/Scene.h"

#include <map>

namespace Veltra::Native {
namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<NativePlugin>> Plugins;
    std::shared_ptr<NativePlugin> Activity;
};

RunState<Registry> registry;

void deliver(const std::string& objectName, const std::string& method, const std::string& text)
{
    bool isTaken = false;
    if (const Ref<SceneObject> object = Scene::Find(objectName))
        for (INativeMessageReceiver* receiver : object->GetComponents<INativeMessageReceiver>())
            isTaken |= receiver->OnNativeMessage(method, text);
    if (!isTaken)
        Log::Warning(
            Format("[Native] Nobody takes the message {0} to {1}", OutsideText(method), OutsideText(objectName)));
}

} // namespace

void RegisterPlugin(const std::string& className, std::shared_ptr<NativePlugin> plugin)
{
    if (plugin)
        registry->Plugins[className] = std::move(plugin);
    else
        registry->Plugins.erase(className);
}

bool HasPlugin(const std::string& className)
{
    return registry->Plugins.contains(className);
}

void CallPlugin(const std::string& className, const std::string& method, const NativeArguments& arguments)
{
    if (!HasPlugin(className))
        throw InvalidOperationError("This build has no plug-in " + className);
    const std::shared_ptr<NativePlugin> pinned = registry->Plugins[className];
    pinned->Call(method, arguments);
}

void RegisterActivity(std::shared_ptr<NativePlugin> activity)
{
    registry->Activity = std::move(activity);
}

bool HasActivity()
{
    return registry->Activity != nullptr;
}

void CallActivity(const std::string& method, const NativeArguments& arguments)
{
    const std::shared_ptr<NativePlugin> pinned = registry->Activity;
    if (!pinned)
        throw InvalidOperationError("This build has no activity");
    pinned->Call(method, arguments);
}

void SendMessage(std::string objectName, std::string method, std::string text)
{
    PostToMainThread([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        deliver(objectName, method, text);
    });
}

} // namespace Veltra::Native
