#pragma once

#include "Engine/Ui/Image.h"

#include <vector>

namespace Veltra::Core::UI {

/// Flips a label's inline images through their frames, on scaled time and by one frame a step at most.
class InlineImageAnimDriver : public Component {
public:
    /// The image keeps its sprite until the first step, which shows frame 1. Ignored without frames or a positive rate.
    void AddAnimation(Ref<Image> target, std::vector<std::shared_ptr<Sprite>> frames, int32_t fps);
    void ClearAll() { _anims.clear(); }

private:
    struct AnimData {
        Ref<Image> Target;
        std::vector<std::shared_ptr<Sprite>> Frames;
        float FrameInterval = 0;
        float Timer = 0;
        size_t CurrentFrame = 0;
    };

    void OnUpdate() override;

    std::vector<AnimData> _anims;
};

} // namespace Veltra::Core::UI
