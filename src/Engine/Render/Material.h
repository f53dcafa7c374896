#pragma once

#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

#include <map>

namespace Veltra {

/// A shader with values for its uniforms. Changes show at the next draw, on everything that shares the material; a copy
/// is independent. Loads from a ".material.json" file, which content/README.md describes.
class Material : public Asset {
public:
    /// No shader means the default one.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);

    /// What draws everything that has no material of its own.
    static const std::shared_ptr<Material>& Default();

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }

    /// Drawn when the graphic or renderer brings no texture of its own.
    const std::shared_ptr<Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { _mainTexture = std::move(texture); }

    /// A property that was never set reads as zero. Colours reach the shader as given, with straight alpha.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value);

private:
    std::shared_ptr<Shader> _shader;
    std::shared_ptr<Texture> _mainTexture;
    std::map<std::string, Vector4, std::less<>> _properties;
};

} // namespace Veltra
