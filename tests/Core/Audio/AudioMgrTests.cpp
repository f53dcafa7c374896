/*
 * Checks AudioMgr by what can be heard: the clips are tones of distinct pitch, and Level measures
 * how loud one of them is in the mix. Tests start sounds or music, let frames pass for loading and
 * gain ramps, then compare levels, sound ids, playback positions and open content handles. Sounds
 * draw ids from a pool, while music is a current piece with earlier pieces stacked below it. Some
 * tests attach a mixer through handOverMixer and the others run without one.
 */
#include "Core/Audio/AudioMgr.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/PreferenceStore.h"
#include "Engine/Tween/Tweens.h"
#include "Support/EngineTest.h"
#include "Support/TestContent.h"
#include "Support/TestSound.h"

namespace Veltra::Core {
namespace {

using TestSound::Level;

// The tones of the clips of the same names.
constexpr float Town = 600;
constexpr float Battle = 1500;
constexpr float Long = 2400;

constexpr float Tolerance = 0.02f;

class AudioMgrTest : public EngineTest {
protected:
    AudioMgrTest()
    {
        TestContent::Add("town", TestSound::Tone(Town, 8));
        TestContent::Add("battle", TestSound::Tone(Battle, 8));
        TestContent::Add("long", TestSound::Tone(Long, 3), {"effects"});
        TestContent::Add("short", TestSound::Tone(3000, 1));
        audio().Init();
    }

    static AudioMgr& audio() { return AudioMgr::I(); }

    /// Long enough for a load and for the ramp to a new gain.
    static void settle() { Step(6); }

    static std::shared_ptr<AudioMixer> handOverMixer()
    {
        const auto mixer = Resources::Load<AudioMixer>("Audio/Main");
        audio().SetAudioMixer(mixer, mixer->FindGroup("Music"), mixer->FindGroup("Sound"), {},
                              mixer->FindGroup("Ambient"));
        return mixer;
    }

