// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/GameMissionManager.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameTimer.h"
#include "allocation_counter.h"

namespace Zavel::Scenes::Game {
namespace {

using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
using Type = Zavel::Common::Master::Data::StageChallengeMaster::ChallengeType;

TEST(MissionAllocationTest, TheMissionsOfAFrameAllocateNothing) {
    GameStageInfo::StageData stage;
    stage.stageMaster.emplace();
    // Each pair is a condition and its text, with one or two comma-separated numbers; the boss
    // kind has no text, and every challenge gets a boss master with 5000 hp below.
    const std::vector<std::pair<Condition, std::string>> kinds = {
        {Condition::erase_total_size, "100000"},
        {Condition::erase_size, "3,500"},
        {Condition::chain_count, "5,100"},
        {Condition::fever, "50"},
        {Condition::exp_sum, "900"},
        {Condition::boss, ""}};
    std::vector<GameParam::GameMissionPtr> missions;
    stage.challengeList.emplace();
    for (const auto& [condition, text] : kinds) {
        auto& challenge = stage.challengeList->emplace_back();
        challenge.stageChallengeMaster.emplace().conditionType = condition;
        // The list is still empty only on the first pass, since the mission is pushed afterwards:
        // erase_total_size becomes the clear mission and the other five become stars.
        challenge.stageChallengeMaster->challengeType = missions.empty() ? Type::clear : Type::star;
        challenge.stageChallengeMaster->conditionData = text;
        challenge.bossMaster.emplace().hp = 5000;
        missions.push_back(std::make_shared<GameMission>());
        missions.back()->Init(challenge, false);
    }
    std::optional<GameStageInfo> info;
    info.emplace().Init(stage, "map", "", "stage", "", false, false);
    GameParam param;
    param.Init(60.0f, info, {}, std::nullopt, nullptr, {}, nullptr, missions, {}, {}, std::nullopt,
               nullptr, nullptr, nullptr);
    GameMissionManager manager;
    manager.Init(param, nullptr, nullptr);
    GameRecord record;
    GameCharaInfo charas;
    GameTimer timer;
    // The first frame makes the calculator's entries; later frames reuse them.
    manager.Update(charas, record, timer, nullptr);

    // Read after the setup and the first update, so that what they allocate stays out of the
    // difference.
    const std::uint64_t before = bench::AllocationCount();
    int changed = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // The values passed grow with the frame but end below the numbers in the table: at frame
        // 599 the size is 4193 against 100000, the fever count 9 against 50 and the explosion
        // count 599 against 900.
        record.DeleteSizeNum(frame * 7);
        record.FeverNum(frame / 60);
        record.ExplosionNum(frame);
        record.BossGaugeProc(3);
        changed += manager.Update(charas, record, timer, nullptr) ? 1 : 0;
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    // Frame 0 has to report a change too, though its first three calls pass 0 and only the boss
    // call passes something else. Without this check, an update that did nothing would also pass
    // the allocation count.
    EXPECT_EQ(changed, 600) << "every frame's values moved the missions";
}

}  // namespace
}  // namespace Zavel::Scenes::Game
