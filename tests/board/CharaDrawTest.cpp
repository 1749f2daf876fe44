/*
 * Checks how a refill character is drawn from a list, and how a skill's character list is cleaned
 * of indices the play does not have. Draw results are gathered over many tries into a set, so a
 * row states exactly which characters can come out. The draws use the shared random generator,
 * which the tests seed first, and one case proves that writing masked integers takes nothing from
 * that sequence.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockCharaDraw.h"
#include "Scenes/Game/Blocks/BlockSkillParamCheck.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using namespace BlockCharaDraw;

// Comparing the set for equality checks both directions: nothing outside the expected set turns
// up, and each expected value does. With three equally likely entries, 300 tries make a missing
// one practically impossible.
std::set<int> Results(const std::vector<int>& list, int chance, int excluded, bool redraw) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(redraw ? DrawExcluding(list, chance, excluded) : Draw(list, chance, excluded));
    }
    return seen;
}

TEST(CharaDraw, MainCharacterChance) {
    struct Row {
        int passive, active, chance;
    };
    // A chance of -1 means there is none and must not enter the sum: -1 and 20 give 20, not 19.
    // Only when both are absent is the result -1.
    for (const Row row : {Row{30, 20, 50}, Row{-1, 20, 20}, Row{30, -1, 30}, Row{-1, -1, -1}}) {
        EXPECT_EQ(MainCharaChance(row.passive, row.active), row.chance);
    }
}

TEST(CharaDraw, DrawRules) {
    engine::Random::SeedShared(11);
    struct Row {
        const char* what;
        std::vector<int> list;
        int chance;
        int excluded;
        bool redraw;
        std::set<int> results;
    };
    // The main character is the first list entry, so chance 100 on {5, 6, 7} gives 5 and chance 0
    // leaves 6 and 7. Without a redraw the excluded value can still come out, as the uniform row
    // with 6 excluded shows; only DrawExcluding avoids it. When each entry is excluded, the
    // excluded value is returned after all, so the call still ends.
    const std::vector<Row> rows = {
        {"no refill character", {}, 100, -1, false, {NoChara}},
        {"no refill character, redrawn", {}, -1, 2, true, {NoChara}},
        // Range(1, 1) would give index 1, past the one entry.
        {"one entry with the main chance", {4}, 0, -1, false, {4}},
        {"one entry", {4}, -1, -1, false, {4}},
        {"chance 100, no exclusion", {5, 6, 7}, 100, -1, false, {5}},
        {"chance 0 never draws the main", {5, 6, 7}, 0, -1, false, {6, 7}},
        {"excluded 0 turns the chance off", {5, 6, 7}, 100, 0, false, {5, 6, 7}},
        {"no chance: uniform", {5, 6, 7}, -1, 6, false, {5, 6, 7}},
        {"redrawn past the excluded", {0, 1, 2}, -1, 1, true, {0, 2}},
        // Both loop for ever when redrawn without a bound.
        {"every entry excluded", {2, 2, 2}, -1, 2, true, {2}},
        {"the main is excluded at chance 100", {1, 0, 2}, 100, 1, true, {0, 2}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Results(row.list, row.chance, row.excluded, row.redraw), row.results) << row.what;
    }
}

TEST(CharaDraw, MaskedValueWritesLeaveTheGamesSequenceAlone) {
    const std::vector<int> list = {0, 1, 2, 3, 4};
    engine::Random::SeedShared(99);
    std::vector<int> plain;
    for (int i = 0; i < 50; ++i) {
        plain.push_back(Draw(list, 30, -1));
    }
    // The same seed is set again so that both runs start at the same point; a single extra number
    // taken by a masked write would shift the later draws.
    engine::Random::SeedShared(99);
    Zavel::Common::Utility::CryptoInt masked{0};
    std::vector<int> withWrites;
    for (int i = 0; i < 50; ++i) {
        masked.Value(i);
        withWrites.push_back(Draw(list, 30, -1));
        masked.Value(masked.Value() + 1);
    }
    EXPECT_EQ(plain, withWrites);
}

TEST(SkillParamCheck, AbsentCharactersAreDroppedWithOneReport) {
    std::vector<std::string> reports;
    Zavel::Common::Error::ServerLog::Reset();
    Zavel::Common::Error::ServerLog::SetSender(
        [&](const Zavel::Common::Error::ServerLog::Request& r) { reports.push_back(r.message); });
    BlockSkillParam param;
    param.InitActionChange(std::string("other"), {1, 3, -1, 2});
    for (int i = 0; i < 3; ++i) {
        // With three characters the valid indices are 0 to 2, so 3 and -1 are dropped from {1, 3,
        // -1, 2}. The rest keep their order, and the character to delete is carried over
        // unchanged. The source parameter stays as it was, so each of the three passes meets the
        // same fault, but only the first reports it.
        const auto clean = DropAbsentCharas(param, 0, 3);
        EXPECT_EQ(clean.ChainCharaIndexArray(), (std::vector<int>{1, 2}));
        EXPECT_EQ(clean.DeleteCharaId(), std::optional<std::string>("other"));
    }
    EXPECT_EQ(reports.size(), 1u);
    reports.clear();
    // Valid indices pass through without a report, even when no character is to be deleted.
    param.InitActionChange(std::nullopt, {0, 2});
    EXPECT_EQ(DropAbsentCharas(param, 1, 3).ChainCharaIndexArray(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(reports.empty());
    Zavel::Common::Error::ServerLog::SetSender(nullptr);
    Zavel::Common::Error::ServerLog::Reset();
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
