/*
 * Keeps an OpenGL copy of each engine texture that gets bound and refreshes it on demand. Bind
 * finds or creates the copy, binds it, and uploads the pixels when the copy is new or its revision
 * differs. The upload helpers act on whatever is bound, so binding comes first. DropUnused deletes
 * the copies whose engine texture has expired.
 */
#include "Engine/Render/Device/GlTextures.h"

#include <GLES3/gl3.h>

namespace Veltra {
namespace {

/// Filtering straight alpha would mix the colour of invisible pixels into edges, as a dark fringe.
std::vector<uint8_t> premultiplied(std::span<const uint8_t> rgba)
{
    std::vector<uint8_t> result(rgba.begin(), rgba.end());
    for (uint8_t *pixel = result.data(), *end = pixel + result.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255)
            continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 =
        // 100, and at alpha 0 it becomes 0.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return result;
}

void uploadPicture(const Texture& texture)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied(texture.Bytes()).data());
    // Smaller levels would bleed between the sprites of a sheet, and little is shown at under an eighth of its size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void uploadAlpha(const Texture& texture)
{
    // Rows of one byte per pixel have no padding, while OpenGL by default expects each to start at
    // a multiple of 4, which would skew a picture 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Bytes().data());
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    // No smaller levels are made here, and the default filter needs them, so the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void upload(const Texture& texture)
{
    if (texture.Format() == PixelFormat::Rgba)
        uploadPicture(texture);
    else
        uploadAlpha(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

GlTextures::GlTextures() : _white(std::make_shared<Texture>(1, 1))
{
    _white->SetPixel(0, 0, Color::White());
}

void GlTextures::Bind(const std::shared_ptr<Texture>& texture)
{
    const std::shared_ptr<Texture>& shown = texture ? texture : _white;
    const auto [entry, isNew] = _copies.try_emplace(shown);
    Copy& copy = entry->second;
    if (isNew)
        glGenTextures(1, &copy.Name);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    // A new copy starts at revision 0, which the texture may have too, so newness is tested on its
    // own.
    if (isNew || copy.Revision != shown->Revision()) {
        upload(*shown);
        copy.Revision = shown->Revision();
    }
}

void GlTextures::DropUnused()
{
    std::erase_if(_copies, [](const auto& entry) {
        if (!entry.first.expired())
            return false;
        glDeleteTextures(1, &entry.second.Name);
        return true;
    });
}

} // namespace Veltra
