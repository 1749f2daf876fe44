#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/GameEffectManager.h"
#include "Scenes/Game/GameEffectTemplates.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/GameSingleModeStagemap.h"
#include "tests/board/BlockFixture.h"
#include "tests/game/GameRecordStandIn.h"
#include "tests/game/GameSoundStandIn.h"
#include "tests/game/ScoreTuning.h"
#include "tests/game/UIManagerStandIn.h"

namespace Zavel::Scenes::Game {
namespace {

using ConditionType = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;

// A boss play whose clear challenge is a boss of 30 hit points, on a manager that carries the
// score, record and sound; a boss block of size 6 is worth 18 points.
class BossScoringTest : public Blocks::BlockFixture {
protected:
    BossScoringTest() {
        scoreParam = ScoreTuning::Make();
        scoreParam.bossScoreRate = 3;
        GameStageInfo::StageData data;
        // The challenge list is optional, so it is created first and then given its one entry. The
        // mission below is initialised from this same entry, whose 30 hit points become the
        // mission's norm.
        auto& challenge = data.challengeList.emplace().emplace_back();
        challenge.stageChallengeMaster.emplace().conditionType = ConditionType::boss;
        challenge.bossMaster.emplace().hp = 30;
        challenge.bossMaster->score = 1000;
        std::optional<GameStageInfo> stage;
        stage.emplace().Init(data, "map", "", "stage", "", false, false);
        auto mission = std::make_shared<GameMission>();
        mission->Init((*data.challengeList)[0], false);
        std::vector<GameCharaParam> charas(1);
        charas[0].Init(0, "chara0", "cat", 0, 100, 1, {}, {}, false, true, -1);
        param = std::make_shared<GameParam>();
        param->Init(60.0f, stage, {}, std::nullopt, nullptr, {}, nullptr, {mission},
                    std::move(charas), {}, std::nullopt, nullptr, nullptr, nullptr);

        auto* root = engine::SceneObject::Create("GameManagerSingle");
        score = root->AddComponent<GameScoreManager>();
        score->SetScoreParam(scoreParam);
        score->Init(*param, BlockFixture::gameParam);
        manager = root->AddComponent<GameManagerSingle>();
        GameManager::Parts parts;
        parts.scoreManager = score;
        parts.gameRecord = &record;
        parts.gameSound = &sound;
        effects =
            engine::SceneObject::Create("EffectManager", root)->AddComponent<GameEffectManager>();
        effects->SetTemplates(GameEffectTemplates::Make(&effects->Owner()));
        effects->Init();
        parts.effectManager = effects;
        parts.uiManager = &ui;
        manager->SetParts(parts);
        manager->SetGameParam(param);
        // The manager already holds its parts and parameters when the mode is initialised, and the
        // mission follows as a separate step.
        mode.Init(*manager, *param);
        mode.initMission();
    }
    // Size 6 at the score rate of 3 gives the 18 points, and (0, 6) is where the shot test expects
    // the damage to start.
    Blocks::BlockObjectBoss* Boss(int size = 6) {
        return MakeBlock<Blocks::BlockObjectBoss>(bossParam, {0.0f, 6.0f}, size);
    }

