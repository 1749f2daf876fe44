/*
 * Exercises SoundEngine as a registry of cue sheets and as the owner of playbacks. Tests add
 * sheets to the engine, point a SoundSource at a sheet by name and start cues, then look at the
 * playback's status, the events the null backend recorded and the logs the harness caught. A sheet
 * has to be registered before one of its cues is started, since a start that finds no cue is
 * dropped. The configuration file and the choice of backend are tested here too.
 */
#include "engine/sound/sound_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "engine/sound/null_sound_backend.h"
#include "engine/sound/sound_configuration.h"
#include "engine/sound/sound_error.h"
#include "engine/sound/sound_source.h"
#include "engine/testing/harness.h"
#include "sound_fixtures.h"

using engine::PlaybackStatus;
using engine::SceneObject;
using engine::SoundEngine;
using engine::SoundError;
using engine::SoundEventKind;
using engine::SoundSource;
using namespace sound_fixtures;
namespace fs = std::filesystem;

namespace {

// One scene object with an engine and a source. The members are initialised in the order they are
// declared: the harness comes before the object, and the object before the components added to it.
class SoundRegistry : public testing::Test {
protected:
    engine::testing::Harness h;
    SceneObject* object = SceneObject::Create("SoundManager");
    SoundEngine* sound = object->AddComponent<SoundEngine>();
    SoundSource* source = object->AddComponent<SoundSource>();
    const std::vector<std::uint8_t> tapSheet =
        Sheet({{"zvl_se_common_tap_001", WavOfSeconds(0.1)}});

    // What the backend was told to do, oldest first. The cast is to a reference, so with any other
    // backend it throws and the test fails.
    const std::vector<engine::SoundEvent>& Events() {
        return dynamic_cast<engine::NullSoundBackend&>(sound->Backend()).Events();
    }
};

}  // namespace

TEST(SoundConfiguration, HoldsTheVersionLineAndComments) {
    struct Case {
        std::string text;
        std::string failure;  // empty: accepted
    };
    // The version line must come first, even before comments. After it, blank lines and # comments
    // are accepted, with either kind of line ending; anything else is refused with its line
    // number, counted from 1.
    const Case cases[] = {
        {"zavel-sound-configuration 1", ""},
        {"zavel-sound-configuration 1\n", ""},
        {"zavel-sound-configuration 1\r\n\n# volumes are set per source\r\n", ""},
        {"", "the first line is not"},
        {"# comment first\nzavel-sound-configuration 1\n", "the first line is not"},
        {"zavel-sound-configuration 2\n", "the first line is not"},
        {"zavel-sound-configuration 1\ncategory bgm\n", "line 2 is not a comment"},
    };
    for (const Case& c : cases) {
        if (c.failure.empty()) {
            EXPECT_NO_THROW(engine::ParseSoundConfiguration(c.text)) << c.text;
        } else {
            // Caught by hand because the message matters as well as the type. An accepted text is
            // reported with its content.
            try {
                engine::ParseSoundConfiguration(c.text);
                ADD_FAILURE() << "accepted: " << c.text;
            } catch (const SoundError& e) {
                EXPECT_THAT(e.what(), testing::HasSubstr(c.failure));
            }
        }
    }
}

TEST_F(SoundRegistry, TheConfigurationIsRegisteredOnceFromAnExistingFile) {
    const fs::path dir = fs::temp_directory_path() / ("zavel-acf-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sounds");
    const fs::path good = dir / "Sounds/Zavel.acf";
    const fs::path bad = dir / "Sounds/Bad.acf";
    // Both streams are temporaries, closed at the end of their statements, so the text is on disk
    // before the engine reads it.
    std::ofstream(good) << "zavel-sound-configuration 1\n";
    std::ofstream(bad) << "volume 1\n";

    EXPECT_THROW(sound->RegisterConfiguration(dir / "Sounds/None.acf"), SoundError);
    // The message starts with the path, so it is clear which file was refused.
    EXPECT_THAT([&] { sound->RegisterConfiguration(bad); },
                testing::ThrowsMessage<SoundError>(testing::StartsWith(bad.string() + ": ")));
    // Neither failure counts as a registration, so the good file can still be registered
    // afterwards.
    EXPECT_FALSE(sound->IsConfigured());
    sound->RegisterConfiguration(good);
    EXPECT_TRUE(sound->IsConfigured());
    // Once one is in place, a second is refused even if it is the same file.
    EXPECT_THAT([&] { sound->RegisterConfiguration(good); },
                testing::ThrowsMessage<SoundError>(testing::HasSubstr("registered already")));
    fs::remove_all(dir);
}

