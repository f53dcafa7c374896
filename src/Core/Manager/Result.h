#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Veltra::Core {

template <class T = void>
struct Result;

/// The outcome of an operation whose failure has outside causes: success, or a code and a message.
/// By convention the client's own codes are negative and a server's positive. Test `IsOk`, not the
/// code: a failure may carry 0, as a default-constructed result does.
template <>
struct Result<void> {
    bool IsOk = false;
    int64_t Code = 0;
    std::string Msg;

    static Result Ok() { return {true, 0, {}}; }
    static Result Fail(int64_t code, std::string msg) { return {false, code, std::move(msg)}; }

    template <class T>
    static Result<T> Ok(T value)
    {
        return Result<T>::Ok(std::move(value));
    }
};

/// As `Result<>`, with the value that a success produced. A failure holds `T`'s default.
template <class T>
struct Result {
    bool IsOk = false;
    int64_t Code = 0;
    std::string Msg;
    T Value{};

    static Result Ok(T value) { return {true, 0, {}, std::move(value)}; }
    static Result Fail(int64_t code, std::string msg) { return {false, code, std::move(msg), T{}}; }
};

} // namespace Veltra::Core
