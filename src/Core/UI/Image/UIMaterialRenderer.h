#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Ui/Image.h"

namespace Veltra::Core::UI {

/// While enabled, gives the image on its object a material of its own and writes these values into it every frame, so
/// that a clip can animate one image's glow. "Shaders/UI/Glow" is a shader that reads them all.
class UIMaterialRenderer : public Component {
public:
    /// What is copied; without one, the image's own material.
    std::shared_ptr<Material> baseMaterial;

    Color blendColor = Color::White();
    float blendStrength = 1;
    float alpha = 1;
    Color highlightColor = Color::White();
    float highlightIntensity = 1;
    Color rimColor = Color::White();
    float rimIntensity = 1;
    float rimPower = 1;
    Color glowColor = Color::White();
    float glowWidth = 1;
    float glowIntensity = 1;
    float exposure = 1;
    Color haloColor = Color::White();
    float haloWidth = 3;
    float haloIntensity = 1;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void InitMaterialInstance(bool forceRecreate);
    void ApplyMaterialProperties() const;

    Ref<Image> img;
    std::shared_ptr<Material> runtimeMat;

    VELTRA_COMPONENT(UIMaterialRenderer, Component, baseMaterial, blendColor, blendStrength, alpha, highlightColor,
                     highlightIntensity, rimColor, rimIntensity, rimPower, glowColor, glowWidth, glowIntensity,
                     exposure, haloColor, haloWidth, haloIntensity)
};

} // namespace Veltra::Core::UI
