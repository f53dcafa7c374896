#pragma once

#include "Engine/Base/Fields.h"
#include "Engine/Base/Math.h"

#include <cstdint>

namespace Veltra {

/// A colour of four 8-bit channels, with straight alpha. Converts to and from `Color` by itself.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}

    /// Clamps each channel to 0..1 and rounds it to the nearest step, halves to even.
    Color32(const Color& color) : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a)) {}

    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

    VELTRA_FIELDS(Color32, (), r, g, b, a)

private:
    static uint8_t toByte(float channel) { return static_cast<uint8_t>(std::nearbyint(Clamp01(channel) * 255)); }
};

} // namespace Veltra
