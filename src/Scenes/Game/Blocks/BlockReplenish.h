/*
 * Declares a queue of delayed refills, kept in one object pool per refill type. An entry carries
 * its count, remaining time, position and own bonus, while the passive and active skill bonuses
 * are shared by the whole queue. The owner calls Init, sets those bonuses, reports deletions, and
 * then passes elapsed time to CheckReplenish, which invokes the callback for entries that are due.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockFirstReplenish.h"
#include "Scenes/Game/Blocks/ReplenishBonusSize.h"
#include "Scenes/Game/Skill/SkillParamBase.h"
#include "Scenes/Game/Utility/ObjectPoolVariable.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockList;
class BlockObject;

// Timed refills: each deletion schedules a count of new blocks that come after a delay.
class BlockReplenish {
public:
    // The values index replenishPoolInfos, so a new type also needs a larger array.
    enum class ReplenishType { Chain = 0, Delete = 1 };
    using ArrayInt = Skill::SkillParamBase::ArrayInt;
    using Callback = std::function<void(int num, engine::Vec3 pos, int bonusSize)>;
    static constexpr int DefaultReplenishPoolObjectNum = 4;

    class ReplenishInfo : public PoolObject {
    public:
        int Num() const { return num.Value(); }
        void Num(int value) { num.Value(value); }
        // True once the time is used up: a Timer of 0.5 with steps of 0.2 fires on the third call,
        // at about -0.1. A zero delay fires on the first check.
        bool UpdateTimer(float dt) {
            Timer -= dt;
            return Timer <= 0.0f;
        }
        float Timer = 0.0f;
        engine::Vec3 Pos;
        Blocks::ReplenishBonusSize ReplenishBonusSize;

    private:
        Zavel::Common::Utility::CryptoInt num{0};
    };

    void Init(float replenishDelayTime, Callback cbReplenish);
    // tapDeleteSize is the size the single tap deleted (its last-delete record), for a tapped
    // block; other blocks ignore it.
    void SetInfo(const BlockList& blockList, const BlockObject& block, int tapDeleteSize,
                 int addLowerLimitNum, int addUpperLimitNum,
                 const ReplenishBonusSize& replenishBonusSize);
    void SetBatchReplenish(const BlockList& blockList, int addLowerLimitNum, int addUpperLimitNum,
                           const ReplenishBonusSize& replenishBonusSize);
    void CheckReplenish(float dt);
    void SetPassiveReplenishBonusParams(BlockFirstReplenish::PassiveBonusParams params) {
        passiveReplenishBonusParams = std::move(params);
    }
    void SetActiveSkillReplenishBonus(Blocks::ReplenishBonusSize bonus) {
        activeSkillReplenishBonusSize = std::move(bonus);
    }
    // Refills waiting, of one type.
    int WaitingCount(ReplenishType type) const;

private:
    void schedule(ReplenishType type, int num, engine::Vec3 pos, const ReplenishBonusSize& bonus);
    int drawBonus(const ReplenishInfo& info) const;

    std::array<ObjectPoolVariable<ReplenishInfo>, 2> replenishPoolInfos;
    Callback cbReplenish;
    BlockFirstReplenish::PassiveBonusParams passiveReplenishBonusParams;
    // Added to every refill that fires while it is set; when empty it adds nothing.
    Blocks::ReplenishBonusSize activeSkillReplenishBonusSize;
    // Copied into an entry when it is scheduled, so a later change leaves waiting entries alone.
    float replenishDelayTime = 0.0f;
};

}  // namespace Zavel::Scenes::Game::Blocks
