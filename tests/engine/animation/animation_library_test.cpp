/*
 * Checks both what AnimationLibrary::Parse accepts and what it refuses. Two tests read .anim files
 * from the content folder and so depend on what is on disk; the other two parse text written in
 * the test. Results are looked up by name, and each test keeps its library in a local variable
 * while it looks at the clips, controllers and timelines found in it. Parse's second argument
 * names the source, and the error test expects that name in front of the line number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator_hash.h"
#include "engine/animation/clip_property.h"

using engine::AnimationFormatError;
using engine::AnimationLibrary;

namespace {

// Binary mode hands the bytes over unchanged on each platform. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder lies four levels above the test data: /r/a/b/c/d becomes /r/content/animation.
// lexically_normal folds the ".." parts as text, without looking at the disk.
const std::filesystem::path kContent =
    (std::filesystem::path(ZAVEL_TEST_DATA_DIR) / "../../../../content/animation")
        .lexically_normal();

}  // namespace

// Registration has to come before the loop, because a track with an unregistered property does not
// parse, as the 'wobble' case below shows. The binder may return an empty property since nothing
// is bound to a scene object here.
TEST(AnimationLibrary, EveryContentFileParses) {
    // The game registers its own properties before it reads the files that use them; here
    // they stand in by name and kind.
    engine::ClipProperties::Register("materialColor", engine::TrackKind::Color,
                                     [](engine::SceneObject&) { return engine::BoundProperty{}; });
    int files = 0;
    // The iterator does not go into subfolders, and it throws if the folder itself is missing.
    for (const auto& entry : std::filesystem::directory_iterator(kContent)) {
        if (entry.path().extension() != ".anim") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NO_THROW(AnimationLibrary::Parse(ReadFile(entry.path()), entry.path().string()));
        ++files;
    }
    // Without this count, a folder holding no .anim file would pass.
    EXPECT_GT(files, 0);
}

TEST(AnimationLibrary, TheButtonClipsAreThereForEveryButton) {
    auto library = AnimationLibrary::Parse(ReadFile(kContent / "ui_button.anim"), "ui_button");
    for (const char* name : {"Normal", "Pressed", "Disabled", "Released", "Highlighted"}) {
        SCOPED_TRACE(name);
        // ClipNamed throws for an unknown name, so the lookup is itself the check that the clip
        // exists.
        EXPECT_FALSE(library.ClipNamed(name)->Loop());
    }
    EXPECT_DOUBLE_EQ(library.ClipNamed("Released")->Length(), 0.2);
    auto coin = AnimationLibrary::Parse(ReadFile(kContent / "coin.anim"), "coin");
    // The hash is taken over the layer name and the state name joined by a dot.
    EXPECT_EQ(coin.ControllerNamed("Coin")->FindState(0, engine::AnimatorHash("Base Layer.Around")),
              0);
}

TEST(AnimationLibrary, ReadsEveryPartOfTheFormat) {
    auto library = AnimationLibrary::Parse(R"(
# a comment
clip Wave            # trailing comment
  loop
  track "Left Arm" rotation constant
    key 0   0 0 10
    key 0.5 0 0 -10
  track . sprite
    key 0 wave_a
    key 0.4 "wave b"
  track . active
    key 0.8 false
  event 0.25 Step 3
  event 0.75 Step

controller Waver
  parameter float speed 1.5
  parameter bool on true
  layer Base
    state Still -
    state Waving Wave speed 2
    transition Still Waving when on and speed > 1
    transition any Still after 2 when !on
timeline T
  duration 4
  play Hand Body/Hand Wave 1
)",
                                           "sample");
    const auto& wave = *library.ClipNamed("Wave");
    EXPECT_TRUE(wave.Loop());
    // Wave has no length line. Its tracks end at 0.5, 0.4 and 0.8 and its last event is at 0.75,
    // so 0.8 wins.
    EXPECT_DOUBLE_EQ(wave.Length(), 0.8);  // the last key or event
    ASSERT_EQ(wave.Tracks().size(), 3u);
    EXPECT_EQ(wave.Tracks()[0].path, "Left Arm");
    EXPECT_EQ(wave.Tracks()[0].interpolation, engine::Interpolation::Constant);
    // Constant holds the key at 0 until the one at 0.5, so the third number is still 10; a linear
    // track would give -2 here.
    EXPECT_EQ(wave.Tracks()[0].Sample(0.3).numbers[2], 10);
    EXPECT_EQ(wave.Tracks()[1].Sample(0.6).word, "wave b");
    // The text names no interpolation for this track: flags are constant by default, and asking
    // for linear is an error.
    EXPECT_EQ(wave.Tracks()[2].interpolation, engine::Interpolation::Constant);
    ASSERT_EQ(wave.Events().size(), 2u);
    EXPECT_EQ(wave.Events()[0].argument, 3);
    EXPECT_EQ(wave.Events()[1].argument, 0);

    const auto& waver = *library.ControllerNamed("Waver");
    EXPECT_EQ(waver.Parameters()[0].defaultValue, 1.5f);
    // A bool default is kept as a number in the same field as a float's, so true reads as 1.
    EXPECT_EQ(waver.Parameters()[1].defaultValue, 1);
    const auto& layer = waver.Layers()[0];
    // The "-" in place of a clip name gives a state with no clip.
    EXPECT_EQ(layer.states[0].clip, nullptr);
    EXPECT_EQ(layer.states[1].speed, 2);
    ASSERT_EQ(layer.transitions.size(), 2u);
    EXPECT_EQ(layer.transitions[0].conditions.size(), 2u);
    EXPECT_EQ(layer.transitions[0].conditions[1].mode, engine::ConditionMode::Greater);
    // "any" has no source state, which is written as -1.
    EXPECT_EQ(layer.transitions[1].from, -1);
    EXPECT_EQ(*layer.transitions[1].exitTime, 2);
    EXPECT_EQ(layer.transitions[1].conditions[0].mode, engine::ConditionMode::IfNot);

    const auto& t = *library.TimelineNamed("T");
    EXPECT_DOUBLE_EQ(t.Duration(), 4);
    // The timeline refers to the very clip the library hands out, not to an equal copy.
    EXPECT_EQ(t.Tracks()[0].clip, library.ClipNamed("Wave"));
    EXPECT_THROW(library.ClipNamed("Nope"), std::out_of_range);
}

TEST(AnimationLibrary, MistakesNameTheSourceAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"length 1", "f:1: 'length' outside a clip"},
        {"clip A\n  track . wobble", "f:2: no clip property named 'wobble'"},
        {"clip A\n  track . position\n  key 0 1 2", "f:3: a key of 'position' holds 3"},
        {"clip A\n  track . position\n  key x 1 2 3", "f:3: 'x' is not a number"},
        {"clip A\n  track . active\n  key 0 maybe", "f:3: a flag is true or false"},
        {"clip A\n  track . active linear\n  key 0 true", "f:1: clip 'A': track '.' active: flags"},
        {"clip A\n  key 0 1", "f:2: a key before any track"},
        {"clip A\n  length 1\n  track . scale\n  key 2 1 1 1", "outside the clip's length"},
        {"clip A\n  track . scale\n  key 1 1 1 1\n  key 0.5 1 1 1", "key times go backwards"},
        {"clip A\n  loop", "f:1: clip 'A': a looping clip needs a length above 0"},
        {"clip A\n  event 0 Go x", "f:2: 'x' is not a whole number"},
        {"clip A\n  label \"open", "f:2: a quote is not closed"},
        {"clip A\nclip A", "f:2: a second clip named 'A'"},
        {"controller C\n  state S -", "f:2: a state before any layer"},
        {"controller C\n  layer L\n  state S Missing", "f:3: no clip named 'Missing'"},
        {"controller C\n  layer L\n  state S -\n  transition S T when x",
         "f:4: no state named 'T'"},
        {"controller C\n  layer L\n  state S -\n  transition S S when x", "no parameter named 'x'"},
        {"controller C\n  parameter int n\n  layer L\n  state S -\n  transition S S when n",
         "f:1: controller 'C': layer 'L': a condition does not fit the type of 'n'"},
        {"controller C\n  parameter trigger t\n  layer L\n  state S -\n  transition S S when t and",
         "f:5: a condition is missing"},
        {"controller C\n  parameter colour c", "f:2: a parameter is bool, trigger, int or float"},
        {"controller C", "f:1: controller 'C': it has no layer"},
        {"timeline T\n  play A . Missing 0", "f:2: no clip named 'Missing'"},
        {"timeline T\n  activation A . 2 1", "the end must not come before the start"},
        {"timeline T\n  activation A . 0 1\n  activation A . 1 2", "the name is used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            AnimationLibrary::Parse(c.text, "f");
            // Reached only when Parse returns normally. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const AnimationFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
