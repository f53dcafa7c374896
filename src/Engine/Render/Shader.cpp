#include "Engine/Render/Shader.h"

#include "Engine/Base/RunState.h"
#include "Engine/Content/Resources.h"

namespace Veltra {
namespace {

// The bias keeps art that is shown at about half its size as sharp as the screen allows.
constexpr const char* DefaultSource = "void main() { fragColor = texture(_MainTex, vUv0.xy, -0.6) * vColor; }";

struct DefaultShader {
    DefaultShader() { Value->SetName("Default"); }

    std::shared_ptr<Shader> Value = std::make_shared<Shader>(DefaultSource);
};

RunState<DefaultShader> defaultShader;

} // namespace

Shader::Shader(std::string source) : _source(std::move(source)) {}

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    return Resources::Load<Shader>("Shaders/" + std::string(name));
}

const std::shared_ptr<Shader>& Shader::Default()
{
    return defaultShader->Value;
}

} // namespace Veltra
