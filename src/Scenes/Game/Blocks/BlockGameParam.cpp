/*
 * Picks the normal or fever timings from the settings and takes the summed passive reductions off
 * when a timing is read. SetFever replaces just the base values, so the reductions outlast a
 * change of fever.
 */
#include "Scenes/Game/Blocks/BlockGameParam.h"

#include <algorithm>

namespace Zavel::Scenes::Game::Blocks {

void BlockGameParam::Init(const BlockManagerParam& param) {
    managerParam = &param;
    passiveExplosionWaitRate = 0.0f;
    passiveDeleteIntervalRate = 0.0f;
    SetFever(false);
}

void BlockGameParam::SetFever(bool isFever) {
    const auto& p = *managerParam;
    explosionWait = isFever ? p.ExplosionWaitFever() : p.ExplosionWaitNormal();
    vanishWait = isFever ? p.VanishWaitFever() : p.VanishWaitNormal();
    deleteInterval = isFever ? p.DeleteIntervalFever() : p.DeleteIntervalNormal();
}

void BlockGameParam::SkillPassiveInfoChanged(const Skill::SkillPassiveInfo& info) {
    // The sums start again at zero, so info has to hold the full set of passives, not just the new
    // ones.
    passiveDeleteIntervalRate = 0.0f;
    for (const auto& chain : info.ChainParams) {
        if (chain) {
            passiveDeleteIntervalRate += chain->deleteIntervalRate;
        }
    }
    passiveExplosionWaitRate = 0.0f;
    for (const auto& explosion : info.ExplosionParams) {
        if (explosion) {
            passiveExplosionWaitRate += explosion->explosionWaitRate;
        }
    }
}

float BlockGameParam::ExplosionWait() const {
    // A wait of 0.3 with reductions of 0.5 gives 0, not a negative time.
    return std::max(0.0f, explosionWait - passiveExplosionWaitRate);
}

float BlockGameParam::DeleteInterval() const {
    return std::max(0.0f, deleteInterval - passiveDeleteIntervalRate);
}

}  // namespace Zavel::Scenes::Game::Blocks
