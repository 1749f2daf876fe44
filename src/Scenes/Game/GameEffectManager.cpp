/*
 * Turns events of the play, such as a scored deletion, praise or a passive skill, into pooled
 * effects. The usual path is to pick a kind, create its effect at a position, cast it to the type
 * that takes the data and fill it in. A failed cast and a missing effect look the same, since
 * dynamic_cast of null is null, so one check covers both.
 */
#include "Scenes/Game/GameEffectManager.h"

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Effect/EffectBigBlockSupport.h"
#include "Scenes/Game/Effect/EffectBlockSprite.h"
#include "Scenes/Game/Effect/EffectKinds.h"
#include "Scenes/Game/Effect/IEffectNumber.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Game {

void GameEffectManager::Init() {
    // A second call leaves the existing pools as they are.
    if (IsInit()) {
        return;
    }
    // A kind indexes its pool directly, so a list of another length would show the wrong effects.
    if (TemplateNum() != EffectNum) {
        engine::Log::Error("GameEffectManager: " + std::to_string(TemplateNum()) +
                           " effect templates, one per kind (" + std::to_string(EffectNum) +
                           ") expected; the play shows no effects");
        return;
    }
    Effect::EffectManagerBase::Init();
}

Effect::EffectObject* GameEffectManager::DispGetScore(engine::Vec3 pos, int praiseIndex,
                                                      std::int64_t score) {
    if (score <= 0) {
        return nullptr;
    }
    // Relies on the three score kinds being consecutive in EEffect: index 2 gives 2 + 2 = 4,
    // GetScoreExcellent, while -1 or 5 falls back to offset 0, GetScoreGood.
    const int offset = praiseIndex >= 0 && praiseIndex <= 2 ? praiseIndex : 0;
    const auto kind = static_cast<EEffect>(static_cast<int>(EEffect::GetScoreGood) + offset);
    Effect::EffectObject* effect = Create(kind, pos);
    auto* number = dynamic_cast<Effect::IEffectNumber*>(effect);
    if (!number) {
        return nullptr;
    }
    number->SetNumber(score);
    // Follows SetNumber so that the digits are in place when the effect is fitted to the screen.
    effect->IntoScreen();
    return effect;
}

void GameEffectManager::DispPraise(engine::SpritePtr sprite, engine::Vec3 pos) {
    if (auto* effect = dynamic_cast<Effect::EffectSprite*>(Create(EEffect::Praise, pos))) {
        effect->SetSprite(std::move(sprite));
        // Placed over a number already kept inside the screen, the wider plate could still
        // reach past its edge.
        effect->IntoScreen();
    }
}

void GameEffectManager::DispMiniblock(Blocks::BlockObject& block) {
    if (!block.IsMiniBlockEnalble()) {
        return;
    }
    Effect::EffectObject* effect =
        Create(EEffect::MiniBlock, block.Owner().GetTransform().LocalPosition());
    // The block is started even if the cast fails, and then receives null in place of an effect.
    block.StartMiniBlock(dynamic_cast<Effect::EffectBlockSprite*>(effect));
}

void GameEffectManager::DispPassiveStart(engine::Vec3 pos, bool isAlways,
                                         Effect::EffectObject*& effectActive) {
    if (effectActive) {
        // The old marker is released under the kind that isAlways selects now, so a caller must
        // pass the same flag for as long as it holds a marker.
        Release(GetSceneSkillPassiveEffectType(isAlways), effectActive);
    }
    effectActive = Create(GetSceneSkillPassiveEffectType(isAlways), pos);
}

void GameEffectManager::DispPassiveEnd(engine::Vec3 pos, bool isAlways,
                                       Effect::EffectObject*& effectActive) {
    // Played for both kinds of passive. No pointer to it is kept, unlike the marker, so its own
    // lifetime has to end it.
    Create(EEffect::SceneSkillPassiveTimeEnd, pos);
    if (effectActive) {
        Release(GetSceneSkillPassiveEffectType(isAlways), effectActive);
    }
    // Cleared because a released effect belongs to the pool again and must not be released twice.
    effectActive = nullptr;
}

void GameEffectManager::DispBigBlockSupport(engine::Vec3 startPos, engine::Vec3 goalPos,
                                            std::function<void(engine::Vec3)> endCallback) {
    auto* effect =
        dynamic_cast<Effect::EffectBigBlockSupport*>(Create(EEffect::BigBlockSupport, startPos));
    if (!effect) {
        return;
    }
    effect->SetStartGoalPos(startPos, goalPos);
    effect->SetEndCallback(std::move(endCallback));
}

void GameEffectManager::DispTimeBonus(engine::Vec3, engine::Vec3, float,
                                      const std::function<void()>& callback) {
    // The callback finishes before this method returns, so the caller must be ready for it during
    // the call. The check is needed because calling an empty std::function throws
    // std::bad_function_call.
    if (callback) {
        callback();
    }
}

void GameEffectManager::DispTimeBonusNumber(engine::Vec3, float) {}

}  // namespace Zavel::Scenes::Game
