#pragma once

#include "Engine/Render/Material.h"

#include <map>

namespace Veltra {

/// The device's compiled shaders, each built when it is first drawn.
class GlPrograms {
public:
    /// Makes the next draw use the material's shader and values.
    void Use(const Material& material, Vector2 screenSize);

    /// Frees the programs of shaders that no longer exist.
    void DropUnused();

    /// Describes `ScreenVertex` to the bound vertex array, as the programs read it from the bound buffer.
    static void DeclareVertexLayout();

private:
    struct Uniform {
        std::string Name;
        int32_t Location = 0;
        bool IsVector = false;
    };

    struct Program {
        uint32_t Name = 0;
        int32_t ScreenSizeLocation = 0;
        std::vector<Uniform> Uniforms;
    };

    static Program build(const Shader& shader);

    std::map<std::weak_ptr<Shader>, Program, std::owner_less<>> _programs;
};

} // namespace Veltra
