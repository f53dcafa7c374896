#pragma once

#include "Engine/Render/Texture.h"

#include <map>

namespace Veltra {

/// The device's copies of textures, each uploaded when it is first drawn and again after it has changed.
class GlTextures {
public:
    GlTextures();

    /// Makes `texture`, or plain white for none, what the next draw samples.
    void Bind(const std::shared_ptr<Texture>& texture);

    /// Frees the copies of textures that no longer exist.
    void DropUnused();

private:
    struct Copy {
        uint32_t Name = 0;
        uint64_t Revision = 0;
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
    std::shared_ptr<Texture> _white;
};

} // namespace Veltra
