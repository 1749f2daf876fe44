#pragma once

#include <memory>
#include <string>

namespace Zavel::Scenes::Game {

class GameManager;
class GameParam;

// What the puzzle scenes ask of their game manager, out of line so that the scenes' header
// (a template, included by the app and many tests) does not include the manager's.
namespace GameSceneManagerCalls {

// The manager made from its object template; null when the template holds none.
GameManager* Instantiate(const std::string& templatePath);
// Hands the manager the play's parameters, seeds the play and sets the manager up.
void Setup(GameManager& manager, std::shared_ptr<const GameParam> param);
void SetStartState(GameManager& manager);
// Taps draw no effect over the board; the next scene change turns it on again.
void DisableTapEffect();

}  // namespace GameSceneManagerCalls
}  // namespace Zavel::Scenes::Game
