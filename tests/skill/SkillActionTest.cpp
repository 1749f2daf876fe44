/*
 * Tests the actions that change, delete, absorb or create blocks, or fill the gauge. Most tests
 * lay a board, build the skill with Use() and take it through its phases, many of them looping
 * over a table of records and expected results. As the board, the trace and the fixture's recorded
 * calls carry over from row to row, each loop resets those it compares. Deletions are read from
 * the trace after Step() has let the board run on, while sizes, characters and marks are read
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Skill/SkillActionAbsorb.h"
#include "Scenes/Game/Skill/SkillActionChange.h"
#include "tests/skill/SkillActionFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::BlockObject;
using EFlags = Blocks::EFlags;

class SkillActionTest : public SkillActionFixture {
protected:
    // Every character block back to the pattern's characters, one per block in board order.
    void Recolour(const std::vector<int>& pattern) {
        // Expects a board of character blocks alone, since the cast result is used directly, and a
        // pattern with at least one entry per block.
        const auto& blocks = board->GetBlockList().List();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(blocks[i]);
            board->ChangeCharaBlockImmediate(*chara, pattern[i], GameSortingOrder::InvalidOrder);
        }
    }
    // Valid after Use() with SkillAction::Change; for another kind the cast would name the wrong
    // type.
    const SkillActionChange& Change() {
        return static_cast<const SkillActionChange&>(steps->Action());
    }
    int Count(EFlags flag) const {
        const auto& blocks = board->GetBlockList().List();
        return static_cast<int>(std::count_if(blocks.begin(), blocks.end(),
                                              [flag](auto* b) { return b->TestFlag(flag); }));
    }

    // Built from parts of the base fixture, which are constructed before this member.
    Blocks::BlockInitParam bossParam{base(), gameParam, Blocks::EBlockType::Boss,
                                     Blocks::BlockOrder::OtherOrder};
};

TEST_F(SkillActionTest, EachChangeKindPicksItsCharacter) {
    // The same characters as the two rows laid below, read from left to right.
    const std::vector<int> pattern = {0, 1, 2, 0, 1, 2, 0, 1};
    Lay({"0120", "1201"});
    using Check = std::function<bool(const std::vector<int>&)>;
    // Builds a check that holds when each block has character c.
    auto all = [](int c) {
        return [c](const std::vector<int>& v) {
            return std::all_of(v.begin(), v.end(), [c](int x) { return x == c; });
        };
    };
    struct Row {
        std::string json;
        int owner;
        Check check;
    };
    // Owners are chosen so that kinds cannot be confused: Self with owner 2 must give 2, while
    // Main with owner 1 must still give 0. OtherRandom with owner 1 may give anything but 1.
    const std::vector<Row> rows = {
        {R"({"kind":"None"})", 0, [&](const auto& v) { return v == pattern; }},
        {R"({"kind":"Self"})", 2, all(2)},
        {R"({"kind":"Main"})", 1, all(0)},
        {R"({"kind":"Chara","changeCharas":["chara1"]})", 0, all(1)},
        // One draw for the whole change, whichever it is.
        {R"({"kind":"Chara","changeCharas":["chara1","chara2"]})", 0,
         [](const auto& v) { return v == std::vector<int>(8, v[0]) && v[0] != 0; }},
        // A draw per block: both listed characters come up among eight blocks.
        {R"({"kind":"CharaRandom","changeCharas":["chara1","chara2"]})", 0,
         [](const auto& v) {
             // With even odds, eight draws would all be the same 2 times in 256, so this row rests
             // on the sequence that the generator gives.
             return std::set<int>(v.begin(), v.end()) == std::set<int>{1, 2};
         }},
        // Nothing to draw from: no block changes.
        {R"({"kind":"Chara","changeCharas":[]})", 0, [&](const auto& v) { return v == pattern; }},
        {R"({"kind":"CharaRandom"})", 0, [&](const auto& v) { return v == pattern; }},
        {R"({"kind":"OtherRandom"})", 1,
         [](const auto& v) { return std::find(v.begin(), v.end(), 1) == v.end(); }},
    };
    for (const Row& row : rows) {
        // The previous row may have changed the characters, and some rows expect the pattern to be
        // kept.
        Recolour(pattern);
        charaIndex = row.owner;
        Use(SkillAction::Change, row.json);
        Run();
        const std::vector<int> charas = Charas();
        EXPECT_TRUE(row.check(charas)) << row.json << " gave " << ::testing::PrintToString(charas);
        // The flag is checked on the blocks and the mark on the host, as the two are cleared
        // separately.
        EXPECT_EQ(Count(EFlags::SkillImpact), 0) << "every block is unmarked at the end";
        EXPECT_TRUE(marked.empty());
    }
}

TEST_F(SkillActionTest, AroundTakesTheFirstSelectableNeighbourAndALonerStillGrows) {
    // The empty cell leaves the block of character 2 without a neighbour.
    Lay({"01.2"});
    Use(SkillAction::Change, R"({"kind":"Around","sizeKind":"Add","changeSize":)" + Size(2) + "}");
    Run();
    // The first block takes 1 from its neighbour and the second stays 1; a plain swap of the two
    // would give 1, 0, 2. The loner keeps its character but grows like the others, 1 + 2 = 3.
    EXPECT_EQ(Charas(), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(Sizes(), (std::vector<int>{3, 3, 3}));
}

TEST_F(SkillActionTest, SizeKindsSetAddOrKeepAndACountIsHeldToTheBlockLimit) {
    Lay({"012"});
    struct Row {
        std::string sizeKind;
        int size;
        int expected;
    };
    // Low enough for the last row to reach it: a requested size of 1000 comes out as 10.
    blockLimit = 10;
    for (const Row& row : std::vector<Row>{{"Change", 1, 1},  // below the block's size: shrinks
                                           {"Change", 4, 4},
                                           {"Add", 2, 5},
                                           {"None", 4, 3},
                                           {"Change", 1000, 10}}) {
        // Each row starts from size 3, so Add 2 gives 5 and None leaves 3.
        for (BlockObject* block : board->GetBlockList().List()) {
            block->SetSize(3, BlockObject::EDispSize::None, false);
        }
        Use(SkillAction::Change,
            R"({"sizeKind":")" + row.sizeKind + R"(","changeSize":)" + Size(row.size) + "}");
        Run();
        EXPECT_EQ(Sizes(), std::vector<int>(3, row.expected)) << row.sizeKind << " " << row.size;
        EXPECT_EQ(Charas(), (std::vector<int>{0, 1, 2})) << "kind None keeps the characters";
    }
}

TEST_F(SkillActionTest, TheChangeSoundIsForSceneCardsOnceAndNeverForNothing) {
    struct Row {
        int owner;
        std::string target;
        std::size_t sounds;
    };
    Lay({"0120"});
    // Owner -1 is the scene card. Four blocks change but one sound is expected, and with Chest as
    // the target the board offers nothing to change, so there is none.
    for (const Row& row : std::vector<Row>{{-1, "Chara", 1}, {0, "Chara", 0}, {-1, "Chest", 0}}) {
        sounds.clear();
        charaIndex = row.owner;
        Use(SkillAction::Change, R"({"kind":"Main"})", SkillSelect::BlockAll,
            R"({"blockTarget":")" + row.target + R"("})");
        Run();
        EXPECT_EQ(sounds.size(), row.sounds) << row.owner << " " << row.target;
        if (!sounds.empty()) {
            EXPECT_EQ(sounds[0], GameSound::SE::SkillCharachange);
        }
    }
}

TEST_F(SkillActionTest, TheExplodingLastBossIsNeverChosen) {
    struct Row {
        bool last;
        bool exploding;
        bool chosen;
    };
    for (const Row& row : std::vector<Row>{
             {false, false, true}, {true, false, true}, {false, true, true}, {true, true, false}}) {
        auto* boss = MakeBlock<Blocks::BlockObjectBoss>(bossParam, {0.0f, 0.0f});
        boss->IsLastBoss(row.last);
        if (row.exploding) {
            // A boss counts as exploding once it has its explosion size. Without this call it
            // keeps the size it was made with.
            boss->SetSize(boss->GetExplosionSize(), BlockObject::EDispSize::None, false);
        }
        // Cleared after the boss is made, so that it is the one block on the board however it got
        // there, and the boss of the row before is gone.
        board->GetBlockList().Clear();
        board->GetBlockList().Add(boss);
        Use(SkillAction::Change, "{}", SkillSelect::BlockAll, R"({"blockTarget":"Boss"})");
        steps->Prepare();
        steps->AnimationEnd();
        // Being the last boss or exploding does not rule a block out by itself; both together do.
        EXPECT_EQ(Change().ChangeList().Count(), row.chosen ? 1 : 0)
            << "last " << row.last << " exploding " << row.exploding;
        EXPECT_EQ(marked.contains(boss), row.chosen);
        steps->EndAction();
    }
}

TEST_F(SkillActionTest, ASelectedBlockTakesTheSkillOrderOnlyDuringTheMovie) {
    Lay({"01"});
    // Set before Use(), which passes it on when the steps are built.
    selectOrder = GameSortingOrder::SkillAnimationBlockFront;
    for (bool movie : {false, true}) {
        orders.clear();
        moviePlay = movie;
        Use(SkillAction::Change, "{}");
        Run();
        // The map gets an entry for each block given an order, so 0 means that the order was never
        // set and 2 that both blocks had it.
        EXPECT_EQ(orders.size(), movie ? 2u : 0u);
        for (const auto& [block, order] : orders) {
            EXPECT_EQ(order, GameSortingOrder::SkillAnimationBlockFront);
        }
    }
}

TEST_F(SkillActionTest, DeleteTakesTheWholeListAtOnceScoredAsASkill) {
    Lay({"0001"});
    Start();
    Use(SkillAction::Delete, R"({"scoreType":"SkillDelete03"})");
    Run();
    // The loop should find nothing; if it does, it names each block that is left.
    for (BlockObject* block : Player().List()) {
        ADD_FAILURE() << "the player's list is emptied, not left with " << Id(block);
    }
    Step(30);
    ASSERT_FALSE(trace.empty());
    const auto list = std::find_if(trace.begin(), trace.end(), [](const std::string& row) {
        return row.find("list") != std::string::npos;
    });
    ASSERT_NE(list, trace.end());
    // All four go in one list although one of them is another character, so a skill's list need
    // not be of one kind.
    EXPECT_NE(list->find("n=4"), std::string::npos) << *list;
    EXPECT_EQ(effects[0], 4);
    // Each of the four effects was created with a block to follow.
    EXPECT_EQ(following, 4);
}

TEST_F(SkillActionTest, DeleteMarksTapImpactAndItsScoreKind) {
    Lay({"0001"});
    Start();
    Use(SkillAction::Delete, R"({"scoreType":"SkillDelete03"})");
    steps->Prepare();
    // Stops before the ending steps, while the blocks are still on the player's list and carry
    // their flags.
    steps->AnimationEnd();
    for (BlockObject* block : board->GetBlockList().List()) {
        EXPECT_TRUE(block->TestFlag(EFlags::TapImpact | EFlags::SkillImpact));
        EXPECT_TRUE(block->TestFlag(EFlags::Select));
        EXPECT_EQ(block->ScoreType(), GameScoreType::SkillDelete03);
    }
    EXPECT_EQ(Player().Count(), 4);
}

TEST_F(SkillActionTest, AShortSkillListIsUnselectedNotDeleted) {
    struct Row {
        std::vector<std::string> rows;
        bool deleted;
    };
    // Two blocks are too few and three are enough. The chest is no character block, so that row
    // selects nothing and checks the empty list.
    for (const Row& row : std::vector<Row>{{{"01"}, false}, {{"X"}, false}, {{"012"}, true}}) {
        board->GetBlockList().Clear();
        trace.clear();
        Lay(row.rows);
        Start();
        Use(SkillAction::Delete, R"({"scoreType":"SkillDelete02"})");
        Run();
        Step(30);
        const bool listed = std::any_of(trace.begin(), trace.end(), [](const std::string& r) {
            return r.find("list") != std::string::npos;
        });
        EXPECT_EQ(listed, row.deleted) << row.rows[0];
        // The list has to be empty in either case, whether its blocks were deleted or handed back.
        EXPECT_EQ(Player().Count(), 0);
        if (!row.deleted) {
            // Handed back clean: a later chain of them is the player's, scored as usual, and
            // other skills may take them.
            for (const BlockObject* block : board->GetBlockList().List()) {
                EXPECT_FALSE(block->TestFlag(EFlags::SkillImpact | EFlags::TapImpact));
                EXPECT_EQ(block->ScoreType(), GameScoreType::Normal);
            }
            EXPECT_TRUE(marked.empty());
        }
    }
}

TEST_F(SkillActionTest, AbsorbGrowsTheSkillsBlockByWhatItDeletes) {
    struct Row {
        int owner;
        int grown;  // the size of the block of character 1, -1: none absorbs
    };
    // Owner 1 has a block on the board: its own size 1 plus the deleted 1, 2 and 1 makes 5. Owner
    // 2 has none, so nothing grows.
    for (const Row& row : std::vector<Row>{{1, 1 + 1 + 2 + 1}, {2, -1}}) {
        board->GetBlockList().Clear();
        effects.clear();
        Lay({"0001"});
        At(1, 0)->SetSize(2, BlockObject::EDispSize::None, false);
        BlockObject* own = At(3, 0);
        Start();
        charaIndex = row.owner;
        Use(SkillAction::Absorb, "{}");
        steps->Prepare();
        const auto& absorb = static_cast<const SkillActionAbsorb&>(steps->Action());
        // Already chosen in Prepare(), before the first pick.
        EXPECT_EQ(absorb.AbsorbBlock(), row.grown < 0 ? nullptr : own);
        // The three blocks of character 0; the absorbing block in column 3 is not picked.
        for (int column = 0; column < 3; ++column) {
            steps->Action().SelectBlockAction(*board, *At(column, 0), -1);
        }
        steps->EndAction();
        // Number 1 is the effect of the absorbing block and number 0 that of each deleted one.
        // `effects` is cleared per row, so the counts do not add up.
        EXPECT_EQ(effects[1], row.grown < 0 ? 0 : 1) << "the absorbing block shows once";
        EXPECT_EQ(effects[0], 3);
        if (row.grown >= 0) {
            EXPECT_EQ(own->Size(), row.grown);
            EXPECT_FALSE(marked.contains(own));
        }
        Step(30);
        EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const std::string& r) {
            return r.find("list n=3") != std::string::npos;
        })) << "the three are deleted either way";
        trace.clear();
    }
}

TEST_F(SkillActionTest, CreateBlockBringsItsCountOfBlocks) {
    struct Row {
        std::string json;
        int made;
        // For rows with -1 the test just asks for a valid character index.
        int chara;  // -1: any
    };
    const std::vector<Row> rows = {
        {R"({"createBlockType":"MainBlock","createBlockNum":3,"createBlockSize":2})", 3, 0},
        {R"({"createBlockType":"Random","createBlockNum":2,"createBlockSize":1})", 2, -1},
        {R"({"createBlockNum":0,"createBlockSize":2})", 0, 0},
        {R"({"createBlockNum":-4,"createBlockSize":2})", 0, 0},
    };
    for (const Row& row : rows) {
        board->GetBlockList().Clear();
        effects.clear();
        Use(SkillAction::CreateBlock, row.json);
        Run();
        const auto& made = board->GetBlockList().List();
        // A count of 0 or below makes no blocks, so -4 has to behave like 0.
        ASSERT_EQ(static_cast<int>(made.size()), row.made) << row.json;
        for (const BlockObject* block : made) {
            if (row.chara >= 0) {
                EXPECT_EQ(block->CharaIndex(), row.chara);
            } else {
                EXPECT_GE(block->CharaIndex(), 0);
            }
        }
        EXPECT_EQ(effects[0], row.made);
    }
}

TEST_F(SkillActionTest, ABlockMadeAtItsExplosionSizeLandsInReach) {
    Use(SkillAction::CreateBlock,
        R"({"createBlockType":"MainBlock","createBlockNum":8,"createBlockSize":5})");
    Run();
    // Nothing was laid, so the eight created blocks are all there is.
    ASSERT_EQ(board->GetBlockList().Count(), 8);
    for (const BlockObject* block : board->GetBlockList().List()) {
        // Confirms that size 5 reaches the explosion size; without that the bounds below would be
        // checked on ordinary blocks.
        ASSERT_TRUE(block->IsExplosion());
        EXPECT_GE(block->Pos().x, -1.75f);
        EXPECT_LE(block->Pos().x, 1.25f);
        EXPECT_GE(block->Pos().y, -1.75f);
        EXPECT_LE(block->Pos().y, 1.25f);
    }
}

TEST_F(SkillActionTest, InstantBonusFillsTheCharacterGaugeOnlyByAPositiveShare) {
    struct Row {
        int bonus;
        std::vector<std::pair<int, float>> expected;
    };
    // The share is passed on as it stands: 30 arrives as 30.0, not as 0.3. Zero and negative
    // values must make no call at all.
    for (const Row& row : std::vector<Row>{{30, {{0, 30.0f}}}, {0, {}}, {-5, {}}}) {
        gaugeRates.clear();
        Use(SkillAction::InstantBonus, R"({"bonusSkillGauge":)" + std::to_string(row.bonus) + "}",
            SkillSelect::None, "{}");
        Run();
        EXPECT_EQ(gaugeRates, row.expected) << row.bonus;
    }
}

TEST_F(SkillActionTest, MainBlockOtherDeleteGrowsTheMainCharacterAndDeletesTheRest) {
    Lay({"0112", "2X0"});
    Start();
    Use(SkillAction::MainBlockOtherDelete, R"({"addSize":2})", SkillSelect::BlockAll,
        R"({"blockTarget":"Chara, Chest"})");
    Run();
    // Character 0 stands at both corners and grows from 1 to 1 + 2 = 3 without staying selected.
    EXPECT_EQ(At(0, 0)->Size(), 3);
    EXPECT_EQ(At(2, 1)->Size(), 3);
    EXPECT_FALSE(marked.contains(At(0, 0)));
    Step(30);
    const auto list = std::find_if(trace.begin(), trace.end(), [](const std::string& row) {
        return row.find("list") != std::string::npos;
    });
    ASSERT_NE(list, trace.end());
    // Two blocks of character 1 and two of character 2 make the 4.
    EXPECT_NE(list->find("n=4"), std::string::npos) << *list << ": the chest takes a hit instead";
}

TEST_F(SkillActionTest, AKindWithoutAnActionMakesNoSteps) {
    // 20 is a value with no action behind it. Create() is called directly, because Use() asserts
    // that steps come back, and here null is the right answer.
    param.Init(100, SkillSelect::None, SkillSelectParamBase{}, static_cast<SkillAction>(20),
               SkillActionParamBase{});
    EXPECT_EQ(SkillSteps::Create({*this, *this, *this}, param, selectOrder, nullptr, nullptr),
              nullptr);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
