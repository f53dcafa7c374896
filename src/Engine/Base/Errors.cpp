#include "Engine/Base/Errors.h"

#include "Engine/Base/TypeName.h"

namespace Veltra {
namespace {

template <class Result, class Read>
Result inspect(const std::exception_ptr& error, Read read, Result forUnknownKinds)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return read(known);
    } catch (...) {
        return forUnknownKinds;
    }
}

} // namespace

std::string ErrorMessage(const std::exception_ptr& error)
{
    return inspect<std::string>(error, [](const std::exception& e) { return e.what(); }, "Unknown error");
}

std::string ErrorText(const std::exception_ptr& error)
{
    return inspect<std::string>(error, [](const std::exception& e) { return ErrorText(e); }, "Unknown error");
}

std::string ErrorText(const std::exception& error)
{
    std::string text = TypeName(typeid(error)) + ": " + error.what();
    if (const auto* ours = dynamic_cast<const Error*>(&error); ours && ours->Inner())
        text += " ---> " + ErrorText(ours->Inner());
    return text;
}

bool IsCancellation(const std::exception_ptr& error)
{
    const auto isCancelled = [](const std::exception& e) { return dynamic_cast<const CancelledError*>(&e) != nullptr; };
    return inspect(error, isCancelled, false);
}

} // namespace Veltra
