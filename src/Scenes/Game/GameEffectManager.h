#pragma once

#include <cstdint>
#include <functional>

#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game {
namespace Blocks {
class BlockObject;
}

// The play's effects outside the board: score numbers, praise, scene-card skill markers. One
// template per kind, in kind order.
class GameEffectManager : public Effect::EffectManagerBase {
public:
    enum class EEffect : int {
        MiniBlock = 0,
        Praise = 1,
        GetScoreGood = 2,
        GetScoreGreat = 3,
        GetScoreExcellent = 4,
        SceneSkillCharge = 5,
        SceneSkillPassiveAlways = 6,
        SceneSkillPassiveTime = 7,
        SceneSkillPassiveTimeEnd = 8,
        BigBlockSupport = 9,
        BigBlockSupportImpact = 10,
    };
    static constexpr int EffectNum = 11;

    // A template list that is not one per kind builds no pools: every effect is then none.
    void Init() override;

    Effect::EffectObject* Create(EEffect kind) { return create(static_cast<int>(kind)); }
    Effect::EffectObject* Create(EEffect kind, engine::Vec3 pos) {
        return create(static_cast<int>(kind), pos);
    }
    void Release(EEffect kind, Effect::EffectObject* effect) {
        release(static_cast<int>(kind), effect);
    }

    // The gained score over a deleted list, in the look of its praise (0 good, 1 great,
    // 2 excellent; any other index looks good). None for a score of 0 or less, or when the
    // kind's template shows no number.
    Effect::EffectObject* DispGetScore(engine::Vec3 pos, int praiseIndex, std::int64_t score);
    void DispPraise(engine::SpritePtr sprite, engine::Vec3 pos);
    // A deleted block with a flight set sends its mini block off from where it is.
    void DispMiniblock(Blocks::BlockObject& block);

    // A scene card keeps one marker while its passive skill runs: a new start replaces it.
    void DispPassiveStart(engine::Vec3 pos, bool isAlways, Effect::EffectObject*& effectActive);
    void DispPassiveEnd(engine::Vec3 pos, bool isAlways, Effect::EffectObject*& effectActive);
    static EEffect GetSceneSkillPassiveEffectType(bool isAlways) {
        return isAlways ? EEffect::SceneSkillPassiveAlways : EEffect::SceneSkillPassiveTime;
    }

    // The support shot from `startPos` to `goalPos`; `endCallback` runs with the goal on arrival.
    void DispBigBlockSupport(engine::Vec3 startPos, engine::Vec3 goalPos,
                             std::function<void(engine::Vec3)> endCallback);

    // Single play shows no time bonus: the callback runs at once.
    void DispTimeBonus(engine::Vec3 startPos, engine::Vec3 destPos, float time,
                       const std::function<void()>& callback);
    void DispTimeBonusNumber(engine::Vec3 pos, float time);
};

}  // namespace Zavel::Scenes::Game