    std::vector<std::string> trace;
    GameRecordStandIn record{trace};
    GameSoundStandIn sound{trace};
    std::vector<std::string> uiTrace;
    UIManagerStandIn ui{uiTrace};
    GameEffectManager* effects = nullptr;
    GameScoreParam scoreParam;
    std::shared_ptr<GameParam> param;
    GameScoreManager* score = nullptr;
    GameManagerSingle* manager = nullptr;
    GameSingleModeStagemap mode{{}};
    Blocks::BlockInitParam bossParam{base(), BlockFixture::gameParam, Blocks::EBlockType::Boss,
                                     Blocks::BlockOrder::OtherOrder};
};

TEST_F(BossScoringTest, TheBossThatCrossesTheTargetIsTheLastAndLaterOnesStillCount) {
    ASSERT_EQ(param->GameMode(), GameParam::EMode::Boss);
    ASSERT_EQ(mode.Missions().MainMission()->Norm(), 30);
    auto* first = Boss();
    auto* crossing = Boss();
    auto* after = Boss();
    Blocks::BlockList list;
    for (auto* boss : {first, crossing, after}) {
        list.Add(boss);
    }
    // The gauge runs through 18, 36 and 54 in list order. Only the second boss takes it from below
    // 30 to 30 or more, so that one is marked last, while the third is scored without the mark.
    mode.DeleteBlockListCallback(list);
    EXPECT_FALSE(first->IsLastBoss());
    EXPECT_TRUE(crossing->IsLastBoss()) << "18 + 18 reaches 30";
    EXPECT_FALSE(after->IsLastBoss());
    for (auto* boss : {first, crossing, after}) {
        EXPECT_TRUE(boss->IsCalcScore());
    }
    EXPECT_EQ(record.counts.BossGauge(), 54) << "the boss after the last still adds its points";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "sound.PlaySE 10"), 1);

    // The bosses still report IsCalcScore from the first call, so the same list leaves the gauge
    // at 54 instead of taking it to 108.
    mode.DeleteBlockListCallback(list);
    EXPECT_EQ(record.counts.BossGauge(), 54) << "a boss is scored once";
}

TEST_F(BossScoringTest, OnlyAnExplodingBossScoresOnASizeChange) {
    // At the same rate a size of 1 would be worth 3 points, so a gauge of 0 shows that the boss
    // was left out, not that its reward was nothing.
    auto* small = Boss(1);
    ASSERT_FALSE(small->IsExplosion());
    mode.ChangeBlockSizeCallback(*small);
    EXPECT_EQ(record.counts.BossGauge(), 0) << "a boss too small to explode";
    auto* big = Boss();
    ASSERT_TRUE(big->IsExplosion());
    mode.ChangeBlockSizeCallback(*big);
    EXPECT_EQ(record.counts.BossGauge(), 18);
}

// The scored boss's damage flies as the support shot from the boss to the boss gauge, where its
// impact plays; a boss already scored sends none.
TEST_F(BossScoringTest, AScoredBossSendsItsShotToTheBossGaugeWhereItsImpactPlays) {
    using EEffect = GameEffectManager::EEffect;
    Effect::EffectPool& shots = effects->Pools().Pool(static_cast<int>(EEffect::BigBlockSupport));
    Effect::EffectPool& impacts =
        effects->Pools().Pool(static_cast<int>(EEffect::BigBlockSupportImpact));
    auto* boss = Boss();
    mode.ChangeBlockSizeCallback(*boss);
    ASSERT_EQ(shots.ObjectCount(), 1);
    EXPECT_EQ(shots.Objects()[0]->Trans().LocalPosition(), (engine::Vec3{0, 6, 0}));
    mode.ChangeBlockSizeCallback(*boss);
    EXPECT_EQ(shots.ObjectCount(), 1) << "a boss is scored, and shows its damage, once";

    // Twenty steps of 0.05 s allow the shot one second and keep the loop finite if it does not
    // land. Impacts are checked before each step, so the step that lands the shot may create one.
    for (int step = 0; step < 20 && shots.ObjectCount() > 0; ++step) {
        EXPECT_EQ(impacts.ObjectCount(), 0) << "no impact before the shot arrives";
        effects->UpdateState(0.05f);
    }
    EXPECT_EQ(shots.ObjectCount(), 0) << "the shot arrived";
    ASSERT_EQ(impacts.ObjectCount(), 1);
    EXPECT_EQ(impacts.Objects()[0]->Trans().LocalPosition(), ui.GetBossGaugePos());
}

}  // namespace
}  // namespace Zavel::Scenes::Game
