/*
 * Switches the backdrop's objects on and off and moves the centre canvas between draw orders,
 * starting in the normal look.
 */
#include "Scenes/Game/UI/UIBackground.h"

#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

void UIBackground::init(const GameParam&) {
    bgNormalObject = child("Default");
    bgFeverObject = child("Fever");
    bgBonusTimeObject = child("OodamaBonus");
    show(bgNormalObject, true);
    show(bgFeverObject, false);
    show(bgBonusTimeObject, false);
    if (auto* image = part<engine::Image>("Default/PanGameColor01")) {
        image->SetColor(charaMainColor);
    }
    centerCanves = part<engine::Canvas>("Center");
    centerObject = child("Center");
}

void UIBackground::SetFever(bool value) {
    UIBase::SetFever(value);
    // Normal and fever swap with each other; the bonus-time object is left as it is, since
    // SetBonusTimeBackground switches it separately.
    show(bgNormalObject, !value);
    show(bgFeverObject, value);
}

void UIBackground::SetSkillBaseSortingOrder(int value) {
    skillBaseSortingOrder = value;
    if (engine::Canvas* canvas = centerCanves.Get()) {
        // InvalidOrder stands for no order and becomes 0 on the canvas, while the member keeps the
        // raw value.
        canvas->SetSortingOrder(value == static_cast<int>(GameSortingOrder::InvalidOrder) ? 0
                                                                                          : value);
    }
}

}  // namespace Zavel::Scenes::Game::UI
