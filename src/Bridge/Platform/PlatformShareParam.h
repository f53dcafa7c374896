#pragma once

#include <cstdint>
#include <string>

namespace Veltra::Bridge {

/// What a share to a chat or the timeline shows.
struct PlatformShareParam {
    int32_t ID = 0;
    std::string Path;
    std::string Title;
    std::string ImageURL;
    std::string TemplateId;
};

} // namespace Veltra::Bridge
