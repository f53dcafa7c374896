#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Veltra {

using NativeArgument = std::variant<std::string, bool, int32_t>;
using NativeArguments = std::vector<NativeArgument>;

/// Code of the phone package that the game calls by method name: a plug-in class or the app's activity.
class NativePlugin {
public:
    virtual ~NativePlugin() = default;

    /// Runs on the main thread and returns at once; answers go through `Native::SendMessage`. Throws when the method
    /// does not exist or fails.
    virtual void Call(const std::string& method, const NativeArguments& arguments) = 0;
};

/// A component that native code can answer.
class INativeMessageReceiver {
public:
    /// Returns false when `method` is none of this component's.
    virtual bool OnNativeMessage(const std::string& method, const std::string& text) = 0;

protected:
    ~INativeMessageReceiver() = default;
};

/// The road to and from the phone package's own code. A desktop build starts with nothing registered, and what is
/// registered is dropped at shutdown. Main thread only, except `SendMessage`.
namespace Native {

/// Replaces the plug-in of that class name; null removes it.
void RegisterPlugin(const std::string& className, std::shared_ptr<NativePlugin> plugin);
bool HasPlugin(const std::string& className);
/// Throws `InvalidOperationError` when no such plug-in is registered, and whatever the plug-in throws.
void CallPlugin(const std::string& className, const std::string& method, const NativeArguments& arguments = {});

/// Replaces the app's current activity; null removes it.
void RegisterActivity(std::shared_ptr<NativePlugin> activity);
bool HasActivity();
/// Throws `InvalidOperationError` when there is no activity, and whatever the activity throws.
void CallActivity(const std::string& method, const NativeArguments& arguments = {});

/// Hands `text` to the `INativeMessageReceiver` components of the active scene object named `objectName`. Callable
/// from any thread; messages arrive in order on the main thread, in the next frame. One that nobody takes is logged,
/// without its text.
void SendMessage(std::string objectName, std::string method, std::string text);

} // namespace Native

} // namespace Veltra
