/*
 * Tests two actions that divide blocks into sectors by their angle around a centre. SectorOf() of
 * each action is first checked alone on plain offsets, including the borders between sectors. The
 * full runs then place blocks at chosen angles with Around() and check that each one follows the
 * size or character of its sector. For Gavra01 the centre is a node of the animation, and for
 * Orlea01 the blocks are laid around the board's centre block.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillActionGavra01.h"
#include "Scenes/Game/Skill/SkillActionOrlea01.h"
#include "tests/skill/SkillActionFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::BlockObject;
using Blocks::EBlockAnime;
using ESector = SkillActionGavra01::ESector;

// Three sizes with equal weight, so the tests cannot know the draw and read it back through
// SectorSize().
constexpr const char* ThreeSizes =
    R"({"num":[{"num":1,"prob":1},{"num":2,"prob":1},{"num":3,"prob":1}]})";

// Angles run counter-clockwise from the positive x axis: 0 gives (1, 0) and 90 gives (0, 1), up to
// rounding.
engine::Vec2 Towards(float degrees) {
    const double radians = degrees * 3.14159265358979 / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

class SkillActionSectorTest : public SkillActionFixture {
protected:
    SkillActionSectorTest() {
        animationNode = engine::SceneObject::Create("skill_animation");
        center = engine::SceneObject::Create("center", animationNode);
        // This local hides the fixture's own `param`, the skill parameter, inside the constructor.
        auto* param = animationNode->AddComponent<SkillGavra01AnimationParam>();
        param->SetCenterTrans(center);
    }
    ~SkillActionSectorTest() override { engine::SceneObject::Destroy(animationNode); }

    // One block of the row per angle, a unit from `at`.
    std::vector<BlockObject*> Around(engine::Vec2 at, const std::vector<float>& degrees) {
        std::vector<BlockObject*> blocks;
        for (BlockObject* block : board->GetBlockList().List()) {
            // Other blocks, such as the centre block, are passed over. Blocks beyond the number of
            // angles stay where they were laid, and with too few blocks the result is shorter than
            // `degrees`.
            if (block->IsBlockType(Blocks::EBlockType::Chara) && blocks.size() < degrees.size()) {
                blocks.push_back(block);
            }
        }
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            blocks[i]->InitPos(at + Towards(degrees[i]));
        }
        return blocks;
    }

    engine::SceneObject* center = nullptr;
};

TEST_F(SkillActionSectorTest, Gavra01SectorsByTheAngleOfTheOffset) {
    struct Row {
        engine::Vec2 offset;
        // Empty means that the offset belongs to no sector at all.
        std::optional<ESector> sector;
    };
    // The middles of the six sectors are 60 degrees apart, at 30, 90, 150, 210, 270 and 330, and
    // the borders lie between them at multiples of 60. The offset for 300 is written out as
    // numbers, so it does not depend on how cos and sin round.
    const std::vector<Row> rows = {
        {Towards(90), ESector::Up},
        {Towards(0), ESector::DownRight},  // the boundary at 0 degrees belongs to DownRight
        {Towards(270), ESector::Down},
        {{0.5f, -0.8660254f}, std::nullopt},  // exactly 300 degrees: opposite the reference
        {Towards(30), ESector::UpRight},
        {Towards(150), ESector::UpLeft},
        {Towards(210), ESector::DownLeft},
        {Towards(330), ESector::DownRight},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SkillActionGavra01::SectorOf(row.offset), row.sector)
            << row.offset.x << "," << row.offset.y;
    }
}

TEST_F(SkillActionSectorTest, Gavra01GrowsEachSectorByItsOwnSize) {
    Lay({"0120120"});
    // The centre at the origin, so that the offset of the block opposite is exact.
    const std::vector<float> degrees = {90, 0, 270, 150, 210, 30};
    std::vector<BlockObject*> blocks = Around({0.0f, 0.0f}, degrees);
    // Seven blocks are laid but six angles given, so the last one was not moved by Around() and is
    // free for the offset without a sector.
    BlockObject* opposite = board->GetBlockList().List().back();
    opposite->InitPos({0.5f, -0.8660254f});
    const std::vector<int> charas = Charas();
    Use(SkillAction::Gavra01, std::string(R"({"sizeKind":"Add","changeSize":)") + ThreeSizes + "}");
    steps->Prepare();
    steps->AnimationEnd();
    const auto& gavra = static_cast<const SkillActionGavra01&>(steps->Action());
    // Neighbouring sectors alternate. Going round from 90 degrees: Up dark, UpLeft bright,
    // DownLeft dark, Down bright, DownRight dark, UpRight bright. The block at 0 degrees counts as
    // DownRight and is dark.
    const std::vector<EBlockAnime> looks = {EBlockAnime::Dark,   EBlockAnime::Dark,
                                            EBlockAnime::Bright, EBlockAnime::Bright,
                                            EBlockAnime::Dark,   EBlockAnime::Bright};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_TRUE(blocks[i]->IsAnimeState(looks[i])) << degrees[i];
    }
    // Sizes change in this step, and the dark and bright looks and the sorting orders have to be
    // undone in it too.
    steps->BeforeEndAction();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // None of the six angles is the one without a sector, so the optional can be read
        // directly.
        const ESector sector = *SkillActionGavra01::SectorOf(Towards(degrees[i]));
        // The laid size 1 plus the sector's draw; a draw of 3 gives 4.
        EXPECT_EQ(blocks[i]->Size(), 1 + gavra.SectorSize(sector)) << degrees[i];
        EXPECT_TRUE(blocks[i]->IsAnimeState(EBlockAnime::Idle));
        EXPECT_EQ(orders[blocks[i]], GameSortingOrder::InvalidOrder);
    }
    EXPECT_EQ(opposite->Size(), 1) << "no sector: it keeps its size";
    EXPECT_TRUE(marked.contains(opposite)) << "though it stays selected";
    steps->EndAction();
    EXPECT_EQ(Charas(), charas);
    EXPECT_TRUE(marked.empty());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(SkillActionSectorTest, Gavra01DrawsItsSizesWithNothingSelected) {
    Lay({"012"});
    Use(SkillAction::Gavra01, std::string(R"({"sizeKind":"Add","changeSize":)") + ThreeSizes + "}",
        SkillSelect::BlockAll, R"({"blockTarget":"Boss"})");
    // The board has no boss, so nothing is selected. The draws must still have taken place, since
    // a size of 0 would fail the lower bound.
    Run();
    const auto& gavra = static_cast<const SkillActionGavra01&>(steps->Action());
    for (int i = 0; i < SkillActionGavra01::SectorNum; ++i) {
        EXPECT_GE(gavra.SectorSize(static_cast<ESector>(i)), 1);
        EXPECT_LE(gavra.SectorSize(static_cast<ESector>(i)), 3);
    }
    EXPECT_EQ(Sizes(), (std::vector<int>{1, 1, 1}));
}

TEST_F(SkillActionSectorTest, Orlea01SectorsAndGapsBySplitAngle) {
    struct Row {
        float split;
        float degrees;
        int sector;
    };
    // Sectors 0, 1 and 2 have their middles at 120, 240 and 0 degrees and are 120 wide. With a
    // split of 120 there are no gaps, and a border goes to the sector that ends there, going
    // counter-clockwise: 60 to sector 2 and 180 to sector 0.
    const std::vector<Row> rows = {
        {60, 120, 0},  {60, 240, 1},  {60, 0, 2},  {60, 60, -1}, {60, 180, -1}, {60, 300, -1},
        {120, 120, 0}, {120, 240, 1}, {120, 0, 2}, {120, 60, 2}, {120, 180, 0}, {120, 270, 1},
    };
    for (const Row& row : rows) {
        // The second argument is the part cut off at each edge of a sector: (120 - 60) / 2 = 30
        // degrees for a split of 60, and 0 for a split of 120.
        EXPECT_EQ(SkillActionOrlea01::SectorOf(Towards(row.degrees), (120.0f - row.split) * 0.5f),
                  row.sector)
            << "split " << row.split << " at " << row.degrees;
    }
}

TEST_F(SkillActionSectorTest, Orlea01GivesEachSectorOneCharacterAndKeepsTheGaps) {
    Lay({"C0120"});
    const engine::Vec2 at = board->CenterBlock()->Pos();
    // The first three angles are the middles of sectors 0, 1 and 2, so blocks[sector] is that
    // sector's block. The fourth lies in the gap between sectors 2 and 0.
    const std::vector<float> degrees = {120, 240, 0, 60};
    std::vector<BlockObject*> blocks = Around(at, degrees);
    const int gapChara = blocks[3]->CharaIndex();
    Use(SkillAction::Orlea01, R"({"replenishBlocNum":2,"replenishBlockSize":1,"splitAngle":60,)"
                              R"("skillGaugeUpRatioDelete":0.25,"skillGaugeUpRatioChain":0.5})");
    steps->Prepare();
    steps->AnimationEnd();
    // 999 and 9999 are sent as well to show that they bring no blocks: two events with two blocks
    // each make 4.
    for (int event : {0, 1, 999, 9999}) {
        steps->SkillAnimationEvent(event);
    }
    const auto& orlea = static_cast<const SkillActionOrlea01&>(steps->Action());
    EXPECT_EQ(orlea.NewAdded().Count(), 4) << "events 0 and 1 each bring two blocks";
    EXPECT_EQ(orlea.SectorBlocks(0).Count(), 1) << "created blocks join only at the end";
    steps->BeforeEndAction();
    const std::vector<int>& targets = orlea.ChangeTargets();
    ASSERT_EQ(targets.size(), 3u);
    // A set drops duplicates, so a size of 3 means that no two sectors share a character.
    EXPECT_EQ(std::set<int>(targets.begin(), targets.end()).size(), 3u);
    for (int sector = 0; sector < SkillActionOrlea01::SectorNum; ++sector) {
        EXPECT_EQ(blocks[static_cast<std::size_t>(sector)]->CharaIndex(),
                  targets[static_cast<std::size_t>(sector)]);
        // Read again after BeforeEndAction(), when the created blocks have joined their sectors,
        // so they are checked along with the laid one.
        for (BlockObject* block : orlea.SectorBlocks(sector).List()) {
            EXPECT_EQ(block->CharaIndex(), targets[static_cast<std::size_t>(sector)]);
            // Character 0 is the main one, and its sector alone gets the gauge ratios from the
            // record.
            const bool main = targets[static_cast<std::size_t>(sector)] == 0;
            EXPECT_EQ(block->SkillGaugeUpRatioDelete().IsActive(), main);
            if (main) {
                EXPECT_FLOAT_EQ(block->SkillGaugeUpRatioDelete().Ratio(), 0.25f);
                EXPECT_FLOAT_EQ(block->SkillGaugeUpRatioChain().Ratio(), 0.5f);
            }
        }
    }
    EXPECT_EQ(blocks[3]->CharaIndex(), gapChara) << "a block in a gap keeps its character";
    for (const auto& [block, order] : orders) {
        EXPECT_EQ(order, GameSortingOrder::InvalidOrder);
    }
    steps->EndAction();
    EXPECT_TRUE(marked.empty());
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
