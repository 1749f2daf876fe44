#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Scenes/Game/PropItem/GameAbilityParam.h"

namespace Zavel::Scenes::Game::PropItem {

// The prop abilities of a play, two per prop (main, sub), with one sum per kind. An empty entry,
// or one whose record is not of its kind, adds nothing.
class GameAbilityParams {
public:
    void Init(int abilityNum) { gameParams.assign(static_cast<std::size_t>(abilityNum), {}); }
    void SetAbility(int index, AbilityType abilityType,
                    std::shared_ptr<const AbilityParamBase> abilityParam) {
        gameParams.at(static_cast<std::size_t>(index)) = {abilityType, std::move(abilityParam)};
    }
    const std::vector<GameAbilityParam>& GameParams() const { return gameParams; }

    float GetFeverTimeBonus() const;
    std::int32_t GetUsePointBonus() const;
    float GetStartTimeBonus() const;
    std::int32_t GetStartCharaSkillGaugeBonus() const;
    std::int32_t GetStartSceneSkillGaugeBonus() const;
    std::int32_t GetStartFeverGaugeBonus() const;
    std::int32_t GetStartComboNumBonus() const;
    std::int32_t GetForceLastBonus() const;
    std::int32_t GetLastBonusBlockNum() const;
    std::int32_t GetBlockScoreBonus() const;
    std::int32_t GetComboScoreBonus() const;
    std::int32_t GetFeverBlockScoreBonus() const;
    std::int32_t GetSkillGaugeBonusOnExplosion() const;
    std::int32_t GetFeverGaugeBonusOnExplosion() const;

private:
    template <class T, class V>
    V sum(AbilityType abilityType, V (T::*value)() const) const;

    std::vector<GameAbilityParam> gameParams;
};

}  // namespace Zavel::Scenes::Game::PropItem
