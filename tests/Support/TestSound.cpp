/*
 * Makes sine tones and measures how much of one is in the last mix, by correlating the mix with a
 * rotating complex wave of the same frequency. The result does not depend on where in its cycle
 * the tone starts.
 */
#include "Support/TestSound.h"

#include "Engine/Audio/AudioDevice.h"

#include <complex>
#include <numbers>

namespace Veltra::TestSound {

namespace {

constexpr double Amplitude = 0.25;

/// What each speaker gets of a mono voice.
constexpr double CentreGain = 0.5957;

double phase(float hertz, size_t frame)
{
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / AudioDevice::MixRate;
}

} // namespace

std::shared_ptr<AudioClip> Tone(float hertz, float seconds)
{
    std::vector<int16_t> samples(static_cast<size_t>(seconds * AudioDevice::MixRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(Amplitude * 32767 * std::sin(phase(hertz, i)));
    return std::make_shared<AudioClip>(std::move(samples), 1, AudioDevice::MixRate);
}

float Level(float hertz)
{
    const std::span<const float> mix = AudioDevice::LastMix();
    const size_t frames = mix.size() / 2;
    std::complex<double> sum;
    // Takes the first of each frame's two interleaved channels.
    for (size_t i = 0; i < frames; ++i)
        sum += std::polar(1.0, phase(hertz, i)) * static_cast<double>(mix[2 * i]);
    // Over whole cycles, a sine of amplitude A averages to A / 2, hence the factor 2. At full
    // volume A is 0.25 * 0.5957, and dividing by both gives 1. An empty mix counts as silence.
    return frames == 0 ? 0
                       : static_cast<float>(2 * std::abs(sum) / static_cast<double>(frames) / Amplitude / CentreGain);
}

} // namespace Veltra::TestSound
