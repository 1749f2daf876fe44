/*
 * Checks the parser of the particle settings text and the lookup of systems by name. One test
 * reads the real content file, one reads a small text that leaves most settings at their defaults,
 * and one goes through malformed texts. That last test also pins down that a failed Parse leaves
 * the library as it was before the call.
 */
#include "engine/effects/particle_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// A file that cannot be opened gives an empty string and no error here, so a wrong path only shows
// up later, when an expected system is not found.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ParticleLibraryTest, TheAuthoredEffectsRead) {
    ParticleLibrary library;
    // The path is built from the test data directory, so the test does not depend on the working
    // directory.
    library.Parse(ReadFile(std::filesystem::path(ZAVEL_TEST_DATA_DIR).parent_path() /
                           "../../../content/particles/effects.particles"),
                  "effects.particles");
    const ParticleSettings* crash = library.Find("BlockCrash");
    ASSERT_NE(crash, nullptr);
    EXPECT_FALSE(crash->loop);
    ASSERT_EQ(crash->bursts.size(), 1u);
    EXPECT_EQ(crash->bursts[0].count, 16);
    // With no rate and no loop, the 16 particles of the single burst are all that this effect
    // emits.
    EXPECT_EQ(crash->rateOverTime, 0);
    ASSERT_NE(library.Find("ClearCircle"), nullptr);
    EXPECT_TRUE(library.Find("ClearCircle")->loop);
    EXPECT_EQ(library.Find("Missing"), nullptr);
}

TEST(ParticleLibraryTest, SettingsAndTheirDefaults) {
    ParticleLibrary library;
    // Each 'burst' line appends a time and a count instead of replacing the one before, text after
    // '#' is ignored, and 'play-on-awake' without a value reads as true.
    library.Parse(
        "system A  # comment\n"
        "  loop false\n  color 1 0.5 0 0.25\n  burst 0 3\n  burst 0.5 2\n"
        "system B\n  play-on-awake\n",
        "t");
    const ParticleSettings& a = *library.Find("A");
    EXPECT_FALSE(a.loop);
    EXPECT_EQ(a.startColor, (Color{1, 0.5f, 0, 0.25f}));
    ASSERT_EQ(a.bursts.size(), 2u);
    EXPECT_EQ(a.bursts[1].time, 0.5f);
    const ParticleSettings& b = *library.Find("B");
    EXPECT_TRUE(b.playOnAwake);
    EXPECT_EQ(b.duration, 5);
    EXPECT_EQ(b.maxParticles, 1000);
}

TEST(ParticleLibraryTest, AMistakeNamesFileAndLineAndKeepsNothingOfTheFile) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"size 1\n", "t:1: a setting before the first 'system NAME'"},
        {"system A\n  sparkle 2\n", "t:2: unknown setting 'sparkle'"},
        {"system A\n  size big\n", "t:2: 'big' is not a number"},
        {"system A\n  size 1 2\n", "t:2: 'size' takes 1 value"},
        {"system A\n  color 1 1 1\n", "t:2: 'color' takes 4 values"},
        {"system A\n\n  burst 0 2.5\n", "t:3: '2.5' is not a whole number"},
        {"system A\n  loop maybe\n", "t:2: 'loop' takes true or false"},
        {"system A\n  duration 0\n", "t:2: 'duration' must not be below 0.000100"},
        {"system A\nsystem A\n", "t:2: a second system 'A'"},
        {"system A\nsystem Kept\n", "t:2: a second system 'Kept'"},
        {"system\n", "t:1: 'system' takes 1 value"},
    };
    for (const Case& c : cases) {
        // A fresh library for each case keeps the size check below independent of the cases before
        // it.
        ParticleLibrary library;
        library.Parse("system Kept\n", "first");
        try {
            library.Parse(c.text, "t");
            // Reached only if Parse does not throw; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ParticleFormatError& e) {
            EXPECT_EQ(e.what(), std::string(c.message));
        }
        // Several cases define A correctly before their mistake, so finding only 'Kept' shows that
        // a file is taken over whole or not at all.
        EXPECT_EQ(library.Size(), 1u);
        EXPECT_EQ(library.Find("A"), nullptr);
    }
}

}  // namespace
}  // namespace engine
