// Synthesises the project's sounds. Run it from the repository's root after changing a recipe, and commit the files.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <vector>

namespace {

constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

// One sine partial of a note. Ratio multiplies the note's frequency, Level multiplies the note's
// level, and DecaySeconds is the time in which it fades to about 37%.
struct Overtone {
    double Ratio;
    double Level;
    double DecaySeconds;
};

// The attack is a linear rise from silence that all overtones share; each then fades at its own
// pace.
struct Instrument {
    double AttackSeconds;
    std::vector<Overtone> Overtones;
};

const Instrument Bubble{0.002, {{1, 1, 0.022}, {2, 0.25, 0.012}}};
const Instrument Chime{0.004, {{1, 1, 0.08}, {2, 0.2, 0.05}, {3, 0.08, 0.03}}};
const Instrument Mallet{0.004, {{1, 1, 0.45}, {2, 0.12, 0.25}, {4, 0.16, 0.06}}};
const Instrument Harp{0.012, {{1, 1, 0.7}, {2, 0.3, 0.35}, {3, 0.08, 0.2}}};
const Instrument Bass{0.03, {{1, 1, 0.9}, {2, 0.35, 0.6}}};

struct Note {
    double Start;
    /// In semitones; 69 is the A of 440 Hz.
    int Pitch;
    double Level;
    /// How far below its pitch the note starts, as a share of its frequency.
    double Scoop = 0;
};

Samples silence(double seconds)
{
    return Samples(static_cast<size_t>(seconds * SampleRate));
}

/// What rings past the end wraps to the start, which makes a loop seamless.
void addNote(Samples& samples, const Instrument& instrument, const Note& note)
{
    // After 8 decay times a partial is down to exp(-8), about 0.03% of its level, so cutting it
    // off there makes no audible click.
    constexpr double audibleDecays = 8;
    constexpr double scoopSeconds = 0.012;
    // Twelve semitones double the frequency: pitch 81 gives 440 * 2 = 880 Hz.
    const double frequency = 440 * std::exp2((note.Pitch - 69) / 12.0);
    const auto first = static_cast<size_t>(note.Start * SampleRate);
    for (const Overtone& overtone : instrument.Overtones) {
        double phase = 0;
        const auto count = static_cast<size_t>(overtone.DecaySeconds * audibleDecays * SampleRate);
        for (size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / SampleRate;
            // With a Scoop of 0.45, a note of 880 Hz starts at 484 Hz and has climbed to about 734
            // Hz after 12 ms.
            const double bend = 1 - note.Scoop * std::exp(-time / scoopSeconds);
            const double envelope =
                std::min(1.0, time / instrument.AttackSeconds) * std::exp(-time / overtone.DecaySeconds);
            // The phase is summed sample by sample because the frequency changes along the way;
            // taking the sine of time times the current frequency would give a wrong pitch during
            // the scoop.
            phase += 2 * std::numbers::pi * frequency * overtone.Ratio * bend / SampleRate;
            // Adds to what is there, so notes mix. The buffer must not be empty, since its size is
            // the divisor.
            samples[(first + i) % samples.size()] +=
                static_cast<float>(note.Level * overtone.Level * envelope * std::sin(phase));
        }
    }
}

Samples buttonClick()
{
    // Bubble's longest partial rings for 0.022 * 8 = 0.176 seconds, so 0.18 holds it all and
    // nothing wraps onto the start.
    Samples samples = silence(0.18);
    addNote(samples, Bubble, {.Start = 0, .Pitch = 81, .Level = 0.5, .Scoop = 0.45});
    return samples;
}

Samples windowOpen()
{
    // The last note starts at 0.11 and rings for 0.08 * 8 = 0.64 seconds, ending at 0.75, just
    // inside the buffer. A later note or a longer decay needs more room here.
    Samples samples = silence(0.76);
    addNote(samples, Chime, {.Start = 0, .Pitch = 72, .Level = 0.22, .Scoop = 0.15});
    addNote(samples, Chime, {.Start = 0.055, .Pitch = 79, .Level = 0.24});
    addNote(samples, Chime, {.Start = 0.11, .Pitch = 84, .Level = 0.26});
    return samples;
}

Samples musicLoop()
{
    constexpr double eighth = 0.3125;
    // Stands for no note in Melody, so pitch 0 itself cannot be played there.
    constexpr int rest = 0;
    const struct {
        int Chord[3];
        int Melody[8];
    } bars[] = {
        {{60, 64, 67}, {76, rest, 79, rest, 81, 79, 76, rest}},
        {{57, 60, 64}, {72, rest, 76, rest, 74, 72, 69, rest}},
        {{53, 57, 60}, {69, rest, 72, 74, 77, rest, 76, 74}},
        {{55, 59, 62}, {74, rest, rest, rest, 67, 69, 71, 74}},
        {{60, 64, 67}, {76, rest, 79, rest, 84, rest, 83, 79}},
        {{57, 60, 64}, {81, rest, 79, 76, 72, rest, 76, rest}},
        {{53, 57, 60}, {77, rest, 76, 74, 72, rest, 69, 72}},
        {{55, 59, 62}, {74, rest, 71, rest, 67, rest, rest, rest}},
    };
    // Indexes into Chord: the first bar plays 60, 67, 64, 67 and then the same again.
    constexpr int arpeggio[8] = {0, 2, 1, 2, 0, 2, 1, 2};

    // Eight bars of eight steps make 20 seconds, with no room for a tail, so that the last bar's
    // ringing wraps under the first.
    Samples samples = silence(std::size(bars) * 8 * eighth);
    double time = 0;
    for (const auto& bar : bars) {
        addNote(samples, Bass, {.Start = time, .Pitch = bar.Chord[0] - 12, .Level = 0.13});
        // The loop header advances time, so a rest that continues still takes its step, and time
        // runs on from bar to bar.
        for (int step = 0; step < 8; ++step, time += eighth) {
            addNote(samples, Harp, {.Start = time, .Pitch = bar.Chord[arpeggio[step]], .Level = 0.05});
            if (bar.Melody[step] == rest)
                continue;
            addNote(samples, Mallet, {.Start = time, .Pitch = bar.Melody[step], .Level = 0.15});
            // A quiet echo, one and a half steps later at a sixth of the level.
            addNote(samples, Mallet, {.Start = time + 1.5 * eighth, .Pitch = bar.Melody[step], .Level = 0.025});
        }
    }
    return samples;
}

bool save(const std::filesystem::path& path, const Samples& samples)
{
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 1;
    info.format = path.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    const auto count = std::ssize(samples);
    // A short write counts as a failure too.
    const bool saved = file && sf_write_float(file, samples.data(), count) == count;
    // With a null file, sf_strerror tells why the open failed. Otherwise it needs the handle, so
    // this comes before the close.
    if (!saved)
        std::fprintf(stderr, "synth: cannot write %s: %s\n", path.c_str(), sf_strerror(file));
    if (file)
        sf_close(file);
    return saved;
}

} // namespace

int main()
{
    // The paths are relative to the working directory. The first failure stops the chain, and the
    // files after it are left as they were.
    const bool saved = save("content/Audio/Sfx_button_click.wav", buttonClick()) &&
                       save("content/Audio/Sfx_window_open.wav", windowOpen()) &&
                       save("samples/HotUpdate/content/Audio/bgm_main.ogg", musicLoop());
    return saved ? 0 : 1;
}
