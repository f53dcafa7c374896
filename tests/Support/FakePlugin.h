#pragma once

#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"
#include "Engine/Native/Native.h"

namespace Veltra {

/// A plug-in or activity that notes its calls and answers nothing; the test answers with `Native::SendMessage`.
struct FakePlugin : NativePlugin {
    /// Each like "pay(order, True, AlipayBridge)".
    std::vector<std::string> Calls;
    /// A call of this method is noted and then throws "no such method".
    std::string MissingMethod;

    void Call(const std::string& method, const NativeArguments& arguments) override
    {
        std::vector<std::string> texts;
        for (const NativeArgument& argument : arguments)
            texts.push_back(std::visit([](const auto& value) { return ToText(value); }, argument));
        Calls.push_back(method + "(" + Strings::Join(texts, ", ") + ")");
        if (method == MissingMethod)
            throw InvalidOperationError("no such method");
    }
};

} // namespace Veltra
