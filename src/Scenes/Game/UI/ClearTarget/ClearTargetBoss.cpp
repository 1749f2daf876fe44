/*
 * Shows how far a boss is beaten as a gauge that fills from 0 to 1 beside a block picture. Bind
 * must find the four images first; Init then sets the picture and empties the gauge, and
 * SetProgress sets the fill from the main mission. The mid-boss form differs only in the picture,
 * which it supplies through the virtual GetSprite that Init calls.
 */
#include "Scenes/Game/UI/ClearTarget/ClearTargetBoss.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI::ClearTarget {

void BossParts::Bind(const PartFinder& finder) {
    imageBase = finder.Part<engine::Image>("Base/PanTargetScoreBase01");
    gaugeBase = finder.Part<engine::Image>("Gauge/Base");
    gauge = finder.Part<engine::Image>("Gauge/Gauge");
    icon = finder.Part<engine::Image>("TargetIcon/Image");
}

// The character colour is ignored, as this form is white when not faded. The fade colour is stored
// here for SetFadeSkill; until then fading would leave the images white.
void ClearTargetBoss::Init(const GameParam& gameParam, engine::Color,
                           engine::Color fadeColorValue) {
    parts.icon->SetSprite(GetSprite(gameParam));
    parts.gauge->SetFillAmount(0);
    fadeColor = fadeColorValue;
}

void ClearTargetBoss::SetProgress(const GameMission& mainMission) {
    const std::int64_t norm = mainMission.Norm();
    // A norm of zero or below is met at once rather than dividing by it.
    const float fill =
        norm <= 0 ? 1.0f
                  : static_cast<float>(mainMission.VisibleProgress()) / static_cast<float>(norm);
    // With a norm of 200, a progress of 50 fills 0.25, and 250 gives 1.25, which is cut to 1.
    parts.gauge->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void ClearTargetBoss::SetFadeSkill(bool isFade) {
    const engine::Color color = isFade ? fadeColor : engine::Color::White();
    for (engine::Image* image :
         {parts.imageBase.Get(), parts.gaugeBase.Get(), parts.gauge.Get(), parts.icon.Get()}) {
        image->SetColor(color);
    }
}

engine::Vec3 ClearTargetBoss::GaugePos() const {
    return parts.gauge->Owner().GetTransform().Position();
}

engine::SpritePtr ClearTargetBoss::GetSprite(const GameParam& gameParam) const {
    const Blocks::BlockTextureManager* textures = gameParam.GetBlockTextureManager();
    // A missing texture manager or boss set yields a null sprite, which Init passes on to the
    // icon.
    const Blocks::BlockSpriteSet* boss = textures ? textures->GetBossSpriteSet() : nullptr;
    return boss ? boss->Base() : nullptr;
}

engine::SpritePtr ClearTargetMidBoss::GetSprite(const GameParam& gameParam) const {
    const Blocks::BlockTextureManager* textures = gameParam.GetBlockTextureManager();
    if (!textures) {
        return nullptr;
    }
    const auto& charas = gameParam.CharaParams();
    const auto midBoss =
        std::find_if(charas.begin(), charas.end(), [](const auto& c) { return c.MidBoss(); });
    if (midBoss == charas.end()) {
        return nullptr;
    }
    // The position in CharaParams is also the number of the block sprite set: a first mid-boss at
    // index 2 picks set 2.
    return textures->GetBlockSpriteSet(static_cast<int>(midBoss - charas.begin())).Base();
}

}  // namespace Zavel::Scenes::Game::UI::ClearTarget
