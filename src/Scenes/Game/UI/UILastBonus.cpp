/*
 * Shows the last-bonus banner by activating the animator's object and then playing its Start
 * state, so the object is active when playing begins.
 */
#include "Scenes/Game/UI/UILastBonus.h"

namespace Zavel::Scenes::Game::UI {

void UILastBonus::init(const GameParam&) {
    lastBonusAnimetor = part<engine::Animator>("LastBonus");
    if (engine::Animator* a = lastBonusAnimetor.Get()) {
        a->Owner().SetActive(false);
    }
}

void UILastBonus::SetActive(bool isActive) {
    lastBonusAnimetor->Owner().SetActive(isActive);
    if (isActive) {
        lastBonusAnimetor->Play("Start", 0, 0);
    }
}

}  // namespace Zavel::Scenes::Game::UI
