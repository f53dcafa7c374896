#pragma once

#include "Engine/Render/Sprite.h"

#include <map>
#include <string>
#include <string_view>

namespace Veltra {

/// Sprites found by name. Those cut from one sheet share its texture, and so draw in one batch.
/// Loads from an ".atlas.json" file, which content/README.md describes.
class SpriteAtlas : public Asset {
public:
    /// Replaces a sprite of the same name.
    void Add(std::string name, std::shared_ptr<Sprite> sprite);

    /// None when the atlas has no such sprite.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
};

} // namespace Veltra
