/*
 * Plays generated tones through the mixer and measures how loud each pitch is in the resulting
 * mix. The first tests cover gain, from mixer parameters and snapshots down to the volume of a
 * source. Others follow a source's position through pausing, looping and ending, where time passes
 * only in stepped frames. The last one decodes sound files and expects damaged assets to be
 * refused by name.
 */
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Base/Files.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"
#include "Support/TestSound.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using TestSound::Tone;

// Two different pitches, so that each can be measured by itself when both sound at once.
constexpr float Low = 600;
constexpr float High = 1500;

class AudioTest : public EngineTest {
protected:
    /// After a frame for the mixer's ramp to a new gain.
    static float settledLevel(float hertz)
    {
        Step(2);
        return TestSound::Level(hertz);
    }

    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, SixDecibelsHalveTheSamplesAndLevelsMultiplyDownTheTree)
{
    const auto mixer = Resources::Load<AudioMixer>("Audio/Main");
    source->SetGroup(mixer->FindGroup("Music"));
    source->SetClip(Tone(Low, 5));
    Step();
    EXPECT_TRUE(AudioDevice::LastMix().empty()) << "the device opens only when something plays";

    source->Play();
    const float full = settledLevel(Low);
    EXPECT_NEAR(full, 1, 0.01f);
    mixer->SetParameter("MusicVolume", -6);
    // A level of -6 dB is a factor of 10^(-6/20), about 0.501. With both groups at -6 and the
    // source at half volume, 0.501 * 0.501 * 0.5 gives about 0.125.
    EXPECT_NEAR(settledLevel(Low) / full, 0.501f, 0.002f);
    mixer->SetParameter("MasterVolume", -6);
    source->SetVolume(0.5f);
    EXPECT_NEAR(settledLevel(Low), 0.125f, 0.003f);
    mixer->SetParameter("MasterVolume", -80);
    // By the formula -80 dB would still leave a factor of 0.0001, but the lowest level has to be
    // complete silence.
    EXPECT_EQ(settledLevel(Low), 0);
    // "Music" is the name of a group, not of a parameter, so nothing is set.
    EXPECT_FALSE(mixer->SetParameter("Music", 0));
}

TEST_F(AudioTest, SnapshotsBlendFromWhereTheLevelsStandOnUnscaledTime)
{
    const auto mixer = Resources::Load<AudioMixer>("Audio/Main");
    const auto decibels = [&] { return 20 * std::log10(mixer->FindGroup("Music").Gain()); };
    const std::array snapshots{mixer->FindSnapshot("Normal"), mixer->FindSnapshot("Ducked")};
    // Stops scaled time, so the blends below can only advance on real time.
    Time::SetScale(0);
    mixer->SetParameter("MusicVolume", -20);

    mixer->MoveTo(*snapshots[1], 1);
    RunFor(0.5f);
    // Halfway from -20 to Ducked gives -26, which puts Ducked at -32.
    EXPECT_NEAR(decibels(), -26, 0.01f);
    // The new blend starts from the present -26. The weights 3 and 1 set its target to (3 * -20 +
    // -32) / 4 = -23, so half a second later the level is -24.5. It then stays at the target.
    mixer->MoveTo(snapshots, std::array{3.0f, 1.0f}, 1);
    RunFor(0.5f);
    EXPECT_NEAR(decibels(), -24.5f, 0.01f);
    RunFor(2);
    EXPECT_NEAR(decibels(), -23, 0.01f);
}

TEST_F(AudioTest, SourceSeeksPausesLoopsAndEnds)
{
    source->SetClip(Tone(Low, 1));
    source->SetLoop(true);
    source->SetPosition(0.5f);
    source->Play();
    RunFor(0.75f);
    // 0.5 + 0.75 passes the end of the one-second clip and wraps round to 0.25.
    EXPECT_NEAR(source->Position(), 0.25f, 0.001f);

    source->Pause();
    EXPECT_EQ(settledLevel(Low), 0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 0.25f, 0.001f);

    source->Resume();
    source->SetLoop(false);
    // Now without looping, 0.25 + 0.7 is just short of the end and the next 0.1 goes past it.
    // Resuming a sound that has ended does not start it again, and the position is back at zero.
    RunFor(0.7f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.1f);
    source->Resume();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirSource)
{
    // The clip handles are temporaries, gone after each statement, yet both tones must still be
    // heard in the frames that follow.
    source->PlayOneShot(*Tone(Low, 1), 0.5f);
    source->PlayOneShot(*Tone(High, 1));
    EXPECT_NEAR(settledLevel(Low), 0.5f, 0.01f);
    EXPECT_NEAR(TestSound::Level(High), 1, 0.01f);

    const auto blip = Tone(Low, 0.1f);
    // Asking for more sounds than can play at once must do no harm. At volume zero they add
    // nothing to the mix.
    for (int moreThanTheDeviceHas = 0; moreThanTheDeviceHas < 400; ++moreThanTheDeviceHas)
        source->PlayOneShot(*blip, 0);
    source->Owner()->DestroyNow();
    // The tone would have most of its second left, so the silence does not come from its natural
    // end.
    EXPECT_EQ(settledLevel(High), 0);
}

TEST_F(AudioTest, SoundFilesDecodeAndDamagedAssetsAreNamed)
{
    EXPECT_NEAR(Resources::Load<AudioClip>("Audio/Sfx_button_click")->Length(), 0.18f, 0.001f);

    const std::string music = Files::Read(FixturePath("Audio/Music.ogg"));
    AddResource("Whole.ogg", music);
    EXPECT_NEAR(Resources::Load<AudioClip>("Whole")->Length(), 20, 0.001f);

    std::string holed = music;
    // Swaps 20,000 bytes for as many zeros. The size and the start of the file stay intact, so the
    // damage shows only when the sound data is decoded.
    holed.replace(20'000, 20'000, 20'000, '\0');
    const std::string click = Files::Read(Application::ShareFolder() + "/content/Audio/Sfx_button_click.wav");
    // The two mixers are valid JSON with bad references: a group that is its own parent, and a
    // snapshot that sets a group which does not exist.
    const std::pair<std::string, std::string> damaged[] = {
        {"Cut.wav", click.substr(0, click.size() / 2)},
        {"Empty.wav", ""},
        {"Text.wav", "RIFF, but not really"},
        {"Holed.ogg", holed},
        {"Cycle.mixer.json", R"({"groups": [{"name": "A", "parent": "A"}]})"},
        {"Stray.mixer.json", R"({"snapshots": [{"name": "S", "decibels": {"A": 0}}]})"}};
    for (const auto& [name, bytes] : damaged) {
        const AssetFile file{name, bytes};
        EXPECT_THAT([&] { AssetReader::For(file.FileName)->Read(file); }, ThrowsMessage<FormatError>(HasSubstr(name)));
    }
}

} // namespace
} // namespace Veltra
