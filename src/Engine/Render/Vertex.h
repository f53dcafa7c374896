#pragma once

#include "Engine/Render/Color32.h"

namespace Veltra {

/// One corner of a triangle, with every channel that a shader can read.
struct Vertex {
    Vector3 Position;
    Vector3 Normal{0.0f, 0.0f, -1.0f};
    Vector4 Tangent{1.0f, 0.0f, 0.0f, -1.0f};
    /// Multiplies the texture. Its alpha is straight, not premultiplied.
    Color32 Color{255, 255, 255, 255};
    /// x and y address the main texture: (0, 0) is its bottom-left corner and (1, 1) its top-right.
    Vector4 Uv0;
    Vector4 Uv1;
    Vector4 Uv2;
    Vector4 Uv3;
};

/// The channels beyond position, colour and `Uv0`. One that a canvas does not ask for reaches shaders as zero.
enum class VertexChannels : uint8_t { None = 0, Uv1 = 1, Uv2 = 2, Uv3 = 4, Normal = 8, Tangent = 16, All = 31 };

constexpr VertexChannels operator|(VertexChannels a, VertexChannels b)
{
    return static_cast<VertexChannels>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// Whether `set` holds all of `wanted`.
constexpr bool HasChannels(VertexChannels set, VertexChannels wanted)
{
    return (set | wanted) == set;
}

} // namespace Veltra