TEST_F(SoundRegistry, OneEngineAtATime) {
    EXPECT_EQ(SoundEngine::Current(), sound);
    // The refused engine must not take the place of the first as Current.
    EXPECT_THROW(SceneObject::Create("Second")->AddComponent<SoundEngine>(), SoundError);
    EXPECT_EQ(SoundEngine::Current(), sound);
    SceneObject::Destroy(sound);
    // The frame lets the destruction happen before Current is read; after that a new engine may be
    // added.
    h.StepFrames(1);
    EXPECT_EQ(SoundEngine::Current(), nullptr);
    EXPECT_NO_THROW(SceneObject::Create("Third")->AddComponent<SoundEngine>());
}

TEST(SoundBackendChoice, AnEngineFallsBackToTheNullBackendWhenItsOwnCannotOpen) {
    engine::testing::Harness h;
    // The factory has to be set before the engine is created, which is why this test builds its
    // own harness and engine instead of using the fixture.
    SoundEngine::SetBackendFactory([]() -> std::unique_ptr<engine::SoundBackend> {
        throw SoundError("cannot open the audio device: none");
    });
    auto* sound = SceneObject::Create("SoundManager")->AddComponent<SoundEngine>();
    // The factory is shared by all engines in the process, so it is reset at once; otherwise
    // engines in later tests would get the one that throws.
    SoundEngine::SetBackendFactory({});
    EXPECT_NE(dynamic_cast<engine::NullSoundBackend*>(&sound->Backend()), nullptr);
    auto warnings = h.LogsOfType(engine::LogType::Warning);
    // The fallback is a single warning that carries the factory's own message, not an error.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].condition, "cannot open the audio device: none; sound stays silent");
}

TEST_F(SoundRegistry, SheetsAreAddedFoundAndRemovedByExactName) {
    const engine::CueSheet* added =
        sound->AddCueSheet("InBuild/Sounds/zvl_se_common_tap_001", tapSheet);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Name(), "InBuild/Sounds/zvl_se_common_tap_001");
    EXPECT_EQ(sound->FindCueSheet("InBuild/Sounds/zvl_se_common_tap_001"), added);
    EXPECT_TRUE(added->HasCue("zvl_se_common_tap_001"));
    // Neither another case nor a name without its leading folder matches.
    EXPECT_EQ(sound->FindCueSheet("inbuild/sounds/zvl_se_common_tap_001"), nullptr);
    EXPECT_EQ(sound->FindCueSheet("Sounds/zvl_se_common_tap_001"), nullptr);

    EXPECT_FALSE(sound->RemoveCueSheet("Sounds/zvl_se_common_tap_001"));
    EXPECT_TRUE(sound->RemoveCueSheet("InBuild/Sounds/zvl_se_common_tap_001"));
    EXPECT_EQ(sound->FindCueSheet("InBuild/Sounds/zvl_se_common_tap_001"), nullptr);
    // Removing a sheet that is already gone returns false and does not throw.
    EXPECT_FALSE(sound->RemoveCueSheet("InBuild/Sounds/zvl_se_common_tap_001"));
}

TEST_F(SoundRegistry, MalformedBytesLogAnErrorAndLeaveTheRegistryAsItWas) {
    const engine::CueSheet* first = sound->AddCueSheet("Sounds/a", tapSheet);
    // Three bytes short, so the last cue's audio is incomplete.
    std::vector<std::uint8_t> cut(tapSheet.begin(), tapSheet.end() - 3);
    // The name is in use already: a failed replacement must leave the old sheet registered, at the
    // same address.
    EXPECT_EQ(sound->AddCueSheet("Sounds/a", cut), nullptr);
    EXPECT_EQ(sound->AddCueSheet("Sounds/b", {}), nullptr);
    EXPECT_EQ(sound->FindCueSheet("Sounds/a"), first);
    EXPECT_EQ(sound->FindCueSheet("Sounds/b"), nullptr);
    auto errors = h.LogsOfType(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0].condition, testing::StartsWith("cue sheet 'Sounds/a': "));
    EXPECT_THAT(errors[1].condition, testing::StartsWith("cue sheet 'Sounds/b': "));
    // An empty name throws, whereas bad bytes only log an error and return null.
    EXPECT_THROW(sound->AddCueSheet("", tapSheet), SoundError);
}

