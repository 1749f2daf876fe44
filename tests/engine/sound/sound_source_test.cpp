/*
 * Plays cues through two sources that share one object and one sheet built in memory, and steps
 * frames by hand in place of a real clock. Starting a cue returns a handle whose status is read
 * again after frames have been stepped. Starts, stops and volumes are read back from the events
 * the null backend records. A cue that runs out reports PlayEnded, while one cut off by a stop or
 * by destruction reports Removed.
 */
#include "engine/sound/sound_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/sound/null_sound_backend.h"
#include "engine/sound/sound_engine.h"
#include "engine/testing/harness.h"
#include "sound_fixtures.h"

using engine::PlaybackStatus;
using engine::SceneObject;
using engine::SoundEngine;
using engine::SoundEvent;
using engine::SoundEventKind;
using engine::SoundSource;
using namespace sound_fixtures;

namespace {

class SoundPlayback : public testing::Test {
protected:
    // The member initialisers have run by now, so the engine and both sources exist. Frame counts
    // in the tests follow from these lengths: 0.5 s, about 0.25 s, nothing, and a 0.2 s loop.
    SoundPlayback() {
        sound->AddCueSheet("Sounds/se", Sheet({{"half", WavOfSeconds(0.5)},
                                               {"tone", ToneOgg()},
                                               {"blip", WavOfSeconds(0)},
                                               {"loop", WavOfSeconds(0.2), true}}));
        se->SetCueSheetName("Sounds/se");
        bgm->SetCueSheetName("Sounds/se");
    }

    // The cast is to a reference, so a backend of another type throws std::bad_cast here rather
    // than giving null.
    const std::vector<SoundEvent>& Events() {
        return dynamic_cast<engine::NullSoundBackend&>(sound->Backend()).Events();
    }

    engine::testing::Harness h;
    SceneObject* manager = SceneObject::Create("SoundManager");
    SoundEngine* sound = manager->AddComponent<SoundEngine>();
    SoundSource* se = manager->AddComponent<SoundSource>();
    SoundSource* bgm = manager->AddComponent<SoundSource>();
};

}  // namespace

TEST_F(SoundPlayback, StatusTurnsToEndedOnceTheCueLengthHasPassedInFrameTime) {
    struct Case {
        const char* cue;
        double dt;
        int framesToEnd;
    };
    // framesToEnd is the first whole number of steps that reaches the cue length: 0.5 s at 0.3 s a
    // frame is still short after one (0.3) and past it after two (0.6).
    const Case cases[] = {
        {"half", 1.0 / 60, 30}, {"half", 0.1, 5},
        {"half", 0.3, 2},       {"tone", 1.0 / 60, 16},  // 0.25002 s: 15 frames fall just short
        {"blip", 1.0 / 60, 1},  // an empty cue still plays through its first frame
    };
    for (const Case& c : cases) {
        auto playback = se->Start(c.cue);
        EXPECT_EQ(playback.Status(), PlaybackStatus::Playing) << c.cue;
        // Still Playing one frame before the end, which pins the exact frame of the change; for
        // blip this asks for 0 frames.
        h.StepFrames(c.framesToEnd - 1, c.dt);
        EXPECT_EQ(playback.Status(), PlaybackStatus::Playing) << c.cue << " dt " << c.dt;
        h.StepFrames(1, c.dt);
        EXPECT_EQ(playback.Status(), PlaybackStatus::PlayEnded) << c.cue << " dt " << c.dt;
    }
}

TEST_F(SoundPlayback, TheTimeScaleDoesNotSlowSound) {
    // Scaled time stands still at 0, yet thirty default frames use up the 0.5 s cue, so voices run
    // on unscaled time.
    engine::Time::SetTimeScale(0);
    auto playback = se->Start("half");
    h.StepFrames(30);
    EXPECT_EQ(playback.Status(), PlaybackStatus::PlayEnded);
}

TEST_F(SoundPlayback, ALoopingCueNeverEndsUntilStopped) {
    auto loop = se->Start("loop");
    h.StepFrames(600, 0.1);
    EXPECT_EQ(loop.Status(), PlaybackStatus::Playing);
    se->Stop();
    EXPECT_EQ(loop.Status(), PlaybackStatus::Removed);
}

TEST_F(SoundPlayback, PauseHoldsTimeAndResumeGoesOnFromThere) {
    auto playing = se->Start("half");
    h.StepFrames(10);
    se->Pause(true);
    EXPECT_TRUE(se->IsPaused());
    auto held = se->Start("blip");  // started on a paused source: held too
    h.StepFrames(300);
    EXPECT_EQ(playing.Status(), PlaybackStatus::Playing);
    EXPECT_EQ(held.Status(), PlaybackStatus::Playing);

    se->Pause(false);
    // With the 10 frames before the pause this makes 29, one short of the cue's 30; the 300 paused
    // frames count for nothing. The empty cue needs one running frame, so it has ended.
    h.StepFrames(19);
    EXPECT_EQ(playing.Status(), PlaybackStatus::Playing);
    EXPECT_EQ(held.Status(), PlaybackStatus::PlayEnded);
    h.StepFrames(1);
    EXPECT_EQ(playing.Status(), PlaybackStatus::PlayEnded) << "10 + 20 frames of play in all";
}

