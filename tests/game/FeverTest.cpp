#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/GameFever.h"
#include "Scenes/Game/GameFeverParam.h"
#include "Scenes/Game/GameParam.h"
#include "tests/board/BlockFixture.h"
#include "tests/game/Abilities.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockList;
using Blocks::EFlags;
using PropItem::AbilityType;

TEST(FeverFormulaTest, ChainAndTapFormulasTruncateWhereTheyStand) {
    // 30 × 10999 / 10000 = 32, then 11000 × 32 / 10000 = 35.
    EXPECT_EQ(GameCalcFever::CalcFeverPointChain(10, 3, 333, 4, 250), 35);
    struct Row {
        std::int32_t size, rate, points;
    };
    const std::vector<Row> rows = {{7, 10000, 49}, {7, 15000, 70}, {0, 15000, 0}, {1, 9999, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(GameCalcFever::CalcFeverPointDelete(row.size, row.rate), row.points)
            << row.size << " at " << row.rate;
    }
    // 32-bit steps wrap rather than overflow.
    EXPECT_EQ(GameCalcFever::CalcFeverPointDelete(65536, 20000), 0);

    GameFeverParam param;
    param.feverPointChains = {0, 0, 500, 500, 500, 500};
    GameCalcFever calc;
    calc.Init(nullptr, param);
    const std::vector<std::pair<int, std::int32_t>> chains = {
        {0, 0}, {2, 500}, {3, 1000}, {5, 2000}, {9, 2000}};
    for (const auto& [chain, bonus] : chains) {
        EXPECT_EQ(calc.GetChainBonus(chain), bonus) << chain;
    }
    EXPECT_EQ(calc.GetSizeBonus(4), 0);  // an empty table
}

// Lists of the tiny board (explosion size 5) through the play's fever.
class FeverTest : public Blocks::BlockFixture {
protected:
    FeverTest() {
        feverParam.feverPointMaxs = {100, 150, 200};
        feverParam.feverPointDeleteRate = 15000;
        feverParam.feverPointChains = {0, 0, 333};
        feverParam.feverPointSizes = {0, 0, 0, 0, 250};
    }

    GameParam Play(std::vector<std::pair<AbilityType, const char*>> abilities) {
        GameParam param;
        param.Init(60.0f, std::nullopt, {}, std::nullopt, TestAbilities::Of(abilities), {}, nullptr,
                   {}, {}, {}, std::nullopt, nullptr, nullptr, nullptr);
        return param;
    }

    BlockList Tap(int size) {
        BlockList list;
        auto* block = Chara(0, {0, 0}, size);
        block->SetFlag(EFlags::TapImpact);
        list.Add(block);
        return list;
    }

    GameFeverParam feverParam;
};

TEST_F(FeverTest, PointsByChainOrTapWithTheExplosionAbility) {
    const GameParam play =
        Play({{AbilityType::FeverGaugeBonusOnExplosion, R"({"feverGaugeBonusOnExplosion":30})"},
              {AbilityType::FeverGaugeBonusOnExplosion, R"({"feverGaugeBonusOnExplosion":20})"}});
    GameFeverSingle fever;
    fever.Init(&play, feverParam);

    // A chain of three blocks of total size 4: 35 points; a Center counts in the chain only.
    BlockList chain;
    chain.Add(Chara(0, {0, 0}, 2));
    chain.Add(Chara(0, {1, 0}, 1));
    chain.Add(Chara(0, {2, 0}, 1));
    EXPECT_EQ(fever.CalcFeverPoint(chain), 35);

    // A tap of size 4 (7 would explode): 4 × (4 × 1.5) = 24; at explosion size 7 × 10 × 1.5.
    EXPECT_EQ(fever.CalcFeverPoint(Tap(4)), 24);
    EXPECT_EQ(fever.CalcFeverPoint(Tap(7)), 105);

    const GameParam none = Play({});
    GameFeverSingle plain;
    plain.Init(&none, feverParam);
    EXPECT_EQ(plain.CalcFeverPoint(Tap(7)), 70);
}

TEST_F(FeverTest, ThresholdsAdvanceAndTheSurplusIsLost) {
    const GameParam play = Play({{AbilityType::FeverTimeBonus, R"({"feverTimeBonus":1.5})"},
                                 {AbilityType::FeverTimeBonus, R"({"feverTimeBonus":1.5})"}});
    GameFeverSingle fever;
    fever.Init(&play, feverParam);
    // Two props of 1.5 s make the 10 s fever last 13 s.
    EXPECT_FLOAT_EQ(fever.FeverTime(), 13.0f);
    EXPECT_FLOAT_EQ(fever.FeverBonusTime(), 5.0f);

    // Taps of size 7 give 70 points, of size 4 give 24. Each row is one deletion.
    struct Row {
        int tapSize;
        bool starts;
        std::int32_t pointsAfter;  // before a start clears them
        std::int32_t maxAfter;
    };
    fever.SetFeverGaugeRate(0.9f);
    EXPECT_EQ(fever.FeverPoint(), 90);
    const std::vector<Row> rows = {
        {7, true, 160, 150},  // 90 to 160 starts the first fever; the 60 over are lost
        {7, false, 70, 150}, {7, false, 140, 150}, {4, true, 164, 200},
        {7, false, 70, 200}, {7, false, 140, 200}, {7, true, 210, 200},  // the last repeats
    };
    for (const auto& row : rows) {
        EXPECT_EQ(fever.AddFeverPoint(Tap(row.tapSize)), row.starts);
        EXPECT_EQ(fever.FeverPoint(), row.pointsAfter);
        EXPECT_EQ(fever.FeverPointMax(), row.maxAfter);
        if (row.starts) {
            fever.StartFever();
            EXPECT_EQ(fever.FeverPoint(), 0);
            // Nothing is gathered while fever runs.
            EXPECT_FALSE(fever.AddFeverPoint(Tap(7)));
            EXPECT_EQ(fever.FeverPoint(), 0);
            EXPECT_FLOAT_EQ(fever.GetFeverGaugeRate(), 1.0f);
            EXPECT_FALSE(fever.UpdateFever(6.5f));
            EXPECT_FLOAT_EQ(fever.GetFeverGaugeRate(), 0.5f);
            EXPECT_FALSE(fever.UpdateFever(6.49f));
            // 0.01 s left and a step of 0.016 s ends it in that step.
            EXPECT_TRUE(fever.UpdateFever(0.016f));
            fever.EndFever();
            EXPECT_FLOAT_EQ(fever.FeverTimer(), 0.0f);
            EXPECT_FALSE(fever.UpdateFever(1.0f));
        }
    }
}

TEST_F(FeverTest, StartBonusFillsAShareOfTheFirstGauge) {
    feverParam.feverPointMaxs = {150};
    const GameParam none = Play({});
    GameFeverSingle fever;
    fever.Init(&none, feverParam);
    fever.SetFeverGaugeRate(30 / 100.0f);
    EXPECT_EQ(fever.FeverPoint(), 45);
    EXPECT_FLOAT_EQ(fever.GetFeverGaugeRate(), 0.3f);

    // Without gauge sizes the gauge never fills.
    feverParam.feverPointMaxs.clear();
    GameFeverSingle empty;
    empty.Init(&none, feverParam);
    EXPECT_FALSE(empty.AddFeverPoint(Tap(7)));
}

}  // namespace
}  // namespace Zavel::Scenes::Game