    // Finds the first source that plays, or null in silence. It tells the music apart from sounds
    // only while nothing else is playing.
    static Ref<AudioSource> playingSource()
    {
        for (const auto& source : audio().Owner()->GetComponents<AudioSource>())
            if (source->IsPlaying())
                return source;
        return nullptr;
    }
};

TEST_F(AudioMgrTest, VolumesAreClampedSentAsDecibelsAndOutlastTheRun)
{
    auto mixer = handOverMixer();
    // Decibels are 20 times the base-10 logarithm of the volume, so 0.001 gives -60. Zero has no
    // logarithm and is sent as -80, the same as 0.0001.
    const float cases[][3] = {{1.7f, 1, 0}, {-0.2f, 0, -80}, {0.0001f, 0.0001f, -80}, {0.001f, 0.001f, -60}};
    for (const auto& [asked, held, decibels] : cases) {
        audio().SetSoundVolume(asked);
        EXPECT_EQ(audio().SoundVolume(), held);
        EXPECT_NEAR(*mixer->Parameter("AmbientVolume"), decibels, 0.001f);
    }

    audio().SetSoundMute(true);
    // Changing the volume while muted must not undo the mute, but it is stored: 0.1 comes back as
    // -20 dB after the restart.
    audio().SetSoundVolume(0.1f);
    EXPECT_EQ(mixer->Parameter("PriorityVolume"), -80);
    audio().SetMusicMute(true);
    // Written straight to the store, past the clamping setter: 10 becomes +20 dB.
    PreferenceStore::SetFloat(AudioMgr::MasterVolumeKey, 10);

    Restart();
    audio().Init();
    mixer = handOverMixer();
    audio().SetSoundMute(false);
    EXPECT_NEAR(*mixer->Parameter("SoundVolume"), -20, 0.001f);
    EXPECT_NEAR(*mixer->Parameter("MasterVolume"), 20, 0.001f) << "stored volumes are read unclamped";
    EXPECT_EQ(mixer->Parameter("MusicVolume"), -80);
}

TEST_F(AudioMgrTest, ChannelsAndTheResolverDecideWhatIsHeard)
{
    const auto mixer = handOverMixer();
    audio().SetMusicVolume(0.5f);
    // About half the amplitude, which gives 0.8 * 0.5 = 0.4 for "long" through its resolver entry.
    // A one-shot scale of 0.5 halves that to 0.2, whereas an explicit volume of 0.3 replaces the
    // 0.8 and gives 0.15.
    mixer->SetParameter("AmbientVolume", -6.02f);
    audio().SetConfigResolver([](const std::string& name) {
        return name == "long" ? std::optional(AudioSoundConfig(AudioChannel::Ambient, 0.8f, false)) : std::nullopt;
    });

    const struct {
        Action<> play;
        float tone, level;
    } cases[] = {
        {[] { audio().PlaySound("long"); }, Long, 0.4f},
        {[] { audio().PlaySound("town", false, AudioChannel::Priority); }, Town, 1},
        {[] { audio().PlayOneShotSound("long", 0.5f); }, Long, 0.2f},
        {[] { audio().PlayOneShotSoundWithVolume("long", 0.3f); }, Long, 0.15f},
        {[] { audio().PlayOneShotSound("town", 1, AudioChannel::Music); }, Town, 0},
        {[] { audio().PlayMusic("town"); }, Town, 0.25f},
        {[] { audio().TransitionToSnapshot("Ducked", 0); }, Town, 0.0625f},
    };
    // The order of rows matters: neither stop call ends the music, so the last row hears the piece
    // started by the one before it, and any Town row after them would hear it too.
    for (const auto& c : cases) {
        c.play();
        settle();
        EXPECT_NEAR(Level(c.tone), c.level, 0.01f) << &c - cases;
        audio().StopAllSound();
        audio().StopAllOneShotSound();
    }

    // One snapshot with two weights doesn't match up, so the call is logged and refused.
    audio().TransitionToSnapshots({mixer->FindSnapshot("Normal")}, {1, 2});
    EXPECT_EQ(Logged("Invalid snapshots or weights"), 1);
}

TEST_F(AudioMgrTest, PoolRotatesGrowsAndThenStealsWhatEndsSoonest)
{
    Await(audio().PreloadSounds({"long", "short", ""}));
    audio().StopSound(Await(audio().PlaySoundAsync("long")));
    // The stopped sound freed id 0, but the search goes on from the last id given out and comes
    // back to 0 only after 7. With all of these looping, the next sound makes the pool grow.
    for (int32_t expected : {1, 2, 3, 4, 5, 6, 7, 0, 8})
        EXPECT_EQ(Await(audio().PlaySoundAsync("long", true)), expected);
    EXPECT_EQ(Logged("Sound pool expanded to 9"), 1);

    // Fills the pool to its limit with loops, except for a short clip at 20 and a long one at 10.
    // These two end soonest and are taken in that order; with only loops left, the turn passes to
    // 11.
    for (int32_t id = 9; id < AudioMgr::MaxSoundPoolSize; ++id)
        audio().PlaySound(id == 20 ? "short" : "long", id != 10 && id != 20);
    for (int32_t expected : {20, 10, 11})
        EXPECT_EQ(Await(audio().PlaySoundAsync("long", true)), expected);
}

TEST_F(AudioMgrTest, AThousandPlaysHoldOneLoadAndAFailedLoadIsTriedAgain)
{
    for (int i = 0; i < 1000; ++i) {
        audio().PlaySound("short");
        // Stepping now and then mixes plays that come before the clip has loaded with plays that
        // come after.
        if (i % 100 == 0)
            Step();
    }
    Await(audio().PreloadSoundsByLabel("effects"));
    EXPECT_EQ(ContentSystem::HandleCount("short"), 1);

    // The failure isn't remembered: once the asset exists, the same name plays.
    EXPECT_EQ(Await(audio().PlaySoundAsync("late")), -1);
    EXPECT_EQ(Logged("PlaySoundAsync error: late - "), 1);
    TestContent::Add("late", TestSound::Tone(Town, 1));
    EXPECT_NE(Await(audio().PlaySoundAsync("late")), -1);
}

TEST_F(AudioMgrTest, MutingSilencesSoundsThatPlayOrStillLoad)
{
    Await(audio().PlaySoundAsync("long"));
    const auto loading = audio().PlaySoundAsync("town");
    audio().PlayOneShotSound("battle");
    audio().SetSoundMute(true);
    // Result() is read without a step, so a muted play must be finished at once, and the handle
    // count below shows that it never began a load.
    EXPECT_EQ(audio().PlaySoundAsync("short").Result(), -1);
    EXPECT_EQ(Await(loading), -1);
    settle();
    EXPECT_EQ(Level(Long) + Level(Town) + Level(Battle), 0);
    EXPECT_EQ(ContentSystem::HandleCount("short"), 0);
}

TEST_F(AudioMgrTest, StopFadeIsLinearAndDoesNotTouchTheNextSoundOfItsId)
{
    const int32_t id = Await(audio().PlaySoundAsync("long", true));
    const auto source = playingSource();
    audio().StopSoundFade(id, 1);
    RunFor(0.5f);
    EXPECT_NEAR(Level(Long), 0.5f, Tolerance);
    // A second fade on the same id takes over at half volume. When it has stopped the source, the
    // volume stands at 0.5, where that fade began, and not at zero.
    audio().StopSoundFade(id, 1);
    RunFor(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Volume(), 0.5f, 0.001f);

    audio().StopSoundFade(Await(audio().PlaySoundAsync("long")), 1);
    // Stops a sound in mid-fade, then puts every id of the initial pool back to use. If the old
    // fade went on, one of the new sounds would be missing from the sum after 1.5 seconds.
    audio().StopAllSound();
    for (int i = 0; i < AudioMgr::InitialSoundPoolSize; ++i)
        audio().PlaySound("long");
    RunFor(1.5f);
    EXPECT_NEAR(Level(Long), AudioMgr::InitialSoundPoolSize, 0.1f);
}

TEST_F(AudioMgrTest, PushCrossfadesInTheMixAndPopReturnsToWhereThePieceStood)
{
    Await(audio().PreloadSound("battle"));
    Await(audio().PlayMusicAsync("town", false));
    RunFor(3);
    const float leftAt = playingSource()->Position();

    const auto push = audio().PushMusicAsync("battle", true, 1, 2);
    RunFor(0.5f);
    // Both fades ease out quadratically. Halfway through its one second the old piece is at 0.5 *
    // 0.5 = 0.25; a quarter through its two seconds the new one is at 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_NEAR(Level(Town), 0.25f, Tolerance);
    EXPECT_NEAR(Level(Battle), 0.4375f, Tolerance);
    // Changed in mid-fade, so the new piece must settle at 0.8 and not at the target it set out
    // with.
    audio().SetMusicVolume(0.8f);
    RunFor(1.4f);
    EXPECT_FALSE(push.IsDone());
    RunFor(0.2f);
    EXPECT_TRUE(push.IsSucceeded());
    EXPECT_NEAR(Level(Town), 0, 0.001f);
    EXPECT_NEAR(Level(Battle), 0.8f, Tolerance);

    Await(audio().PopMusicAsync(0.5f, 1));
    EXPECT_EQ(audio().CurrentMusicName(), "town");
    // Town resumes from where it was when the push began, then plays for the one second that the
    // pop takes.
    EXPECT_NEAR(playingSource()->Position(), leftAt + 1, 0.02f);
    EXPECT_FALSE(playingSource()->Loop());

    audio().PopMusic();
    EXPECT_FALSE(playingSource());
    EXPECT_EQ(audio().CurrentMusicName(), "");
}

TEST_F(AudioMgrTest, TheNewestMusicOperationWins)
{
    Await(audio().PreloadSound("battle"));
    audio().PlayMusic("town");
    audio().PlayMusic("battle");
    RunFor(1);
    // Asking for the piece that is already playing must not restart it: its position stays at 1.
    audio().PlayMusic("battle");
    EXPECT_NEAR(Level(Battle), 1, Tolerance);
    EXPECT_NEAR(playingSource()->Position(), 1, 0.001f);

    Await(audio().PushMusicAsync("absent"));
    EXPECT_EQ(audio().CurrentMusicName(), "battle");
    // This push fails after another piece was asked for, so its failure must not bring battle
    // back.
    const auto overtaken = audio().PushMusicAsync("absent");
    audio().PlayMusic("town");
    Await(overtaken);
    EXPECT_EQ(audio().CurrentMusicName(), "town");
    EXPECT_EQ(Logged("PushMusicAsync error: absent - "), 2);

    const auto fade = audio().FadeOutMusicAsync(2);
    RunFor(1);
    audio().PlayMusic("battle");
    EXPECT_TRUE(fade.IsSucceeded());
    // Runs past the end of the overtaken fade, which would lower the new piece if it were still
    // active.
    RunFor(2);
    EXPECT_NEAR(Level(Battle), 1, Tolerance);

    Await(audio().FadeOutMusicAsync(0.5f));
    EXPECT_FALSE(playingSource());
}

TEST_F(AudioMgrTest, UnmutingResumesOrStartsTheCurrentPiece)
{
    const auto expectAfterUnmuting = [](float tone) {
        settle();
        EXPECT_FALSE(playingSource());
        audio().SetMusicMute(false);
        settle();
        EXPECT_NEAR(Level(tone), 1, Tolerance) << tone;
    };

    audio().PlayMusic("town");
    // Muted while town is still loading, so unmuting has to start it. The next case mutes a
    // playing piece, and a position beyond 1 shows that it resumed.
    audio().SetMusicMute(true);
    expectAfterUnmuting(Town);

    RunFor(1);
    audio().SetMusicMute(true);
    expectAfterUnmuting(Town);
    EXPECT_GT(playingSource()->Position(), 1);

    audio().SetMusicMute(true);
    audio().PushMusic("battle", false);
    expectAfterUnmuting(Battle);
    EXPECT_TRUE(playingSource()->Loop());
}

TEST_F(AudioMgrTest, DestructionEndsWhatIsUnderWayQuietly)
{
    Await(audio().PreloadSound("battle"));
    Await(audio().PlayMusicAsync("town"));
    audio().StopSoundFade(Await(audio().PlaySoundAsync("long")), 5);
    const auto crossfade = audio().PushMusicAsync("battle", true, 5, 5);
    const auto loading = audio().PlaySoundAsync("short");
    // Cleared after the setup, so the empty log below shows that the teardown itself reports
    // nothing.
    ClearLog();

    audio().Owner()->DestroyNow();
    settle();
    EXPECT_TRUE(crossfade.IsSucceeded());
    EXPECT_EQ(loading.Result(), -1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(LogText(), "");
    EXPECT_EQ(audio().PlaySoundAsync("long").Result(), -1) << "a new manager plays nothing before Init";
}

} // namespace
} // namespace Veltra::Core
