#pragma once

#include "Scenes/Game/UI/PartFinder.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game {
class GameCharaParam;
}

namespace Zavel::Scenes::Game::UI::SkillCard {

// How full a card's skill gauge is, and where the flying mini blocks of that card land.
class CardGauge {
public:
    void Bind(engine::SceneObject& object, const PartFinder& finder);
    void SetActive(bool isActive) const;
    // Clamped to 0..1; a tap is taken only at 1.
    void SetGaugeRate(float rate);
    float GetGaugeRate() const;
    bool isGaugeFull() const { return GetGaugeRate() >= 1.0f; }
    // Every picture below the gauge, hidden ones included.
    void SetColor(engine::Color color) const;
    engine::Vec3 DestPosition() const { return destPosition; }

protected:
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Image> gauge;
    engine::Vec3 destPosition{};
};

using SceneCardGauge = CardGauge;

// A character card's gauge also shows the character's block, and for a support card that has
// used its one skill of the play, the not-usable picture in place of the fill.
class CharaCardGauge : public CardGauge {
public:
    void Bind(engine::SceneObject& objectValue, const PartFinder& finder);
    void Init(const GameCharaParam& chara);
    void SetNotUse();

private:
    engine::Ref<engine::Image> block;
    engine::Ref<engine::Image> notUse;
};

}  // namespace Zavel::Scenes::Game::UI::SkillCard
