#pragma once

#include "Engine/Content/Asset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Veltra {

/// The fragment stage of a draw, in GLSL ES 3.00 without the version line. Loads from a ".shader" file.
///
/// The engine declares these ahead of the source:
///
///     in vec4 vColor;               // the vertex colour, with tint and group alpha; premultiplied
///     in vec4 vUv0, vUv1, vUv2, vUv3, vTangent;
///     in vec3 vNormal;
///     in float vOpacity;            // the alpha of tint and groups alone, for colours carried in other channels
///     in float vPixelsPerUnit;      // the screen pixels that one unit of the mesh covers
///     uniform sampler2D _MainTex;   // premultiplied; an alpha texture reads the same in all four channels
///     out vec4 fragColor;           // premultiplied, so a colour with alpha 0 adds light
///
/// Any further `float` or `vec4` uniform takes the material's property of that name, or zero. A shader is compiled when
/// it is first drawn; one that does not compile logs an error and draws as the default shader.
class Shader : public Asset {
public:
    explicit Shader(std::string source);

    /// The resource "Shaders/" + `name`, or none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// Draws the texture multiplied by the vertex colour.
    static const std::shared_ptr<Shader>& Default();

    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

} // namespace Veltra
