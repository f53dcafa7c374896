/*
 * Draws text from distance fields and finds the link under a screen point. On waking, a label
 * takes the shared material whose shader turns distance into coverage; a link is found through the
 * character that the inherited layout reports.
 */
#include "Engine/Text/SdfLabel.h"

#include "Engine/Base/RunState.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Transform.h"

namespace Veltra {
namespace {

// The edge fades over one screen pixel, however large a texel is there.
constexpr const char* FieldShader = R"(
void main()
{
    float inside = texture(_MainTex, vUv0.xy).a - 0.5;
    float perPixel = max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4);
    fragColor = vColor * clamp(inside / perPixel + 0.5, 0.0, 1.0);
}
)";

struct FieldMaterial {
    std::shared_ptr<Material> Value = std::make_shared<Material>(std::make_shared<Shader>(FieldShader));
};
RunState<FieldMaterial> fieldMaterial;

} // namespace

VELTRA_REGISTER(SdfLabel)

int32_t SdfLabel::FindLinkAt(Vector2 screenPoint, const Camera* camera)
{
    UpdateMesh();
    const int character = Layout().CharacterAt(ScreenSpace::ToLocal(*GetTransform(), screenPoint, camera));
    const std::span<const TextLink> links = Layout().Links();
    // A miss gives character -1, which lies in no link. `End` is exclusive, so a link from 4 to 7
    // answers for characters 4, 5 and 6.
    const auto hit = std::ranges::find_if(
        links, [&](const TextLink& link) { return character >= link.Start && character < link.End; });
    return hit == links.end() ? -1 : static_cast<int32_t>(hit - links.begin());
}

void SdfLabel::OnWake()
{
    // A material that was set before waking is kept.
    if (GetMaterial() == Material::Default())
        SetMaterial(fieldMaterial->Value);
}

} // namespace Veltra
