#pragma once

#include <cstdint>

/// The values of `SceneObject::Layer` that have a meaning. Cameras choose by layer which renderers they draw.
namespace Veltra::ObjectLayer {

inline constexpr int32_t Default = 0;
inline constexpr int32_t UI = 1;

} // namespace Veltra::ObjectLayer
