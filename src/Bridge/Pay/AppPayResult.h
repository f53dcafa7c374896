#pragma once

#include <string>

namespace Veltra::Bridge {

/// How a payment ended.
struct AppPayResult {
    bool Succ = false;
    /// The provider's result code, or one of the bridge's own.
    std::string Code;
    std::string Err;
    /// The plug-in's answer as it came; empty when the bridge itself gave the result.
    std::string Raw;

    static AppPayResult Success(std::string code, std::string raw)
    {
        return {true, std::move(code), "", std::move(raw)};
    }

    static AppPayResult Fail(std::string code, std::string err, std::string raw = "")
    {
        return {false, std::move(code), std::move(err), std::move(raw)};
    }

    bool operator==(const AppPayResult&) const = default;
};

/// What the older bridges answer.
using AndroidAppPayResult = AppPayResult;

} // namespace Veltra::Bridge
