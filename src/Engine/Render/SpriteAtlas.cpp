/*
 * Looks sprites up in an ordered map whose transparent comparison lets a `string_view` search
 * without building a string.
 */
#include "Engine/Render/SpriteAtlas.h"

namespace Veltra {

void SpriteAtlas::Add(std::string name, std::shared_ptr<Sprite> sprite)
{
    _sprites.insert_or_assign(std::move(name), std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

} // namespace Veltra