TEST_F(SoundRegistry, ACuePlayedBeforeItsSheetIsRegisteredIsDroppedNotQueued) {
    // A source accepts the name of a sheet that isn't registered yet; the sheet is looked up when
    // a cue starts.
    source->SetCueSheetName("Sounds/zvl_se_menu_004");
    auto early = source->Start("zvl_se_menu_004");
    EXPECT_EQ(early.Status(), PlaybackStatus::Removed);
    sound->AddCueSheet("Sounds/zvl_se_menu_004", Sheet({{"zvl_se_menu_004", WavOfSeconds(1)}}));
    // These frames would give a queued cue the chance to start now that its sheet is there.
    h.StepFrames(3);
    EXPECT_EQ(early.Status(), PlaybackStatus::Removed);
    EXPECT_TRUE(Events().empty()) << "nothing started once the sheet arrived";

    EXPECT_EQ(source->Start("zvl_se_menu_005").Status(), PlaybackStatus::Removed)
        << "a cue the sheet lacks";
    EXPECT_EQ(source->Start("zvl_se_menu_004").Status(), PlaybackStatus::Playing);
    // Only the last start reached the backend; the two dropped ones left no event.
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(SoundRegistry, ReplacingASheetStopsWhatTheOldOnePlayed) {
    source->SetCueSheetName("Sounds/a");
    sound->AddCueSheet("Sounds/a", Sheet({{"a", WavOfSeconds(1)}}));
    // Keep the handle: its status must change once the sheet under it is replaced.
    auto old = source->Start("a");
    const engine::CueSheet* replaced =
        sound->AddCueSheet("Sounds/a", Sheet({{"b", WavOfSeconds(1)}}));
    EXPECT_EQ(old.Status(), PlaybackStatus::Removed);
    EXPECT_EQ(sound->FindCueSheet("Sounds/a"), replaced);
    EXPECT_FALSE(replaced->HasCue("a"));
    // The start of "a" and the stop caused by the replacement, with no frame stepped in between.
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1].kind, SoundEventKind::Stop);
    // The source was not touched, yet it finds the new sheet under the same name.
    EXPECT_EQ(source->Start("b").Status(), PlaybackStatus::Playing);
}

TEST_F(SoundRegistry, RemovingASheetStopsOnlyItsOwnPlaybacks) {
    sound->AddCueSheet("Sounds/a", Sheet({{"a", WavOfSeconds(1)}}));
    sound->AddCueSheet("Sounds/b", Sheet({{"b", WavOfSeconds(1)}}));
    source->SetCueSheetName("Sounds/a");
    auto a = source->Start("a");
    // Pointing the source at another sheet does not stop "a", so both cues play when the first
    // sheet is removed.
    source->SetCueSheetName("Sounds/b");
    auto b = source->Start("b");
    sound->RemoveCueSheet("Sounds/a");
    EXPECT_EQ(a.Status(), PlaybackStatus::Removed);
    EXPECT_EQ(b.Status(), PlaybackStatus::Playing);
    EXPECT_EQ(Events().back().kind, SoundEventKind::Stop);
    EXPECT_EQ(Events().back().cue, "a");
}

TEST_F(SoundRegistry, DestroyingTheEngineEndsEveryPlaybackAndLaterStartsAreDropped) {
    sound->AddCueSheet("Sounds/a", Sheet({{"a", WavOfSeconds(1)}}));
    source->SetCueSheetName("Sounds/a");
    auto a = source->Start("a");
    // Only the engine component is destroyed; the source lives on and can still be asked to start
    // cues.
    SceneObject::Destroy(sound);
    h.StepFrames(1);
    EXPECT_EQ(a.Status(), PlaybackStatus::Removed);
    // Clears what was logged so far, so that the one error counted below comes from the late
    // start.
    h.ClearLogs();
    EXPECT_EQ(source->Start("a").Status(), PlaybackStatus::Removed);
    auto errors = h.LogsOfType(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].condition, "no SoundEngine: cue 'a' dropped");
}

TEST_F(SoundRegistry, TheNullBackendKeepsTheNewestEventsInOrder) {
    sound->AddCueSheet("Sounds/a", Sheet({{"a", WavOfSeconds(1)}}));
    source->SetCueSheetName("Sounds/a");
    const std::size_t kept = engine::NullSoundBackend::kRecentEvents;
    // A start and a stop each time: three times the events kept.
    const int starts = static_cast<int>(3 * kept / 2);
    // Each start carries its number in its volume.
    for (int i = 1; i <= starts; ++i) {
        // Volumes run from 1 / starts up to exactly 1, so each start can be told from the others.
        source->SetVolume(static_cast<float>(i) / static_cast<float>(starts));
        source->Start("a");
        source->Stop();
        // The list may grow past `kept` for a while, but not past twice that, so memory stays
        // bounded however long it runs.
        ASSERT_LE(Events().size(), 2 * kept);
    }
    ASSERT_GE(Events().size(), kept);
    std::vector<float> volumes;
    for (const engine::SoundEvent& e : Events()) {
        // Stops are skipped, since the oldest event left may be a stop whose start is already
        // gone.
        if (e.kind == SoundEventKind::Start) {
            volumes.push_back(e.volume);
        }
    }
    ASSERT_FALSE(volumes.empty());
    EXPECT_FLOAT_EQ(volumes.back(), 1.0f) << "the newest start is kept";
    // The number of the oldest start still kept. With 150 starts and 50 of them left it is 101, so
    // the volumes must run 101/150, 102/150 and so on up to 1; a gap or a swap would break the
    // sequence.
    const int first = starts - static_cast<int>(volumes.size()) + 1;
    for (std::size_t n = 0; n < volumes.size(); ++n) {
        ASSERT_FLOAT_EQ(volumes[n], static_cast<float>(first + static_cast<int>(n)) /
                                        static_cast<float>(starts))
            << "kept starts are consecutive, oldest first";
    }
}
