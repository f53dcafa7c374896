#pragma once

#include "Engine/Content/Resources.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "Support/TestCanvas.h"

namespace Veltra::Core {

class WidgetTest : public EngineTest {
protected:
    /// The `T` on the root of that template, in the middle of a screen of 400 by 400.
    template <class T>
    Ref<T> make(const std::string& json)
    {
        const std::string name = "Widget" + std::to_string(canvas->ChildCount());
        AddResource(name + ".template.json", json);
        return Resources::Load<Template>(name)->Instantiate(canvas)->GetComponent<T>();
    }

    const Ref<SceneObject> canvas = MakeCanvas(400, 400);
};

} // namespace Veltra::Core
