/*
 * Sends messages to scene objects from a second thread and checks that they wait for the next
 * frame, then reach the listener on the main thread in the order sent. Calls to a missing plugin
 * or activity must throw instead.
 */
#include "Engine/Native/Native.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace Veltra {
namespace {

struct Listener : Component, INativeMessageReceiver {
    std::vector<std::string> Heard;
    std::thread::id Thread;

    bool OnNativeMessage(const std::string& method, const std::string& text) override
    {
        // False means the message was not taken, which leads to the warning counted below.
        if (method != "onAnswer")
            return false;
        Heard.push_back(text);
        Thread = std::this_thread::get_id();
        return true;
    }
};

using NativeThreads = EngineTest;

TEST_F(NativeThreads, MessagesArriveInOrderOnTheMainThreadAndStrayOnesAreNotQuoted)
{
    const Ref<Listener> listener = SceneObject::Create("Bridge")->AddComponent<Listener>();
    std::thread([] {
        Native::SendMessage("Bridge", "onAnswer", "1");
        Native::SendMessage("Bridge", "onOther", "secret");
        Native::SendMessage("Nobody", "onAnswer", "secret");
        Native::SendMessage("Bridge", "onAnswer", "2");
    }).join();
    // The join guarantees that the four sends are over, yet nothing is delivered before a frame
    // runs.
    EXPECT_TRUE(listener->Heard.empty());

    Step();
    EXPECT_THAT(listener->Heard, testing::ElementsAre("1", "2"));
    EXPECT_EQ(listener->Thread, std::this_thread::get_id());
    // One stray has an object but no taker for "onOther", the other has no object at all.
    EXPECT_EQ(Logged("Nobody takes", LogLevel::Warning), 2);
    EXPECT_EQ(Logged("secret"), 0);
}

TEST_F(NativeThreads, ACallToNothingThrows)
{
    EXPECT_THROW(Native::CallPlugin("com.example.Missing", "pay"), InvalidOperationError);
    EXPECT_THROW(Native::CallActivity("SignIn"), InvalidOperationError);
}

} // namespace
} // namespace Veltra
