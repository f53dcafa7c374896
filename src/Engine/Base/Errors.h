#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Veltra {

/// The base of every error that Veltra throws. It may carry the error that caused it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner))
    {}

    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

struct ArgumentError : Error {
    using Error::Error;
};

struct OutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

/// Text or bytes that do not have the form they should.
struct FormatError : Error {
    using Error::Error;
};

struct IoError : Error {
    using Error::Error;
};

/// The use of an empty `Delegate`, or of a `Ref` that is none or destroyed.
struct NullReferenceError : Error {
    using Error::Error;
};

/// Ends a task that is no longer wanted. A forgotten task that ends this way logs nothing.
struct CancelledError : Error {
    explicit CancelledError(const std::string& message = "The operation was cancelled.") : Error(message) {}
};

/// The error's message alone; empty for no error.
std::string ErrorMessage(const std::exception_ptr& error);

/// The error's full text, "Kind: message", followed by " ---> " and the full text of its cause.
std::string ErrorText(const std::exception_ptr& error);
std::string ErrorText(const std::exception& error);

bool IsCancellation(const std::exception_ptr& error);

} // namespace Veltra
