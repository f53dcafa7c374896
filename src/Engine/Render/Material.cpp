/*
 * Keeps every uniform value as a four-component vector in one map by name, so the float and colour
 * accessors only convert on their way to the vector ones.
 */
#include "Engine/Render/Material.h"

#include "Engine/Base/RunState.h"

namespace Veltra {
namespace {

struct DefaultMaterial {
    DefaultMaterial() { Value->SetName("Default"); }

    std::shared_ptr<Material> Value = std::make_shared<Material>();
};

RunState<DefaultMaterial> defaultMaterial;

} // namespace

Material::Material(std::shared_ptr<Shader> shader) : _shader(shader ? std::move(shader) : Shader::Default()) {}

const std::shared_ptr<Material>& Material::Default()
{
    return defaultMaterial->Value;
}

// Reads the first component whatever setter wrote it, so a colour of that name gives its red.
float Material::GetFloat(std::string_view name) const
{
    return GetVector(name).x;
}

Vector4 Material::GetVector(std::string_view name) const
{
    const auto found = _properties.find(name);
    return found == _properties.end() ? Vector4() : found->second;
}

Color Material::GetColor(std::string_view name) const
{
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetFloat(std::string_view name, float value)
{
    SetVector(name, {value, 0, 0, 0});
}

void Material::SetVector(std::string_view name, Vector4 value)
{
    // Looks the name up as a view, which the map's transparent comparison allows, so that only a
    // new name costs a string.
    if (const auto found = _properties.find(name); found != _properties.end())
        found->second = value;
    else
        _properties.emplace(name, value);
}

void Material::SetColor(std::string_view name, Color value)
{
    SetVector(name, {value.r, value.g, value.b, value.a});
}

} // namespace Veltra
