#pragma once

#include <functional>

namespace Zavel::Scenes::Game {

// What the HUD's buttons do: the skill bars (with the card's character or scene-card index),
// the pause button, the pause dialog's resume, quit and retry, and the continue dialog's answers.
struct GameButtonActions {
    std::function<void(int charaIndex)> charaCardSkill;
    std::function<void(int sceneCardIndex)> sceneCardSkill;
    std::function<void()> pause;
    std::function<void()> resume;
    std::function<void()> quit;
    std::function<void()> retry;
    std::function<void()> continueYes;
    std::function<void()> continueNo;
};

}  // namespace Zavel::Scenes::Game
