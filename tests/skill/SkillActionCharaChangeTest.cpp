/*
 * Checks the skill actions that recolour, grow, throw or delete blocks after a selection. A test
 * lays blocks from strings of character digits, calls Use with the action's JSON, then either lets
 * Run do the whole skill or calls the steps itself from Prepare to EndAction, with picks and
 * animation events between. Results are read from the blocks' characters and sizes, the set of
 * marked blocks, the effect counts and the traced delete lists. Tests that fix the play seed clear
 * it again at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "Scenes/Game/PlaySeed.h"
#include "Scenes/Game/Skill/SkillActionBrena01.h"
#include "Scenes/Game/Skill/SkillActionDavren02.h"
#include "Scenes/Game/Skill/SkillActionIlvy01.h"
#include "engine/animation/animator.h"
#include "tests/boardview/SkillWordTemplate.h"
#include "tests/skill/SkillActionFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::BlockObject;
using EFlags = Blocks::EFlags;

class SkillActionCharaChangeTest : public SkillActionFixture {
protected:
    // Sizes go to blocks in the board list's order. The list must hold at least as many blocks as
    // there are sizes; blocks beyond them keep theirs.
    void SetSizes(const std::vector<int>& sizes) {
        const auto& blocks = board->GetBlockList().List();
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            blocks[i]->SetSize(sizes[i], BlockObject::EDispSize::None, false);
        }
    }
    // The cast is unchecked, so call this only while the skill in use has an action derived from
    // SkillActionChange.
    const SkillActionChange& Change() {
        return static_cast<const SkillActionChange&>(steps->Action());
    }
    int Flagged(EFlags flag) const {
        const auto& blocks = board->GetBlockList().List();
        return static_cast<int>(std::count_if(blocks.begin(), blocks.end(),
                                              [flag](auto* b) { return b->TestFlag(flag); }));
    }
};

// The smallest size is 3 and two blocks share it, so both become character 0, while the block of 5
// keeps character 1. The marks wait for event 0; neither the end of the animation nor event 1 sets
// them.
TEST_F(SkillActionCharaChangeTest, Tivna01ChangesOnlyTheSmallestAndUnmarksAll) {
    Lay({"121"});
    SetSizes({3, 3, 5});
    Use(SkillAction::Tivna01, R"({"kind":"Main"})");
    steps->Prepare();
    steps->AnimationEnd();
    EXPECT_TRUE(marked.empty()) << "nothing lights up before its event";
    EXPECT_EQ(effects[0], 0);
    steps->SkillAnimationEvent(1);
    EXPECT_TRUE(marked.empty());
    steps->SkillAnimationEvent(0);
    EXPECT_EQ(marked, (std::set<const BlockObject*>{At(0, 0), At(1, 0)}));
    steps->BeforeEndAction();
    EXPECT_EQ(Charas(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Change().ChangeList().Count(), 3) << "the list is whole again for the end";
    steps->EndAction();
    EXPECT_TRUE(marked.empty());
    EXPECT_EQ(Flagged(EFlags::SkillImpact), 0);
}

// A part is at least 1, so there can be no more parts than the total. {4, 4} and {1, 1} sit on
// that edge, where 1 for each part is the one possible split; {10, 4} and {30, 3} leave room for
// chance.
TEST_F(SkillActionCharaChangeTest, Brena01SplitsIntoPartsOfAtLeastOne) {
    struct Row {
        int total;
        int parts;
    };
    engine::Random random(5);
    for (const Row& row : std::vector<Row>{{10, 4}, {4, 4}, {1, 1}, {30, 3}}) {
        const std::vector<int> parts = SkillActionBrena01::Split(row.total, row.parts, random);
        ASSERT_EQ(static_cast<int>(parts.size()), row.parts);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), row.total);
        EXPECT_TRUE(std::all_of(parts.begin(), parts.end(), [](int p) { return p >= 1; }));
    }
    // Two separate generators with one seed must give the same parts, so the split depends on
    // nothing but its arguments.
    engine::Random first(9);
    engine::Random second(9);
    EXPECT_EQ(SkillActionBrena01::Split(20, 4, first), SkillActionBrena01::Split(20, 4, second));
}

// Add shares the drawn size out over the blocks: four blocks of 1 and a draw of 10 sum to 14.
// Change sets a size to reach instead, and None leaves the sizes alone.
TEST_F(SkillActionCharaChangeTest, Brena01GrowsByItsPartsAndKeepsCharacters) {
    struct Row {
        std::string sizeKind;
        int drawn;
        std::vector<int> before;
        int total;  // the sizes after, summed
        // Left empty where the split is up to chance; then just the sum is checked.
        std::vector<int> exact;
    };
    const std::vector<Row> rows = {
        {"Add", 10, {1, 1, 1, 1}, 14, {}},
        // Raised to the block count: one each.
        {"Add", 2, {1, 1, 1, 1}, 8, {2, 2, 2, 2}},
        // Change only grows: the block of 5 keeps its size, the block of 1 comes to 3.
        {"Change", 3, {5}, 5, {5}},
        {"Change", 3, {1}, 3, {3}},
        {"None", 10, {1, 1}, 2, {1, 1}},
    };
    // A fixed play seed makes the random split the same on each run of the test.
    PlaySeed::Set(31);
    for (const Row& row : rows) {
        board->GetBlockList().Clear();
        // Lays as many blocks as the row has sizes: two sizes give "01", four give "0120".
        Lay({std::string("0120").substr(0, row.before.size())});
        SetSizes(row.before);
        const std::vector<int> charas = Charas();
        Use(SkillAction::Brena01, R"({"kind":"Main","sizeKind":")" + row.sizeKind +
                                      R"(","changeSize":)" + Size(row.drawn) + "}");
        Run();
        const std::vector<int> sizes = Sizes();
        EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), row.total) << row.sizeKind;
        if (!row.exact.empty()) {
            EXPECT_EQ(sizes, row.exact) << row.sizeKind << " " << row.drawn;
        }
        EXPECT_EQ(Charas(), charas) << "no character changes";
        EXPECT_TRUE(sounds.empty());
    }
    // The seed is set through a static call and would otherwise carry over into later tests.
    PlaySeed::Set(std::nullopt);
}

// Both runs start from play seed 77, but the shared generator is seeded with 1 and then 2. Equal
// sizes therefore show that the split follows the play seed alone.
TEST_F(SkillActionCharaChangeTest, Brena01SplitsAlikeUnderOnePlaySeed) {
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; ++run) {
        board->GetBlockList().Clear();
        Lay({"0120"});
        PlaySeed::Set(77);
        Use(SkillAction::Brena01, R"({"sizeKind":"Add","changeSize":)" + Size(20) + "}");
        engine::Random::SeedShared(run + 1);  // the shared generator plays no part
        Run();
        runs.push_back(Sizes());
    }
    PlaySeed::Set(std::nullopt);
    EXPECT_EQ(runs[0], runs[1]);
}

// A beat covers the list from begin up to but not including end, and the earlier beats take the
// remainder. Ten blocks over four beats give 3, 3, 2 and 2; three blocks give 1, 1, 1 and an empty
// last beat.
TEST_F(SkillActionCharaChangeTest, Davren02BeatsCutTheListEvenly) {
    using Beat = SkillActionDavren02::Beat;
    struct Row {
        int count;
        std::vector<std::pair<int, int>> beats;
    };
    for (const Row& row : std::vector<Row>{{10, {{0, 3}, {3, 6}, {6, 8}, {8, 10}}},
                                           {3, {{0, 1}, {1, 2}, {2, 3}, {3, 3}}},
                                           {8, {{0, 2}, {2, 4}, {4, 6}, {6, 8}}},
                                           {0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}}}) {
        // The beat also indexes the row's pairs, so a row needs one pair for each of the
        // ChangeEventNum beats.
        for (int beat = 0; beat < SkillActionDavren02::ChangeEventNum; ++beat) {
            const Beat range = SkillActionDavren02::BeatRange(beat, row.count);
            EXPECT_EQ(std::make_pair(range.begin, range.end), row.beats[beat])
                << row.count << " blocks, beat " << beat;
        }
    }
}

// No block starts as character 0, so a 0 found later was changed by the skill. The explosion count
// of 99 is more than the ten blocks, so the whole list grows.
TEST_F(SkillActionCharaChangeTest, Davren02ChangesInItsBeatsAndGrowsToExplosion) {
    Lay({"12121", "21212"});
    Use(SkillAction::Davren02,
        R"({"kind":"Main","explosionNum":99,"explosionScoreType":"SkillDelete04"})");
    steps->Prepare();
    steps->AnimationEnd();
    // A copy, in the change list's own order, because the beats walk that order and the blocks are
    // checked against it after each event.
    const std::vector<BlockObject*> listed = Change().ChangeList().List();
    ASSERT_EQ(listed.size(), 10u);
    steps->BeforeEndAction();
    const std::vector<int> before = Charas();
    EXPECT_EQ(std::count(before.begin(), before.end(), 0), 0) << "the change waits for beats";
    // The ends of the four beats for ten blocks: after beat 1, blocks 0 to 5 are changed and 6 to
    // 9 are not.
    const std::vector<int> reach = {3, 6, 8, 10};
    for (int beat = 0; beat < 4; ++beat) {
        steps->SkillAnimationEvent(beat);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(listed[i]->CharaIndex() == 0, i < reach[beat]) << "beat " << beat << " " << i;
        }
    }
    // This event stands apart from the beats: it brings the blocks to explosion size and gives
    // them the score type named in the JSON.
    steps->SkillAnimationEvent(999);
    for (const BlockObject* block : listed) {
        EXPECT_EQ(block->Size(), block->GetExplosionSize());
        EXPECT_EQ(block->ScoreType(), GameScoreType::SkillDelete04);
    }
    steps->EndAction();
    EXPECT_TRUE(marked.empty());
}

// Two of five blocks grow. No beat is sent first, so the explosion does not depend on them.
TEST_F(SkillActionCharaChangeTest, Davren02ExplodesOnlyItsCount) {
    Lay({"12121"});
    Use(SkillAction::Davren02, R"({"explosionNum":2})");
    steps->Prepare();
    steps->AnimationEnd();
    steps->SkillAnimationEvent(999);
    const auto& blocks = board->GetBlockList().List();
    // Counted by size, without saying which two blocks were taken.
    EXPECT_EQ(
        std::count_if(blocks.begin(), blocks.end(),
                      [](const BlockObject* b) { return b->Size() == b->GetExplosionSize(); }),
        2);
}

// Blocks are deleted in one list per animation target: row 0 was picked for target 0 and row 1 for
// target 1.
TEST_F(SkillActionCharaChangeTest, Vemara02DeletesEachTargetAsOneChainTheSecondReversed) {
    Lay({"000", "000", "1"});
    Start();
    Use(SkillAction::Vemara02, R"({"kind":"Main","sizeKind":"Change","changeSize":)" + Size(4) +
                                   R"(,"skillGaugeUpRatioDelete":0.5})");
    steps->Prepare();
    // The picks alternate between the targets, so the action has to sort them by target index
    // itself to get two clean chains.
    for (int column = 0; column < 3; ++column) {
        Pick(At(column, 0), 0);
        Pick(At(column, 1), 1);
    }
    Pick(At(0, 2), SkillSelectReceiver::InvalidAnimationTargetIndex);
    EXPECT_FALSE(marked.contains(At(0, 2))) << "a block no target reached is left alone";
    // The ids are read while the blocks are still on the board. Row 1 is written from column 2
    // back to 0, as the second chain runs the other way.
    const std::string row1 = Id(At(2, 1)) + " " + Id(At(1, 1)) + " " + Id(At(0, 1));
    const std::string row0 = Id(At(0, 0)) + " " + Id(At(1, 0)) + " " + Id(At(2, 0));
    steps->BeforeEndAction();
    steps->EndAction();
    Step(30);
    const std::vector<std::string> lists = Lists();
    ASSERT_EQ(lists.size(), 2u) << ::testing::PrintToString(trace);
    // The JSON carries a changed size of 4, yet the list reports size 3 for its three blocks.
    EXPECT_NE(lists[0].find("n=3 size=3"), std::string::npos) << "no size is drawn: " << lists[0];
    EXPECT_NE(lists[0].find(row0), std::string::npos) << lists[0];
    EXPECT_NE(lists[1].find(row1), std::string::npos) << lists[1];
    EXPECT_EQ(At(0, 2)->CharaIndex(), 1);
}

// The selected blocks are the first and third of the upper row. The second block touches both, the
// lower one touches the first, and the fourth touches the third, which makes three neighbours to
// throw.
TEST_F(SkillActionCharaChangeTest, Ilvy01ThrowsEachNeighbourOnceAndDeletesIt) {
    Lay({"0120", "2"});
    BlockObject* middle = At(1, 0);
    BlockObject* below = At(0, 1);
    BlockObject* last = At(3, 0);
    Start();
    Use(SkillAction::Ilvy01, R"({"kind":"Main","blockTarget":"Chara"})");
    steps->Prepare();
    Pick(At(0, 0));
    Pick(At(2, 0));
    const engine::Vec2 middleAt = middle->Pos();
    const engine::Vec2 lastAt = last->Pos();
    steps->BeforeEndAction();
    const auto& ilvy = static_cast<const SkillActionIlvy01&>(steps->Action());
    ASSERT_EQ(ilvy.DeleteList().size(), 3u) << "touching both, the middle block flies once";
    // The list follows the order of the picks: the first one's neighbours, then those of the
    // second not listed yet.
    EXPECT_EQ(ilvy.DeleteList()[0].Block(), middle);
    EXPECT_EQ(ilvy.DeleteList()[1].Block(), below);
    EXPECT_EQ(ilvy.DeleteList()[2].Block(), last);
    // Thirty updates of 1/60 s make half a second of flight, in which a block travels 2π, about
    // 6.28. The lower block starts at y = -1 and so ends near -7.28.
    for (int frame = 0; frame < 30; ++frame) {
        steps->UpdateAction(1.0f / 60.0f);
    }
    const float reach = 2.0f * 3.1415927f;
    EXPECT_NEAR(middle->Pos().x, middleAt.x + reach, 1e-3f) << "away from the first selected";
    EXPECT_NEAR(middle->Pos().y, middleAt.y, 1e-4f);
    EXPECT_NEAR(last->Pos().x, lastAt.x + reach, 1e-3f);
    EXPECT_NEAR(below->Pos().y, -1.0f - reach, 1e-3f);
    EXPECT_EQ(At(0, 0)->CharaIndex(), 0);
    steps->EndAction();
    Step(30);
    // The three thrown blocks go in a single delete list, and the two selected ones are left
    // unmarked.
    const std::vector<std::string> lists = Lists();
    ASSERT_EQ(lists.size(), 1u) << ::testing::PrintToString(trace);
    EXPECT_NE(lists[0].find("n=3"), std::string::npos) << lists[0];
    EXPECT_FALSE(marked.contains(At(0, 0)));
    EXPECT_FALSE(marked.contains(At(2, 0)));
}

// The end of the animation shows effect 0 once per block, three in all. Event 2 has no effect;
// event 0 plays effect 1 a single time, however many blocks there are.
TEST_F(SkillActionCharaChangeTest, Vemara01ChangesAndClosesItsWordsAtEventZero) {
    Lay({"121"});
    Use(SkillAction::Vemara01, R"({"kind":"Main"})");
    steps->Prepare();
    steps->AnimationEnd();
    EXPECT_EQ(effects[0], 3);
    steps->SkillAnimationEvent(2);
    EXPECT_EQ(effects[1], 0);
    steps->SkillAnimationEvent(0);
    EXPECT_EQ(effects[1], 1);
    steps->BeforeEndAction();
    steps->EndAction();
    EXPECT_EQ(Charas(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(marked.empty());
}

// Makes the base's create callable from the fixture below.
class WordEffects : public Effect::EffectManagerBase {
public:
    using EffectManagerBase::create;
};

// Vemara01 with a real pool of word effects of three words behind the skill's effect 0.
class SkillActionVemara01Test : public SkillActionCharaChangeTest {
protected:
    // The template must be set before Init, and being the first one it is what create(0) hands
    // out. The fixture keeps the words' sprites to compare with.
    SkillActionVemara01Test() {
        auto* effect = Effect::MakeSkillWordTemplate(words, 8, 5.0f);
        pool = engine::SceneObject::Create("effects")->AddComponent<WordEffects>();
        pool->SetTemplates({effect});
        pool->Init();
    }
    // The base version still runs first so that the effect counts stay right. Indexes other than 0
    // have no template in the pool and give null; the cast relies on template 0 being the word
    // effect.
    Effect::EffectObject* CreateEffect(int index, engine::Vec3 at,
                                       const BlockObject* follow) override {
        SkillActionFixture::CreateEffect(index, at, follow);
        if (index != 0) {
            return nullptr;
        }
        auto* word = static_cast<Effect::EffectSkillVemara01*>(pool->create(0));
        shown.push_back(word);
        return word;
    }

    std::vector<engine::SpritePtr> words;
    WordEffects* pool = nullptr;
    // In the order the skill asked for them, which the test matches with the blocks' order.
    std::vector<Effect::EffectSkillVemara01*> shown;
};

// Five blocks share three words, so the word is the position modulo 3: 0, 1, 2, 0, 1.
TEST_F(SkillActionVemara01Test, WordsRunRoundTheListAndCloseAtTheEnd) {
    Lay({"12121"});
    // One block is scaled before the words are made, to show that a word takes its size from its
    // own block: 1.1 times 2 is 2.2.
    At(1, 0)->Owner().GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Use(SkillAction::Vemara01, R"({"kind":"Main"})");
    steps->Prepare();
    steps->AnimationEnd();
    ASSERT_EQ(shown.size(), 5u);
    const std::vector<int> expected = {0, 1, 2, 0, 1};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_NE(shown[i], nullptr);
        EXPECT_EQ(shown[i]->TextSpriteRenderer()->GetSprite(), words[expected[i]]) << i;
        // So long a life keeps the words up until the skill closes them; after EndAction it is
        // down to 1.
        EXPECT_FLOAT_EQ(shown[i]->LifeTime(), 99999.0f);
    }
    EXPECT_FLOAT_EQ(shown[1]->Owner().GetTransform().LocalScale().x, 2.2f);
    EXPECT_FLOAT_EQ(shown[0]->Owner().GetTransform().LocalScale().x,
                    1.1f * At(0, 0)->Owner().GetTransform().LocalScale().x);
    steps->SkillAnimationEvent(0);
    // The animator needs a frame after the event before its current state reads as End.
    harness.StepFrames(1, 0.05f);
    EXPECT_EQ(shown[0]->GetAnimator()->CurrentState(0).nameHash, engine::AnimatorHash("End"));
    steps->BeforeEndAction();
    steps->EndAction();
    for (const auto* word : shown) {
        EXPECT_FLOAT_EQ(word->LifeTime(), 1.0f);
    }
    EXPECT_EQ(Charas(), std::vector<int>(5, 0));
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
