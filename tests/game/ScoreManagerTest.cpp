/*
 * Checks how GameScoreManager turns lists of deleted blocks into points. The fixture builds blocks
 * on a small board, puts them in a BlockList and asks Manager() for a manager with the abilities
 * or the boss a test needs. CalcNormalScore returns the gain, adds it to the normal or the fever
 * total and reports it to an optional record and callback; CalcBossScore counts boss points
 * separately. Rates are thousandths, so 1000 leaves a score as it is. Score tuning has to be
 * changed before the Manager() call that is to use it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scenes/Game/Blocks/BlockInitParamKinds.h"
#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/IGameScoreRecord.h"
#include "tests/board/BlockFixture.h"
#include "tests/game/Abilities.h"
#include "tests/game/ScoreTuning.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockList;
using Blocks::EBlockType;
using Blocks::EFlags;
using ConditionType = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;

// Keeps each credit as a row in the order received, so a test can see who was credited and how
// much, or that nobody was.
class RecordSpy : public IGameScoreRecord {
public:
    void UpdateCharaBlockScore(const std::string& charaId, std::int64_t score) override {
        rows.emplace_back(charaId, score);
    }
    std::vector<std::pair<std::string, std::int64_t>> rows;
};

const auto abilitiesOf = TestAbilities::Of;

// The tiny board's three characters scoring 100, 200 and 300 a block, the score tuning of
// ScoreTuning, and a manager for a plain or a boss play (the boss block scores 1000).
class ScoreManagerTest : public Blocks::BlockFixture {
protected:
    // A starting point that a test may still adjust: scoreMax or bossScoreRate is set on the
    // member first, and Manager() then hands it on.
    ScoreManagerTest() { scoreParam = ScoreTuning::Make(); }

    // Each call overwrites the gameParam and manager members, so the tests finish with one manager
    // before they ask for the next. The returned reference is to a component on a newly created
    // scene object.
    GameScoreManager& Manager(GameParam::AbilityParamsPtr abilities = nullptr, bool boss = false) {
        std::vector<GameCharaParam> charas(3);
        for (int i = 0; i < 3; ++i) {
            charas[static_cast<std::size_t>(i)].Init(0, "chara" + std::to_string(i), "cat", i,
                                                     100 * (i + 1), 1, {}, {}, false, true, -1);
        }
        std::optional<GameStageInfo> stage;
        // Only a boss play gets a stage. Its single challenge is of the boss kind and carries the
        // master whose score becomes the boss block's base score; without it the manager has no
        // boss counter.
        if (boss) {
            GameStageInfo::StageData data;
            auto& challenge = data.challengeList.emplace().emplace_back();
            challenge.stageChallengeMaster.emplace().conditionType = ConditionType::boss;
            challenge.bossMaster.emplace().score = 1000;
            stage.emplace().Init(data, "map", "", "stage", "", false, false);
        }
        gameParam = GameParam{};
        gameParam.Init(60.0f, stage, {}, std::nullopt, std::move(abilities), {}, nullptr, {},
                       std::move(charas), {}, std::nullopt, nullptr, nullptr, nullptr);
        manager = engine::SceneObject::Create("score")->AddComponent<GameScoreManager>();
        manager->SetScoreParam(scoreParam);
        // Two members share a name: the plain gameParam is this fixture's and hides the board's,
        // which is reached through the BlockFixture:: prefix.
        manager->Init(gameParam, BlockFixture::gameParam);
        return *manager;
    }

    // The last block gets the tap flag, which is what makes the whole list score, so a tapped list
    // needs at least one block. The flag is set on the block itself and stays there if the block
    // goes into another list.
    BlockList List(std::vector<Blocks::BlockObject*> blocks, bool tapped = true) {
        BlockList list;
        for (auto* block : blocks) {
            list.Add(block);
        }
        if (tapped) {
            blocks.back()->SetFlag(EFlags::TapImpact);
        }
        return list;
    }

    Blocks::BlockObjectBomb* Bomb(Blocks::EBombType type) {
        // The parameters are held by pointer, so those of earlier bombs keep their address when
        // the vector grows.
        bombParams.push_back(std::make_unique<Blocks::BlockInitParamBomb>(
            base(), BlockFixture::gameParam,
            Blocks::BlockBombParam("bomb", type, 1, Blocks::EDeleteSE::Erase, 1.0f, 0,
                                   GameScoreType::SkillDelete01)));
        auto* bomb = MakeBlock<Blocks::BlockObjectBomb>(*bombParams.back(), {4.0f, 0.0f});
        bomb->Init(*bombParams.back(), tuning.typeParams.GetParam(EBlockType::Bomb));
        return bomb;
    }
    Blocks::BlockObjectBoss* Boss(int size) {
        return MakeBlock<Blocks::BlockObjectBoss>(bossParam, {0.0f, 6.0f}, size);
    }

    GameScoreParam scoreParam;
    GameParam gameParam;
    GameScoreManager* manager = nullptr;
    std::vector<std::unique_ptr<Blocks::BlockInitParamBomb>> bombParams;
    // The base class is constructed before this member, so base() and the board's gameParam can be
    // used in its initializer.
    Blocks::BlockInitParam bossParam{base(), BlockFixture::gameParam, EBlockType::Boss,
                                     Blocks::BlockOrder::OtherOrder};
};

TEST_F(ScoreManagerTest, OnlyTappedListsScore) {
    GameScoreManager& score = Manager();
    int calls = 0;
    const auto callback = [&](const BlockList&, std::int64_t, bool disp) {
        ++calls;
        EXPECT_TRUE(disp);
    };
    // An untapped list returns 0 and leaves no trace: the callback is not called and the total
    // does not move. The same size and character score 1180 once tapped.
    const BlockList merged = List({Chara(0, {0, 0}, 5)}, false);
    EXPECT_EQ(score.CalcNormalScore(merged, 1, 0, false, nullptr, callback), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(score.NormalScore(), 0);

    const BlockList tapped = List({Chara(0, {0, 0}, 5)});
    EXPECT_EQ(score.CalcNormalScore(tapped, 1, 0, false, nullptr, callback), 1180);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(score.NormalScore(), 1180);
}

TEST_F(ScoreManagerTest, FeverGainWaitsAndFoldsInAtTheCap) {
    scoreParam.scoreMax = 5000;
    GameScoreManager& score = Manager();
    const BlockList list = List({Chara(0, {0, 0}, 5)});
    struct Row {
        bool isFever;
        std::int64_t gain, normal, fever, real;
    };
    // Fever triples the gain, 1180 × 3 = 3540, and collects it apart from the normal total. The
    // real score is the sum of both: 1180 + 3540 = 4720, then 1180 + 7080 = 8260, although the cap
    // is 5000.
    const std::vector<Row> rows = {
        {false, 1180, 1180, 0, 1180},
        {true, 3540, 1180, 3540, 4720},
        {true, 3540, 1180, 7080, 8260},  // beyond the cap while fever runs
    };
    for (const auto& row : rows) {
        EXPECT_EQ(score.CalcNormalScore(list, 0, 0, row.isFever, nullptr, nullptr), row.gain);
        EXPECT_EQ(score.NormalScore(), row.normal);
        EXPECT_EQ(score.FeverNormalScore(), row.fever);
        EXPECT_EQ(score.RealNormalScore(), row.real);
    }
    // Ending fever moves its total into the normal one, and there the cap applies: 8260 becomes
    // 5000. A later gain of 1180 then changes nothing.
    score.EndFever();
    EXPECT_EQ(score.NormalScore(), 5000);
    EXPECT_EQ(score.FeverNormalScore(), 0);
    score.CalcNormalScore(list, 0, 0, false, nullptr, nullptr);
    EXPECT_EQ(score.NormalScore(), 5000);
}

TEST_F(ScoreManagerTest, ComboRatesAreRunningSumsWithTheComboAbility) {
    GameScoreManager& plain = Manager();
    // Combo sums 1000, 1100, 1200, 1500; counts past the table read its last entry.
    const std::vector<std::pair<int, std::int32_t>> rows = {{-1, 1000}, {0, 1000}, {1, 1100},
                                                            {2, 1200},  {3, 1500}, {40, 1500}};
    for (const auto& [combo, rate] : rows) {
        EXPECT_EQ(plain.Normal().GetComboBonus(combo), rate) << combo;
    }
    // The two abilities add up and are added to the rate, not multiplied with it: 1200 + 50 + 25 =
    // 1275.
    GameScoreManager& withAbility = Manager(
        abilitiesOf({{PropItem::AbilityType::ComboScoreBonus, R"({"comboScoreBonus":50})"},
                     {PropItem::AbilityType::ComboScoreBonus, R"({"comboScoreBonus":25})"}}));
    EXPECT_EQ(withAbility.Normal().GetComboBonus(2), 1275);
    EXPECT_EQ(withAbility.Normal().GetFeverBonus(true), 3000);
    EXPECT_EQ(withAbility.Normal().GetFeverBonus(false), 0);
}

TEST_F(ScoreManagerTest, MixedBlockScoresEachCharactersShareAtTheWholeSize) {
    GameScoreManager& score = Manager();
    auto* block = Chara(0, {0, 0});
    // Size 4 made of three parts character 0 and one part character 1. The shares sum to the size,
    // so each character's score is weighted by its part over 4.
    block->SetSizeChain(4, {3, 1, 0});
    RecordSpy record;
    // ¾ of 995 (character 0 at size 4) and ¼ of 1415 (character 1), each truncated.
    EXPECT_EQ(score.CalcNormalScore(List({block}), 0, 0, false, &record, nullptr), 746 + 353);
    ASSERT_EQ(record.rows.size(), 1u);
    // The whole gain is credited to chara0, to whom the block belongs, with no separate row for
    // chara1. Truncating each share costs a point: 746.25 + 353.75 would be 1100, but 746 + 353 is
    // 1099.
    EXPECT_EQ(record.rows[0], (std::pair<std::string, std::int64_t>{"chara0", 1099}));
}

TEST_F(ScoreManagerTest, BombListsScoreOnlyTheirEraseBombs) {
    GameScoreManager& score = Manager();
    struct Row {
        const char* name;
        std::vector<Blocks::EBombType> bombs;
        std::int64_t expected;
    };
    // An erase bomb takes the best base score (200) and the whole list's size (1 + 5 + 2, and
    // each bomb's own 1) with its skill's score type.
    const std::vector<Row> rows = {
        {"erase", {Blocks::EBombType::Erase}, 3662},
        {"size", {Blocks::EBombType::Size}, 0},
        {"change", {Blocks::EBombType::Change}, 0},
    };
    for (const auto& row : rows) {
        // The bomb is added last, so List puts the tap flag on it. The character blocks add to an
        // erase bomb's size but earn nothing themselves, which is why the other two bombs give 0.
        std::vector<Blocks::BlockObject*> blocks = {Chara(0, {0, 0}, 5), Chara(1, {1, 0}, 2)};
        for (const auto type : row.bombs) {
            blocks.push_back(Bomb(type));
        }
        RecordSpy record;
        EXPECT_EQ(score.CalcNormalScore(List(blocks), 0, 0, false, &record, nullptr), row.expected)
            << row.name;
        // Points from a bomb list are not credited to a character, even when the list scores.
        EXPECT_TRUE(record.rows.empty()) << row.name;
    }
}

TEST_F(ScoreManagerTest, ExplosionSizeAbilitiesApplyOnlyToExplodingBlocksInTheirRange) {
    using PropItem::AbilityType;
    GameScoreManager& score = Manager(abilitiesOf({
        {AbilityType::BlockScoreBonus, R"({"blockScoreBonus":10})"},
        {AbilityType::FeverBlockScoreBonus, R"({"feverBlockScoreBonus":200})"},
        {AbilityType::BlockScoreBonusOnUpperExpSize,
         R"({"upperExplosionSize":5,"blockScoreBonus":500})"},
        {AbilityType::BlockScoreBonusOnUnderExpSize,
         R"({"underExplosionSize":6,"blockScoreBonus":100})"},
    }));
    struct Row {
        int size;  // the tiny board explodes at 5
        bool isFever;
        std::int32_t bonus;
    };
    // All bonuses are added to 1000. Size 4 does not explode, so it gets only the plain 10, though
    // it lies under the limit of 6. Sizes 5 and 6 fit both ranges, limits included: 1000 + 10 +
    // 500 + 100 = 1610. Size 7 is past the under limit and drops the 100. Fever adds 200 more, so
    // size 7 reaches 1710.
    const std::vector<Row> rows = {
        {4, false, 1010}, {5, false, 1610}, {6, false, 1610},
        {7, false, 1510}, {4, true, 1210},  {7, true, 1710},
    };
    for (const auto& row : rows) {
        auto* block = Chara(0, {0, 0}, row.size);
        EXPECT_EQ(score.Normal().GetAbilityBonus(block, row.isFever), row.bonus)
            << row.size << (row.isFever ? " fever" : "");
    }
    // Without a block there is no size to test, so only the bonus that applies to every block
    // remains.
    EXPECT_EQ(score.Normal().GetAbilityBonus(nullptr, false), 1010);

    // Without abilities every block is at 1000, whatever its size.
    EXPECT_EQ(Manager().Normal().GetAbilityBonus(Chara(0, {0, 0}, 7), true), 1000);
}

TEST_F(ScoreManagerTest, BossPointsCountEachLiveBossOnce) {
    scoreParam.bossScoreRate = 3;
    // The rate was set above, before this call passes the tuning on.
    GameScoreManager& score = Manager(nullptr, true);
    ASSERT_NE(score.Boss(), nullptr);
    EXPECT_EQ(score.Normal().BossBlockScore(), 1000);

    std::vector<std::pair<const Blocks::BlockObject*, std::int64_t>> calls;
    const auto callback = [&](const Blocks::BlockObject& block, std::int64_t points) {
        calls.emplace_back(&block, points);
    };
    auto* live = Boss(6);
    // This boss is marked as already counted and the next as the last boss; either mark keeps a
    // block out of the points. The character block in the list is ignored as well.
    auto* counted = Boss(6);
    counted->IsCalcScore(true);
    auto* last = Boss(6);
    last->IsLastBoss(true);
    const BlockList list = List({live, counted, last, Chara(0, {0, 0}, 5)});
    // Only the live boss counts: size 6 × rate 3 = 18, with one callback.
    EXPECT_EQ(score.CalcBossScore(list, callback), 18);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, live);
    // The reverse calculation divides points by the rate and drops the remainder: 100 / 3 gives
    // 33.
    EXPECT_EQ(score.CalcNeedClearBossSize(100), 33);

    // A boss block in a deleted list scores from the boss's base score.
    EXPECT_EQ(score.CalcNormalScore(List({Boss(6)}), 0, 0, false, nullptr, nullptr), 7158);

    // No boss counter outside boss plays, and no rate gives no size.
    GameScoreManager& plain = Manager();
    EXPECT_EQ(plain.Boss(), nullptr);
    // A manager without a boss counter returns 0 even for a live boss block.
    EXPECT_EQ(plain.CalcBossScore(*live, callback), 0);
    scoreParam.bossScoreRate = 0;
    // A rate of 0 would otherwise be a divisor here, so it gives size 0.
    EXPECT_EQ(Manager(nullptr, true).CalcNeedClearBossSize(100), 0);
}

TEST_F(ScoreManagerTest, ReplacementBaseScoresStandInUntilTheSkillEnds) {
    GameScoreManager& score = Manager();
    auto* block = Chara(1, {0, 0}, 2);
    const BlockList list = List({block});
    EXPECT_EQ(score.CalcNormalScore(list, 0, 0, false, nullptr, nullptr), 400);
    // Replaces base scores by character index: character 1 goes from 200 to 1000 a block, so size
    // 2 scores 2000 instead of 400. The entry for 7 matches no character on this board and has no
    // effect.
    score.SkillActiveInfoChanged({{1, 1000}, {7, 5}});
    EXPECT_EQ(score.CalcNormalScore(list, 0, 0, false, nullptr, nullptr), 2000);
    // An empty set means that no replacement is active, which brings back the character's own base
    // score; the originals are not lost while a skill runs.
    score.SkillActiveInfoChanged({});
    EXPECT_EQ(score.CalcNormalScore(list, 0, 0, false, nullptr, nullptr), 400);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