TEST_F(SoundPlayback, PausingOneSourceLeavesTheOthersPlaying) {
    auto a = se->Start("half");
    auto b = bgm->Start("half");
    bgm->Pause(true);
    h.StepFrames(30);
    EXPECT_EQ(a.Status(), PlaybackStatus::PlayEnded);
    EXPECT_EQ(b.Status(), PlaybackStatus::Playing);
}

TEST_F(SoundPlayback, StopEndsEverythingTheSourcePlaysAndNothingElse) {
    // Puts the starts on frame 2, so a frame number stuck at zero would show; three more frames
    // put the stops on 5.
    h.StepFrames(2);
    auto first = se->Start("loop");
    auto second = se->Start("half");
    auto other = bgm->Start("loop");
    h.StepFrames(3);
    se->Stop();
    EXPECT_EQ(first.Status(), PlaybackStatus::Removed);
    EXPECT_EQ(second.Status(), PlaybackStatus::Removed);
    EXPECT_EQ(other.Status(), PlaybackStatus::Playing);
    se->Stop();  // nothing left: no events

    struct Expected {
        SoundEventKind kind;
        std::int64_t frame;
        SoundSource* source;
        const char* cue;
    };
    const Expected expected[] = {
        {SoundEventKind::Start, 2, se, "loop"},  {SoundEventKind::Start, 2, se, "half"},
        {SoundEventKind::Start, 2, bgm, "loop"}, {SoundEventKind::Stop, 5, se, "loop"},
        {SoundEventKind::Stop, 5, se, "half"},
    };
    // Five events also means that the second Stop added none. The assert leaves the test on a
    // mismatch, before the loop can index past the end.
    ASSERT_EQ(Events().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const SoundEvent& e = Events()[i];
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        EXPECT_EQ(e.frame, expected[i].frame) << i;
        EXPECT_EQ(e.source.Get(), expected[i].source) << i;
        EXPECT_EQ(e.sourceObject, "SoundManager") << i;
        EXPECT_EQ(e.sheet, "Sounds/se") << i;
        EXPECT_EQ(e.cue, expected[i].cue) << i;
    }
}

TEST_F(SoundPlayback, VolumeIsClampedAndKeptPerSource) {
    struct Case {
        float set;
        float kept;
    };
    // Comparisons with NAN are false, so a plain clamp could let it through; it has to end as 0.
    const Case cases[] = {{0.7f, 0.7f}, {0, 0}, {1, 1}, {-0.5f, 0}, {1.5f, 1}, {NAN, 0}};
    for (const Case& c : cases) {
        se->SetVolume(c.set);
        EXPECT_EQ(se->Volume(), c.kept) << c.set;
    }
    EXPECT_EQ(bgm->Volume(), 1) << "a new source plays at full volume";

    se->SetVolume(0.3f);
    bgm->SetVolume(0.8f);
    se->Start("loop");
    bgm->Start("loop");
    EXPECT_FLOAT_EQ(Events()[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(Events()[1].volume, 0.8f);

    se->SetVolume(0.5f);  // reaches the voice already sounding, not the other source's
    se->Stop();
    bgm->Stop();
    // No frame was stepped, so indexes 0 and 1 are the starts and 2 and 3 the stops. A stop
    // carries the volume the voice had at its end: 0.5, not the 0.3 it began with.
    EXPECT_FLOAT_EQ(Events()[2].volume, 0.5f);
    EXPECT_FLOAT_EQ(Events()[3].volume, 0.8f);
}

TEST_F(SoundPlayback, DestroyingASourceStopsWhatItPlays) {
    SceneObject* loopObject = SceneObject::Create("zvl_se_game_fever", manager);
    auto* own = loopObject->AddComponent<SoundSource>();
    own->SetCueSheetName("Sounds/se");
    auto loop = own->Start("loop");
    SceneObject::Destroy(loopObject);
    EXPECT_EQ(loop.Status(), PlaybackStatus::Playing) << "until the end of the frame";
    h.StepFrames(1);
    EXPECT_EQ(loop.Status(), PlaybackStatus::Removed);
    EXPECT_EQ(Events().back().kind, SoundEventKind::Stop);
    // The event carries the object's name beside the handle to the source, so it still tells whose
    // voice stopped after both are destroyed.
    EXPECT_EQ(Events().back().sourceObject, "zvl_se_game_fever");
    EXPECT_FALSE(Events().back().source) << "the source itself is gone";
}

TEST_F(SoundPlayback, ACopiedSourceKeepsItsSettingsButNotItsVoices) {
    SceneObject* voiceObject = SceneObject::Create("Voice");
    auto* voice = voiceObject->AddComponent<SoundSource>();
    voice->SetCueSheetName("Sounds/se");
    voice->SetVolume(0.4f);
    auto playing = voice->Start("loop");
    auto* copy = SceneObject::Instantiate(*voiceObject, nullptr)->GetComponent<SoundSource>();
    EXPECT_EQ(copy->CueSheetName(), "Sounds/se");
    EXPECT_FLOAT_EQ(copy->Volume(), 0.4f);
    // Must not reach the loop the original started, though both have the same sheet and volume.
    copy->Stop();
    EXPECT_EQ(playing.Status(), PlaybackStatus::Playing);
}
