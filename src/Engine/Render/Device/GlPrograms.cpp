/*
 * Compiles shaders into GL programs, caches them and sets their uniforms. `Use` looks up the
 * program by the material's shader, has `build` make it on first need, and then makes it current.
 * Each program joins the fixed `VertexStage` to the shader's own fragment source, so
 * `DeclareVertexLayout` serves them all. The calls need the GL context to be current on the
 * calling thread.
 */
#include "Engine/Render/Device/GlPrograms.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/DrawList.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Veltra {
namespace {

// The locations must match the order of the table in `DeclareVertexLayout`. Positions arrive in
// pixels and are scaled to -1..1: on a screen 800 wide, x = 400 becomes 0 and x = 800 becomes 1.
// `#version` has to open the text, so nothing may come before it.
constexpr const char* VertexStage = R"(#version 300 es
uniform vec2 uScreenSize;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in float aOpacity;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv0;
layout(location = 4) in vec4 aUv1;
layout(location = 5) in vec4 aUv2;
layout(location = 6) in vec4 aUv3;
layout(location = 7) in vec4 aTangent;
layout(location = 8) in vec3 aNormal;
layout(location = 9) in float aPixelsPerUnit;
out vec4 vColor, vUv0, vUv1, vUv2, vUv3, vTangent;
out vec3 vNormal;
out float vOpacity, vPixelsPerUnit;

void main()
{
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vOpacity = aOpacity;
    vColor = aColor;
    vUv0 = aUv0;
    vUv1 = aUv1;
    vUv2 = aUv2;
    vUv3 = aUv3;
    vTangent = aTangent;
    vNormal = aNormal;
    vPixelsPerUnit = aPixelsPerUnit;
}
)";

constexpr const char* FragmentPreamble = R"(#version 300 es
precision highp float;
in vec4 vColor, vUv0, vUv1, vUv2, vUv3, vTangent;
in vec3 vNormal;
in float vOpacity, vPixelsPerUnit;
uniform sampler2D _MainTex;
out vec4 fragColor;
#line 1
)";

/// Returns the compiler's complaints, which are empty when the stage compiled.
std::string attachStage(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);

    GLint isCompiled = GL_FALSE;
    char complaints[1024] = "";
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        glGetShaderInfoLog(stage, sizeof complaints, nullptr, complaints);
    glAttachShader(program, stage);
    // Only marks the stage for deletion; it lives on while attached and goes with the program.
    glDeleteShader(stage);
    return complaints;
}

/// Logs what is wrong and returns 0 when the shader cannot be used.
GLuint link(const Shader& shader)
{
    const GLuint program = glCreateProgram();
    std::string complaints = attachStage(program, GL_VERTEX_SHADER, VertexStage);
    complaints += attachStage(program, GL_FRAGMENT_SHADER, FragmentPreamble + shader.Source());
    // A stage that failed to compile makes the link fail too, so the one check below covers all
    // three steps.
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return program;

    char linkerComplaints[1024] = "";
    // The log belongs to the program and must be read before the program is deleted.
    glGetProgramInfoLog(program, sizeof linkerComplaints, nullptr, linkerComplaints);
    glDeleteProgram(program);
    Log::Error("Cannot compile the shader \"" + shader.Name() + "\": " + complaints + linkerComplaints);
    return 0;
}

} // namespace

void GlPrograms::Use(const Material& material, Vector2 screenSize)
{
    auto found = _programs.find(material.GetShader());
    // The result is stored even when `build` fell back to the default shader, so a broken shader
    // is compiled and logged once, not at each use.
    if (found == _programs.end())
        found = _programs.emplace(material.GetShader(), build(*material.GetShader())).first;
    const Program& program = found->second;

    // Must come before the uniforms, which go to the current program.
    glUseProgram(program.Name);
    glUniform2f(program.ScreenSizeLocation, screenSize.x, screenSize.y);
    // Materials with the same shader share a program, and uniforms keep their values in it.
    // Setting each one anew stops the previous material's values from showing.
    for (const Uniform& uniform : program.Uniforms) {
        const Vector4 value = material.GetVector(uniform.Name);
        if (uniform.IsVector)
            glUniform4f(uniform.Location, value.x, value.y, value.z, value.w);
        else
            glUniform1f(uniform.Location, value.x);
    }
}

void GlPrograms::DropUnused()
{
    std::erase_if(_programs, [](const auto& entry) {
        // The key does not keep its shader alive, so an expired key means that no material can ask
        // for this program again.
        if (!entry.first.expired())
            return false;
        glDeleteProgram(entry.second.Name);
        return true;
    });
}

// Needs the vertex buffer to be bound already, because each pointer call records the buffer bound
// at that moment.
void GlPrograms::DeclareVertexLayout()
{
    constexpr struct {
        GLint Floats;
        size_t Offset;
    } Attributes[] = {
        {2, offsetof(ScreenVertex, Position)}, {1, offsetof(ScreenVertex, Opacity)},
        {4, offsetof(ScreenVertex, Color)},    {4, offsetof(ScreenVertex, Uv0)},
        {4, offsetof(ScreenVertex, Uv1)},      {4, offsetof(ScreenVertex, Uv2)},
        {4, offsetof(ScreenVertex, Uv3)},      {4, offsetof(ScreenVertex, Tangent)},
        {3, offsetof(ScreenVertex, Normal)},   {1, offsetof(ScreenVertex, PixelsPerUnit)},
    };
    // The position in the table is the attribute's location, so entries cannot be reordered
    // without changing `VertexStage`.
    for (GLuint location = 0; const auto& attribute : Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Floats, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

GlPrograms::Program GlPrograms::build(const Shader& shader)
{
    Program program{.Name = link(shader)};
    // A shader that fails gets its own copy of the default program. If that fails as well, the
    // exception leaves before `Use` has stored anything.
    if (program.Name == 0)
        program.Name = link(*Shader::Default());
    if (program.Name == 0)
        throw Error("The graphics driver cannot compile the default shader.");
    program.ScreenSizeLocation = glGetUniformLocation(program.Name, "uScreenSize");

    GLint count = 0;
    glGetProgramiv(program.Name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Name, static_cast<GLuint>(index), sizeof name, nullptr, &length, &type, name);
        // Samplers are left out, so they keep GL's initial value and read texture unit 0.
        // `uScreenSize`, a vec2, is left out too and set separately by `Use`.
        if (type == GL_FLOAT || type == GL_FLOAT_VEC4)
            program.Uniforms.push_back({name, glGetUniformLocation(program.Name, name), type == GL_FLOAT_VEC4});
    }
    return program;
}

} // namespace Veltra
