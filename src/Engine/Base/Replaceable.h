#pragma once

#include "Engine/Base/RunState.h"

#include <memory>

namespace Veltra {

/// As a static object, holds the one `Service` of a run: a `Default`, made on first use, unless another was set.
template <class Service, class Default = Service>
class Replaceable {
public:
    Service& Get()
    {
        if (!*_service)
            *_service = std::make_shared<Default>();
        return **_service;
    }

    /// Null brings back a fresh default.
    void Set(std::shared_ptr<Service> service) { *_service = std::move(service); }

private:
    RunState<std::shared_ptr<Service>> _service;
};

} // namespace Veltra
