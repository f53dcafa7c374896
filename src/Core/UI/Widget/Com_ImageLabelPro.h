#pragma once

#include "Engine/Render/SpriteAtlas.h"
#include "Engine/Ui/Image.h"

#include <string_view>

namespace Veltra::Core {

/// Writes a number or a time with one image for each character, placed by a horizontal layout group on its object.
/// A character's sprite is "<prefix>-<name>" in the atlas, as in "Art/Digits"; one without a sprite shows nothing.
class Com_ImageLabelPro : public Component {
public:
    /// The number set last, which a running count has yet to reach.
    int32_t value() const { return _value; }

    /// The characters on display.
    const std::string& Text() const { return _text; }

    /// Without `color` the images keep theirs. `isHideOne` has no effect.
    void SetText(std::string text, std::optional<Color> color = {}, bool isHideOne = false);

    /// Shows `num` between the two texts; with `isAni`, counts there in uneven steps. `isKShort` writes 10000 and
    /// more as thousands.
    void SetValue(int32_t num, std::string charValue = {}, bool isAni = false, bool isKShort = false,
                  std::string endCharValue = {});

    /// Counts evenly to `num` in `duration` scaled seconds.
    void SetValueSmooth(int32_t num, float duration);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Ref<Image> imageAt(size_t index);
    std::shared_ptr<Sprite> spriteOf(char32_t character) const;
    void FormatAndSetText(int64_t num);
    Routine countInSteps(int64_t nominalStep);
    Routine countInTime(int64_t from, int64_t to, float duration);

    /// Copied for each character, and itself hidden.
    Ref<Image> sprite;
    std::shared_ptr<SpriteAtlas> m_SpriteAtlas;
    std::string m_SpritePrefix;
    int32_t m_LayoutSpaceX = 2;
    /// Seconds between two numbers of a count, and the share of the change that a step makes.
    float m_StepTime = 0.05f;
    float m_StepRate = 0.2f;
    /// Starts as "0".
    bool m_IsNumberAdd = false;
    /// Numbers above it are written as thousands or millions; negative for never.
    int64_t m_ShortFormatThreshold = -1;

    int32_t _value = 0;
    /// What a count in steps still lacks. Wider than the value, since it may span the whole range.
    int64_t _offset = 0;
    std::string _char;
    std::string _text;
    bool _isKShort = false;
    std::string _endChar;
    std::vector<Ref<Image>> _spriteCaches;
    Routine _stepCount;
    Routine _timedCount;

    VELTRA_COMPONENT(Com_ImageLabelPro, Component, sprite, m_SpriteAtlas, m_SpritePrefix, m_LayoutSpaceX, m_StepTime,
                     m_StepRate, m_IsNumberAdd, m_ShortFormatThreshold)
};

} // namespace Veltra::Core
