/*
 * Checks how the board's three JSON texts become tuning values and which texts are refused. Most
 * tests start from the small valid texts in TinyTuning and change one place with Replace, so a
 * failure points at that place. Others read the shipped files, which must load and stay within
 * playable bands. The lookup tests cover indexes below, inside and beyond a table, since sizes in
 * play can be negative or larger than the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BoardTuning.h"
#include "Scenes/Game/GameScriptableObject.h"
#include "engine/core/random.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "tests/board/TinyTuning.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using namespace TinyTuning;

// Returns text, so it cannot use ASSERT, which needs a void function. A file that fails to read is
// reported here and the caller goes on with an empty string.
std::string ReadContent(std::string_view file) {
    auto text = engine::ReadAllText(engine::AppPaths::ContentDirectory() / "board" / file);
    EXPECT_TRUE(text) << file;
    return text.value_or("");
}

TEST(BoardTuning, ShippedDataLoadsWithPlayableValues) {
    const auto tuning = BoardTuning::Load(engine::AppPaths::ContentDirectory() / "board");
    ASSERT_EQ(tuning.typeParams.Count(), 7);
    EXPECT_EQ(tuning.typeParams.GetParam(EBlockType::Center).Touch(),
              BlockTypeParam::ETouch::Chain);
    const auto& chara = tuning.typeParams.GetParam(EBlockType::Chara);
    // Resting neighbours (centres one diameter apart) chain; blocks two apart do not.
    float radius = 0.0f;
    // The farthest collider point from the block's centre serves as its radius.
    for (const auto& p : chara.ColliderPoints()) {
        radius = std::max(radius, p.Length());
    }
    const float diameter = 2.0f * radius;
    // Twice the adjacent distance then lies between 1.1 and 1.2 diameters, above the one-diameter
    // spacing and well below two.
    EXPECT_GE(chara.AdjacentDistance(), 0.55f * diameter);
    EXPECT_LE(chara.AdjacentDistance(), 0.6f * diameter);
    const auto& manager = tuning.managerParam;
    // Bands are checked instead of exact values, so the shipped data can be retuned inside them
    // without touching the test.
    EXPECT_GE(manager.DeleteIntervalNormal(), 0.05f);
    EXPECT_LE(manager.DeleteIntervalNormal(), 0.1f);
    EXPECT_GE(manager.ExplosionWaitNormal(), 0.5f);
    EXPECT_LE(manager.ExplosionWaitNormal(), 1.0f);
}

TEST(BoardTuning, RunningSumsClampTheIndexToTheTable) {
    GameScriptableObject::CalcParamFloat table;
    table.param = {1.0f, 2.0f, 3.0f};
    // Init builds the sums, so it has to follow the filling of param. {1, 2, 3} reads back as 1,
    // 3, 6; indexes below 0 give the first sum and those past the end the last.
    table.Init();
    EXPECT_EQ(table.lastIndex, 2);
    const std::vector<std::pair<int, float>> rows = {{-5, 1.0f}, {-1, 1.0f}, {0, 1.0f},
                                                     {1, 3.0f},  {2, 6.0f},  {99, 6.0f}};
    for (const auto& [index, sum] : rows) {
        EXPECT_FLOAT_EQ(table.GetParam(index), sum) << "index " << index;
    }
    GameScriptableObject::CalcParamFloat empty;
    empty.Init();
    // An empty table has no entry to clamp to and gives 0.
    EXPECT_FLOAT_EQ(empty.GetParam(0), 0.0f);
}

TEST(BoardTuning, MassScaleAndAdjacencyLookups) {
    const auto tuning = BoardTuning::Parse(kManager, Types(), kGenerator);
    const auto& chara = tuning.typeParams.GetParam(EBlockType::Chara);
    // mass [1, 0.5, 0.25]: every size from 2 on has the full sum; a negative size reads entry 0.
    const std::vector<std::pair<int, float>> mass = {
        {-1, 1.0f}, {1, 1.5f}, {2, 1.75f}, {3, 1.75f}, {99, 1.75f}};
    for (const auto& [size, expected] : mass) {
        EXPECT_FLOAT_EQ(chara.CalcMass(size), expected) << "size " << size;
    }
    const auto& base = tuning.managerParam.GetBlockBaseParam();
    // A list of zeros gives a factor of 1, so it leaves the distance as it is, for a negative size
    // too.
    for (const int size : {-1, 1, 5, 99}) {
        EXPECT_FLOAT_EQ(base.GetAdjacentDistanceCorrect(size), 1.0f) << "all-zero list, " << size;
    }
    // The table is [1.0, 0.1]: size 1 sums both entries to 1.1, and size -3 is clamped to the
    // first.
    EXPECT_FLOAT_EQ(base.GetSizeScale(0, 1), 1.1f);
    EXPECT_FLOAT_EQ(base.GetSizeScale(0, -3), 1.0f);
    EXPECT_EQ(tuning.managerParam.NeedChainCount(), 3);
}

TEST(BoardTuning, BigBlockStartHeightTakesTheLastEntryThatApplies) {
    const auto manager = Replace(kManager, R"("needChainCount":3,)",
                                 R"("needChainCount":-2,"bigBlockStartInfos":[{"size":1,)"
                                 R"("posY":4},{"size":30,"posY":5},{"size":20,"posY":6}],)");
    const auto tuning = BoardTuning::Parse(manager, Types(), kGenerator);
    const auto& param = tuning.managerParam;
    EXPECT_EQ(param.NeedChainCount(), 0);
    // List order decides, not the largest size. At 40 all three entries apply and the last one,
    // for size 20, wins with 6. At 25 the entry for 30 is passed over, and at 0 nothing applies,
    // which gives -1.
    const std::vector<std::pair<int, float>> rows = {{0, -1.0f}, {1, 4.0f}, {25, 6.0f}, {40, 6.0f}};
    for (const auto& [size, posY] : rows) {
        EXPECT_FLOAT_EQ(param.GetBigBlockStartPosY(size), posY) << "size " << size;
    }
}

TEST(BoardTuning, LoadRejectsWhatTheBoardCannotRunOn) {
    // The edges cross, so the outline turns one way at two corners and the other way at the other
    // two.
    const std::string bowtie = R"([{"x":0,"y":0},{"x":1,"y":1},{"x":1,"y":0},{"x":0,"y":1}])";
    // All five corners turn the same way, but the outline goes round twice. A check of turn
    // directions alone would accept it.
    const std::string star =
        R"([{"x":0,"y":1},{"x":0.59,"y":-0.81},{"x":-0.95,"y":0.31},{"x":0.95,"y":0.31},)"
        R"({"x":-0.59,"y":-0.81}])";
    // A regular convex outline, so only its number of points, one over the limit, can be at fault.
    const std::string nine =
        R"([{"x":1,"y":0},{"x":0.77,"y":0.64},{"x":0.17,"y":0.98},{"x":-0.5,"y":0.87},)"
        R"({"x":-0.94,"y":0.34},{"x":-0.94,"y":-0.34},{"x":-0.5,"y":-0.87},)"
        R"({"x":0.17,"y":-0.98},{"x":0.77,"y":-0.64}])";
    // Three points are enough in number, but on one line they enclose no area.
    const std::string line = R"([{"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}])";
    // Each case passes three texts of which one is bad; error is a fragment that the message must
    // contain.
    struct Case {
        std::string what;
        std::string manager, types, generator;
        std::string error;
    };
    // Some cases sit right at a limit. There is one scale table, so index 1 is the first that
    // names none. The shares [-1,2] still sum to 1, so each share has to be checked and not just
    // the total. The case without rates keeps four empty mode entries, so that the check on modes
    // passes and the one on rates is reached.
    const std::vector<Case> cases = {
        {"not JSON", "{", Types(), kGenerator, "block_manager_param.json: unreadable"},
        {"six kinds", kManager, Replace(Types(), "," + TypeEntry("Possible") + "]", "]"),
         kGenerator, "needs 7 entries, has 6"},
        {"empty mass", kManager, Replace(Types(), R"("mass":[1.0,0.5,0.25])", R"("mass":[])"),
         kGenerator, "[Chara].mass is empty"},
        {"concave bowtie", kManager, Types(bowtie), kGenerator, "[Bomb].colliderPoints is not"},
        {"star winds twice", kManager, Types(star), kGenerator, "[Bomb].colliderPoints is not"},
        {"collinear", kManager, Types(line), kGenerator, "[Bomb].colliderPoints is not"},
        {"nine points", kManager, Types(nine), kGenerator, "[Bomb].colliderPoints needs 3 to 8"},
        {"scale table out of range", kManager,
         Replace(Types(), R"("sizeScaleIndex":0)", R"("sizeScaleIndex":1)"), kGenerator,
         "sizeScaleIndex names no sizeScale table"},
        {"empty size scale", Replace(kManager, R"({"param":[1.0,0.1]})", R"({"param":[]})"),
         Types(), kGenerator, "sizeScale[0] is empty"},
        {"empty adjacency", Replace(kManager, R"({"param":[0,0,0]})", R"({"param":[]})"), Types(),
         kGenerator, "adjacentDistanceCorrect is empty"},
        {"explosion size 0", Replace(kManager, R"("explosionSize":5)", R"("explosionSize":0)"),
         Types(), kGenerator, "explosionSize is below 1"},
        {"negative wait", Replace(kManager, "0.8", "-0.1"), Types(), kGenerator,
         "explosionWaitNormal is below 0"},
        {"bonus sizes descend", Replace(kManager, "[10,20]", "[20,10]"), Types(), kGenerator,
         "not ascending"},
        {"three modes", kManager, Types(), Replace(kGenerator, R"(,{"maxBlockNum":12}])", "]"),
         "one entry per mode"},
        {"no share in a size list", kManager, Types(),
         Replace(kGenerator, R"("SizeRate":[0,2])", R"("SizeRate":[0,0])"),
         "firstReplenishRates[1].SizeRate has no share"},
        {"empty size list", kManager, Types(),
         Replace(kGenerator, R"("SizeRate":[1])", R"("SizeRate":[])"),
         "firstReplenishRates[0].SizeRate has no share"},
        {"negative share", kManager, Types(),
         Replace(kGenerator, R"("SizeRate":[0,2])", R"("SizeRate":[-1,2])"), "negative share"},
        {"no character share", kManager, Types(),
         Replace(kGenerator, R"("CharaIndexRate":5)", R"("CharaIndexRate":0)"),
         "CharaIndexRate has no share"},
        {"no rates", kManager, Types(),
         R"({"addLimitInfos":[{},{},{},{}],"firstReplenishRates":[]})",
         "firstReplenishRates is empty"},
    };
    for (const auto& c : cases) {
        try {
            BoardTuning::Parse(c.manager, c.types, c.generator);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const BoardTuningError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST(BoardTuning, MissingFolderNamesTheFile) {
    try {
        BoardTuning::Load("/nonexistent/board");
        FAIL() << "loaded";
    } catch (const BoardTuningError& e) {
        // The message says missing where broken JSON says unreadable, so the two causes can be
        // told apart.
        EXPECT_NE(std::string(e.what()).find("block_manager_param.json: missing"),
                  std::string::npos);
    }
}

TEST(BoardTuning, MaskedSumsLeaveTheGameSequenceAlone) {
    // The same seed is set twice, with parsing between the second seeding and its draw. If parsing
    // took even one number from the shared generator, the draw would no longer match the first.
    engine::Random::SeedShared(77);
    const auto first = engine::Random::Shared().NextUInt32();
    engine::Random::SeedShared(77);
    BoardTuning::Parse(ReadContent(BoardTuning::ManagerFile), ReadContent(BoardTuning::TypesFile),
                       ReadContent(BoardTuning::GeneratorFile));
    EXPECT_EQ(engine::Random::Shared().NextUInt32(), first);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
