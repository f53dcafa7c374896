/*
 * Writes text as a row of images, one sprite per character, and can count up or down to a number.
 * `SetText` hides all children and then reuses or creates as many images as it needs. `_value`
 * holds the target from the moment it is set, while `_offset` holds what a count in steps still
 * lacks, so the number on show is `_value - _offset`. Counts in steps and counts over a duration
 * are separate routines, and starting one stops the other.
 */
#include "Core/UI/Widget/Com_ImageLabelPro.h"

#include "Core/Extension/ImageExtension.h"
#include "Core/Extension/SceneObjectExtension.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Utf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Ui/HorizontalLayoutGroup.h"

namespace Veltra::Core {
namespace {

/// Empty for a character that has no sprite.
std::string spriteSuffix(char32_t character)
{
    // Several characters can share a sprite: `*`, `x` and `X` all give "x".
    constexpr std::pair<std::u32string_view, const char*> named[] = {{U"*xX", "x"},    {U".", "dot"},  {U"/", "div"},
                                                                     {U":：", "time"}, {U"dD天", "d"}, {U"hH时", "h"},
                                                                     {U"kK千", "k"},   {U"mM分", "m"}, {U"sS秒", "s"}};
    for (const auto& [characters, suffix] : named)
        if (characters.find(character) != characters.npos)
            return suffix;
    const bool isItsOwnName =
        Utf::IsDigit(character) || std::u32string_view(U"%+,-∞").find(character) != std::u32string_view::npos;
    return isItsOwnName ? Utf::FromCodePoints({&character, 1}) : std::string();
}

std::string shortForm(int64_t number)
{
    // Division drops the remainder: 1,999,999 becomes "1m", 12,345 becomes "12k" and 999 stays as
    // it is.
    if (number > 999'999)
        return Format("{0}m", number / 1'000'000);
    return number < 1000 ? ToText(number) : Format("{0}k", number / 1000);
}

/// Between four fifths of the nominal step and all of it, and more after a long frame.
int64_t unevenStep(int64_t nominalStep)
{
    // A nominal step of 10 in a frame of 0.02 seconds gives 10 as the largest and 8 as the
    // smallest. The added 1 lets the truncated result reach the largest, and the lower limit of 1
    // keeps a small step from stalling the count.
    const double largest = std::floor((Time::Delta() + 1.0) * static_cast<double>(nominalStep));
    const double smallest = std::floor(largest * 0.8);
    return std::max<int64_t>(1, static_cast<int64_t>(smallest + Random::Value() * (largest - smallest + 1)));
}

} // namespace

VELTRA_REGISTER(Com_ImageLabelPro)

void Com_ImageLabelPro::SetText(std::string text, std::optional<Color> color, bool)
{
    _text = std::move(text);
    for (const Ref<SceneObject>& child : Owner()->Children())
        child->SetActive(false);

    size_t index = 0;
    for (const char32_t character : Utf::ToCodePoints(_text)) {
        const Ref<Image> image = imageAt(index++);
        image->Owner()->SetActive(true);
        if (color)
            image->SetColor(*color);
        ImageExtension::SetSpriteSafe(image, spriteOf(character));
        image->SetNativeSize();
    }
}

void Com_ImageLabelPro::SetValue(int32_t num, std::string charValue, bool isAni, bool isKShort,
                                 std::string endCharValue)
{
    _char = std::move(charValue);
    _endChar = std::move(endCharValue);
    _isKShort = isKShort;
    _timedCount.Stop();
    // What a count lacked when it was cut short belongs to the old number.
    if (!_stepCount.IsRunning())
        _offset = 0;

    // Widened first, since the difference of two 32-bit numbers may not fit in 32 bits.
    const int64_t change = int64_t{num} - std::exchange(_value, num);
    if (change == 0 || !isAni || !Owner()->IsActiveInHierarchy())
        return FormatAndSetText(num);
    // Going from 100 to 150 sets this to 50, so the count starts from 100.
    _offset = change;
    _stepCount.Stop();
    _stepCount =
        StartRoutine(countInSteps(std::abs(static_cast<int64_t>(std::floor(m_StepRate * static_cast<float>(change))))));
}

void Com_ImageLabelPro::SetValueSmooth(int32_t num, float duration)
{
    // Written as a negation so that a duration that is not a number also sets the value at once.
    if (!(duration > 0) || !Owner()->IsActiveInHierarchy())
        return SetValue(num, _char, false, _isKShort, _endChar);
    _stepCount.Stop();
    _timedCount.Stop();
    // Starts from the number on show: a count towards 500 that still lacks 120 gives 380. Clearing
    // `_offset` hands the rest of the way to the timed count.
    const int64_t from = std::exchange(_value, num) - std::exchange(_offset, 0);
    _timedCount = StartRoutine(countInTime(from, num, duration));
}

void Com_ImageLabelPro::OnWake()
{
    SceneObjectExtension::SetActive(sprite, false);
}

void Com_ImageLabelPro::OnStart()
{
    if (const auto group = Owner()->GetComponent<HorizontalLayoutGroup>())
        group->SetSpacing(static_cast<float>(m_LayoutSpaceX));
    if (m_IsNumberAdd)
        SetText("0");
}

Ref<Image> Com_ImageLabelPro::imageAt(size_t index)
{
    // `SetText` asks for indices in sequence from 0, so the cache never has to grow by more than
    // one image at a time.
    if (index == _spriteCaches.size()) {
        Transform& transform = *_spriteCaches.emplace_back(Instantiate(sprite, Owner()))->GetTransform();
        transform.SetPosition(sprite->GetTransform()->Position());
        // Drops the depth taken over with the template's world position, so the image lies in the
        // plane of its parent.
        transform.SetLocalPosition({Vector2(transform.LocalPosition()), 0});
        transform.SetLocalScale(Vector3(1));
    }
    return _spriteCaches[index];
}

std::shared_ptr<Sprite> Com_ImageLabelPro::spriteOf(char32_t character) const
{
    const std::string suffix = spriteSuffix(character);
    return m_SpriteAtlas && !suffix.empty() ? m_SpriteAtlas->GetSprite(m_SpritePrefix + "-" + suffix) : nullptr;
}

void Com_ImageLabelPro::FormatAndSetText(int64_t num)
{
    // A negative threshold turns this form off. Where it applies it wins over `_isKShort`, and
    // 2,500,000 shows as "2m" instead of "2500k".
    if (m_ShortFormatThreshold >= 0 && num > m_ShortFormatThreshold)
        SetText(_char + shortForm(num) + _endChar);
    else if (num >= 10'000 && _isKShort)
        SetText(Format("{0}{1}k{2}", _char, num / 1000, _endChar));
    else
        SetText(Format("{0}{1}{2}", _char, num, _endChar));
}

Routine Com_ImageLabelPro::countInSteps(int64_t nominalStep)
{
    while (_offset != 0) {
        co_await Delay(m_StepTime);
        const int64_t step = unevenStep(nominalStep);
        // Works in both directions and cannot overshoot: with a step of 8, an offset of -25
        // becomes -17, and one of 5 becomes exactly 0, which ends the loop.
        _offset -= std::clamp(_offset, -step, step);
        FormatAndSetText(std::max<int64_t>(_value - _offset, 0));
    }
}

Routine Com_ImageLabelPro::countInTime(int64_t from, int64_t to, float duration)
{
    FormatAndSetText(from);
    const double began = Time::Now();
    for (double share = 0; share < 1;) {
        co_await Delay(m_StepTime);
        // Measured from the clock, so slow frames do not prolong the count. The limit makes the
        // last share exactly 1, and the last text shows `to`.
        share = std::min(1.0, (Time::Now() - began) / duration);
        FormatAndSetText(static_cast<int64_t>(static_cast<double>(from) + static_cast<double>(to - from) * share));
    }
}

} // namespace Veltra::Core
