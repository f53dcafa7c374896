#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Base/OrderedMap.h"

#include <memory>
#include <string>

namespace Veltra::Core {

class WindowBehaviour;

/// Who caused a cover, a present or a close, and what they have to say.
struct WindowContext {
    /// May be none.
    std::shared_ptr<WindowBehaviour> SourceWindow;
    OrderedMap<std::string, AnyValue> CtxData;

    /// `T`'s default when there is no value. Throws `InvalidCastError` for a value of another type.
    template <class T>
    T GetKey(const std::string& key) const
    {
        const AnyValue* value = CtxData.Find(key);
        return value && !value->IsNone() ? value->Get<T>() : T();
    }
};

} // namespace Veltra::Core
