/*
 * Keeps base timings and passive reductions in separate fields, so either can change alone; the
 * getters join them at each read.
 */
#pragma once

#include "Scenes/Game/Blocks/BlockManagerParam.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"

namespace Zavel::Scenes::Game::Blocks {

// The running timings of the board: normal or fever values less the passive reductions.
class BlockGameParam {
public:
    void Init(const BlockManagerParam& param);
    void SetFever(bool isFever);
    // Fever timings stay in force after this until SetFever(false) or Init.
    void StartLastBonus() { SetFever(true); }
    void SkillPassiveInfoChanged(const Skill::SkillPassiveInfo& info);

    float ExplosionWait() const;
    float VanishWait() const { return vanishWait; }
    float DeleteInterval() const;
    int SizeMax() const { return managerParam->GetBlockBaseParam().SizeMax(); }
    float DefaultLayerSetWait() const { return managerParam->DefaultLayerSetWait(); }

private:
    // Not owned: the settings must outlive this object. Init has to set it before SetFever,
    // SizeMax or DefaultLayerSetWait is called.
    const BlockManagerParam* managerParam = nullptr;
    float explosionWait = 0.0f;
    float passiveExplosionWaitRate = 0.0f;
    float vanishWait = 0.0f;
    float deleteInterval = 0.0f;
    float passiveDeleteIntervalRate = 0.0f;
};

}  // namespace Zavel::Scenes::Game::Blocks
