/*
 * Drives a card's gauge: its fill, colour and visibility, and for character cards also the block
 * picture and a not-in-use look. Bind must run first, since the setters do nothing without the
 * parts it finds.
 */
#include "Scenes/Game/UI/SkillCard/CardGauge.h"

#include <algorithm>

#include "Scenes/Game/GameCharaParam.h"
#include "engine/ui/graphic.h"

namespace Zavel::Scenes::Game::UI::SkillCard {

void CardGauge::Bind(engine::SceneObject& objectValue, const PartFinder& finder) {
    object = &objectValue;
    gauge = finder.Part<engine::Image>("Gauge/PanCardBackGauge01");
    // Read once, so later moves of the object do not change the stored position.
    destPosition = objectValue.GetTransform().Position();
}

void CardGauge::SetActive(bool isActive) const {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(isActive);
    }
}

void CardGauge::SetGaugeRate(float rate) {
    if (engine::Image* image = gauge.Get()) {
        // Rates outside 0 to 1 are cut off, so after setting 1.3 GetGaugeRate is expected to give
        // 1.
        image->SetFillAmount(std::clamp(rate, 0.0f, 1.0f));
    }
}

float CardGauge::GetGaugeRate() const {
    const engine::Image* image = gauge.Get();
    return image ? image->FillAmount() : 0.0f;
}

void CardGauge::SetColor(engine::Color color) const {
    if (engine::SceneObject* o = object.Get()) {
        for (engine::Graphic* graphic : o->GetComponentsInChildren<engine::Graphic>(true)) {
            graphic->SetColor(color);
        }
    }
}

void CharaCardGauge::Bind(engine::SceneObject& objectValue, const PartFinder& finder) {
    CardGauge::Bind(objectValue, finder);
    block = finder.Part<engine::Image>("Block/Dummy_cha_block");
    // Looked up on the object directly, not through the finder, so a gauge without this picture is
    // not reported as a missing part.
    if (engine::SceneObject* o = objectValue.Find("NotUse/PanCardBackBase01")) {
        notUse = o->GetComponent<engine::Image>();
        if (engine::Image* image = notUse.Get()) {
            image->SetEnabled(false);
        }
    }
}

void CharaCardGauge::Init(const GameCharaParam& chara) {
    if (engine::Image* image = block.Get()) {
        image->SetSprite(chara.SpriteBlocks().Base());
    }
}

void CharaCardGauge::SetNotUse() {
    engine::Image* image = notUse.Get();
    // Checked before the fill is switched off: a gauge without the picture keeps its normal look.
    if (!image) {
        return;
    }
    if (engine::Image* fill = gauge.Get()) {
        fill->SetEnabled(false);
    }
    image->SetEnabled(true);
}

}  // namespace Zavel::Scenes::Game::UI::SkillCard
