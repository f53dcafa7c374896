#include "Core/Extension/ImageCombiner.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"

namespace Veltra::Core {
namespace {

/// A length that no integer holds, NaN included, becomes one that is refused as a side.
int32_t toPixels(float length)
{
    return std::abs(length) < 1e9f ? static_cast<int32_t>(length) : 0;
}

bool checkSize(int32_t width, int32_t height)
{
    const bool isUsable = std::min(width, height) >= 1 && std::max(width, height) <= Texture::MaxSide;
    if (!isUsable)
        Log::Error(Format("[ImageCombiner] 无效的图片尺寸: {0}x{1}", width, height));
    return isUsable;
}

/// Here pixel x lies at u = x / width, where `Texture::Sample` has its left edge.
Color sample(const Texture& picture, float u, float v)
{
    return picture.Sample(u + 0.5f / picture.Size().x, v + 0.5f / picture.Size().y);
}

Color placedPixel(const Texture& foreground, const Rect& area, int32_t x, int32_t y)
{
    const float u = (static_cast<float>(x) - area.x) / area.width;
    const float v = (static_cast<float>(y) - area.y) / area.height;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1 ? sample(foreground, u, v) : Color::Clear();
}

Color over(const Color& top, const Color& below)
{
    if (top.a <= 0)
        return below;
    const float showing = below.a * (1 - top.a);
    const float alpha = top.a + showing;
    return ((top * top.a + below * showing) * (1 / alpha)).WithAlpha(alpha);
}

} // namespace

ImageCombiner::Picture ImageCombiner::Combine(const Picture& foreground, const Picture& background,
                                              const Rect& frontRect, const Rect& backRect)
{
    if (!foreground || !background) {
        Log::Error("[ImageCombiner] foreground 或 background 为空");
        return nullptr;
    }
    const Picture front = Resize(foreground, toPixels(frontRect.width), toPixels(frontRect.height));
    const Picture combined = Resize(background, toPixels(backRect.width), toPixels(backRect.height));
    if (!front || !combined)
        return nullptr;

    for (int32_t y = 0; y < combined->Height(); ++y)
        for (int32_t x = 0; x < combined->Width(); ++x)
            combined->SetPixel(x, y, over(combined->GetPixel(x, y), placedPixel(*front, frontRect, x, y)));
    return combined;
}

ImageCombiner::Picture ImageCombiner::CombineFromSprite(const std::shared_ptr<Sprite>& foregroundSprite,
                                                        const Picture& background, const Rect& frontRect,
                                                        const Rect& backRect)
{
    const Picture foreground = ExtractFromSprite(foregroundSprite);
    return foreground ? Combine(foreground, background, frontRect, backRect) : nullptr;
}

ImageCombiner::Picture ImageCombiner::Resize(const Picture& source, int32_t targetWidth, int32_t targetHeight)
{
    if (!source) {
        Log::Error("[ImageCombiner] 缩放源纹理为空");
        return nullptr;
    }
    if (!checkSize(targetWidth, targetHeight))
        return nullptr;

    const auto resized = std::make_shared<Texture>(targetWidth, targetHeight);
    const Vector2 size = resized->Size();
    for (int32_t y = 0; y < targetHeight; ++y)
        for (int32_t x = 0; x < targetWidth; ++x)
            resized->SetPixel(x, y, sample(*source, static_cast<float>(x) / size.x, static_cast<float>(y) / size.y));
    return resized;
}

ImageCombiner::Picture ImageCombiner::ExtractFromSprite(const std::shared_ptr<Sprite>& sprite)
{
    if (!sprite) {
        Log::Error("[ImageCombiner] 传入的 Sprite 为空");
        return nullptr;
    }
    const Rect& area = sprite->GetRect();
    const int32_t width = toPixels(area.width);
    const int32_t height = toPixels(area.height);
    return checkSize(width, height) ? sprite->GetTexture()->Crop(toPixels(area.x), toPixels(area.y), width, height)
                                    : nullptr;
}

} // namespace Veltra::Core
