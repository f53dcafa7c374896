/*
 * Ties a label to the `TextEffect` on the same object and hands alpha on to it. `SetAlpha` works
 * only once that reference is set, by the template or by `SaveSerializeData`.
 */
#include "Core/UI/Text/TextEffectExtend.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/UI/Text/TextPro.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Scene.h"

namespace Veltra::Core::UI {

void TextEffectExtend::SaveSerializeData(const Ref<TextPro>& textPro)
{
    if (!textPro || !m_UseTextEffect)
        return;
    m_TextEffect = SceneObjectExtension::GetOrAddComponent<TextEffect>(textPro->Owner());
    // A camera that is already set is kept; the scene is searched only without one.
    if (!m_Camera)
        m_Camera = FindCameraForTextEffect();
    if (!m_Camera)
        Log::Warning("TextEffect: 未找到摄像机引用。");
}

void TextEffectExtend::SetAlpha(float alpha)
{
    if (m_TextEffect)
        m_TextEffect->SetAlpah(alpha);
}

Ref<Camera> TextEffectExtend::FindCameraForTextEffect()
{
    const Ref<Camera> main = Camera::Main();
    return main ? main : Scene::FindFirst<Camera>();
}

} // namespace Veltra::Core::UI
