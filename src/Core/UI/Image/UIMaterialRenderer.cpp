/*
 * Gives the image a copy of a material, so that the values written each frame do not change the
 * source or other images that use it. `OnEnable` and `OnUpdate` both secure the copy first and
 * then write into it. `OnDisable` drops the copy, and the next enabling makes a fresh one.
 */
#include "Core/UI/Image/UIMaterialRenderer.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {

VELTRA_REGISTER(UIMaterialRenderer)

void UIMaterialRenderer::OnWake()
{
    img = Owner()->GetComponent<Image>();
}

void UIMaterialRenderer::OnEnable()
{
    // Forced, so that the copy starts from the source's present state.
    InitMaterialInstance(true);
    ApplyMaterialProperties();
}

void UIMaterialRenderer::OnUpdate()
{
    InitMaterialInstance(false);
    ApplyMaterialProperties();
}

void UIMaterialRenderer::OnDisable()
{
    if (img && runtimeMat)
        img->SetMaterial(baseMaterial);
    runtimeMat = nullptr;
}

void UIMaterialRenderer::InitMaterialInstance(bool forceRecreate)
{
    if (!img)
        return;
    const std::shared_ptr<Material>& source = baseMaterial ? baseMaterial : img->GetMaterial();
    // Later changes to other properties of `baseMaterial` do not reach the copy; only a different
    // shader, a missing copy or force makes a new one.
    if (forceRecreate || !runtimeMat || runtimeMat->GetShader() != source->GetShader()) {
        runtimeMat = std::make_shared<Material>(*source);
        runtimeMat->SetName(source->Name() + " (Instance)");
    }
    // Repeated every frame, so a material that other code puts on the image is replaced at the
    // next update.
    img->SetMaterial(runtimeMat);
}

void UIMaterialRenderer::ApplyMaterialProperties() const
{
    // There is no copy when the object has no image.
    if (!runtimeMat)
        return;
    // These names must match the properties declared in the shader.
    runtimeMat->SetColor("_BlendColor", blendColor);
    runtimeMat->SetFloat("_BlendStrength", blendStrength);
    runtimeMat->SetFloat("_Alpha", alpha);
    runtimeMat->SetColor("_HighlightColor", highlightColor);
    runtimeMat->SetFloat("_HighlightIntensity", highlightIntensity);
    runtimeMat->SetColor("_RimColor", rimColor);
    runtimeMat->SetFloat("_RimPower", rimPower);
    runtimeMat->SetFloat("_RimIntensity", rimIntensity);
    runtimeMat->SetColor("_GlowColor", glowColor);
    runtimeMat->SetFloat("_GlowWidth", glowWidth);
    runtimeMat->SetFloat("_GlowIntensity", glowIntensity);
    runtimeMat->SetFloat("_Exposure", exposure);
    runtimeMat->SetColor("_HaloColor", haloColor);
    runtimeMat->SetFloat("_HaloWidth", haloWidth);
    runtimeMat->SetFloat("_HaloIntensity", haloIntensity);
}

} // namespace Veltra::Core::UI
