#pragma once

namespace engine {
class SceneObject;
}

// The room play's parts of the HUD's templates.
namespace Zavel::Scenes::Game::UI::MultiHudTemplates {

// The score, big-block, team-panel and bonus-counter widgets of the foreground layer.
void BuildForegroundWidgets(engine::SceneObject& foreground);
// The burst log of the moving layer.
void BuildLog(engine::SceneObject& moving);
engine::SceneObject* BuildStartCanvas(engine::SceneObject& parent);
engine::SceneObject* BuildBigBlockAlertCanvas(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::Game::UI::MultiHudTemplates
