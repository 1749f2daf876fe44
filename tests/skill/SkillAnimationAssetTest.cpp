/*
 * Tests the skill animations found in the content folder, then the loader's refusal of bad
 * descriptors. Authored gathers the descriptor files; one test loads and plays each and compares
 * the events received with those written in the .anim text beside it. Another opens the movie
 * files that the descriptors' movieCount calls for and parses them. The last writes faulty
 * descriptors to a temporary folder and expects an error naming the file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillAnimationAnimator.h"
#include "Scenes/Game/Skill/SkillAnimationAsset.h"
#include "Scenes/Game/Skill/SkillAnimationOwner.h"
#include "Scenes/Game/Skill/SkillMovie.h"
#include "engine/core/scene_object.h"
#include "engine/movie/movie_file.h"
#include "engine/storage/app_paths.h"
#include "engine/testing/harness.h"
#include "nlohmann/json.hpp"

namespace Zavel::Scenes::Game::Skill {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;

// Keeps event indexes in the order they arrive; sounds and the voice are dropped because this file
// compares only events.
struct RecordingSkill : SkillAnimationOwner {
    void SkillAnimationEvent(int index) override { events.push_back(index); }
    void PlaySkillSE(int) override {}
    void PlaySkillVoiceSeq() override {}
    std::vector<int> events;
};

// A file that cannot be opened yields empty text, which the JSON parser then rejects with an
// exception.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every authored skill animation: the cards' and the scene cards' shared ones.
std::vector<fs::path> Authored() {
    // The iterator gives files in no fixed order and throws if the root folder is absent, so
    // callers treat each file on its own.
    std::vector<fs::path> found;
    const fs::path root = engine::AppPaths::ContentDirectory() / "skill";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".json" &&
            entry.path().stem().string().starts_with("skill_animation_")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SkillAnimationAssetTest, EveryAuthoredAnimationLoadsAndPlaysItsEvents) {
    engine::testing::Harness h;
    const std::vector<fs::path> files = Authored();
    ASSERT_FALSE(files.empty());
    std::set<int> movieCounts;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::string name = file.stem().string();
        SceneObject* animationTemplate = SkillAnimationAsset::Load(file.parent_path(), name);
        const auto descriptor = nlohmann::json::parse(Read(file));
        // A descriptor without the key counts as having no movies.
        movieCounts.insert(descriptor.value("movieCount", 0));
        for (const auto& target : descriptor.value("targets", nlohmann::json::array())) {
            const SceneObject* node = animationTemplate->Find(target["name"].get<std::string>());
            ASSERT_NE(node, nullptr);
            EXPECT_NE(node->Name().find("skill_target"), std::string::npos);
        }
        std::vector<int> authoredEvents;
        std::istringstream motion(Read(file.parent_path() / (name + ".anim")));
        for (std::string line; std::getline(motion, line);) {
            std::istringstream words(line);
            std::string word, time, receiver;
            int index = 0;
            // All four words have to be read for a line to count. "event 0.1 SkillAnimationEvent
            // 0" adds 0, while an event without a number stops the extraction and is skipped, as
            // is one for another receiver. Indexes are kept in file order, so the comparison below
            // needs events written in order of time.
            if (words >> word >> time >> receiver >> index && word == "event" &&
                receiver == "SkillAnimationEvent") {
                authoredEvents.push_back(index);
            }
        }

        SceneObject* skillObject = SceneObject::Create("Skill");
        auto* animation = SceneObject::Instantiate(*animationTemplate, skillObject)
                              ->GetComponent<SkillAnimationAnimator>();
        ASSERT_NE(animation, nullptr);
        RecordingSkill skill;
        animation->Owner().SetActive(true);
        // No movie template and a lookup that finds nothing: only the motion is played here, even
        // for a card with movies.
        animation->Init(&skill, name, nullptr, [](const std::string&) { return nullptr; });
        EXPECT_EQ(animation->Targets().size(),
                  descriptor.value("targets", nlohmann::json::array()).size());
        animation->Play();
        // At most 100 steps of 0.05 s, so an authored animation has 5 s to finish.
        ASSERT_TRUE(h.StepUntil([&] { return !animation->IsAnimationPlay(); }, 100, 0.05));
        EXPECT_EQ(skill.events, authoredEvents);
        SceneObject::Destroy(skillObject);
        SceneObject::Destroy(animationTemplate);
    }
    // Guards the coverage of the loop: the content has to include animations with none, one and
    // three movies.
    EXPECT_TRUE(movieCounts.contains(0) && movieCounts.contains(1) && movieCounts.contains(3));
}

// A card's animation that plays movies has each of them beside it, in the movie format.
TEST(SkillAnimationAssetTest, EveryCardsMoviesAreThereAndRead) {
    const fs::path content = engine::AppPaths::ContentDirectory() / "skill";
    int movies = 0;
    for (const fs::path& file : Authored()) {
        const int count = nlohmann::json::parse(Read(file)).value("movieCount", 0);
        // The card's id is the name of the folder two levels above the descriptor.
        const std::string cardId = file.parent_path().parent_path().filename().string();
        for (int i = 0; i < count; ++i) {
            // MoviePath takes the total count as well as the index, and its result is relative to
            // the skill folder and lacks the extension.
            const fs::path movie = content / (SkillMovie::MoviePath(cardId, count, i) + ".zvmv");
            SCOPED_TRACE(movie.string());
            std::ifstream in(movie, std::ios::binary);
            ASSERT_TRUE(in);
            auto bytes = std::make_shared<std::vector<std::uint8_t>>(
                std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            const engine::MovieFile parsed(bytes);
            EXPECT_GT(parsed.FrameCount(), 0);
            ++movies;
        }
    }
    // Without this the test would pass when no descriptor asks for a movie.
    EXPECT_GT(movies, 0);
}

TEST(SkillAnimationAssetTest, AFaultyDescriptorIsRefusedNamingItsFile) {
    engine::testing::Harness h;
    const fs::path folder = fs::temp_directory_path() / "skill_animation_asset_test";
    fs::create_directories(folder);
    // The motion file is well formed and defines the controller Skill, so a refusal comes from the
    // descriptor. The row that names the controller Other fails because this file has none of that
    // name.
    std::ofstream(folder / "broken.anim") << "clip Skill\n  length 1\n\ncontroller Skill\n"
                                             "  layer \"Base Layer\"\n    state Run Skill\n";
    const std::vector<std::string> rows = {
        R"({"baseSortingOrder":"Sideways"})",
        R"({"blockSortingOrder":3})",
        R"({"movieCount":-1})",
        R"({"endWait":"long"})",
        R"({"targets":[{"name":"point"}]})",
        R"({"chara":{"center":[1]}})",
        R"({"controller":"Other"})",
        "[1, 2]",
        "{",
    };
    for (const std::string& row : rows) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it, and opening it again replaces the previous row.
        std::ofstream(folder / "broken.json") << row;
        try {
            SkillAnimationAsset::Load(folder, "broken");
            ADD_FAILURE() << row << " was taken";
        } catch (const SkillAnimationAsset::Error& error) {
            EXPECT_NE(std::string(error.what()).find("broken.json"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_THROW(SkillAnimationAsset::Load(folder, "absent"), SkillAnimationAsset::Error);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
