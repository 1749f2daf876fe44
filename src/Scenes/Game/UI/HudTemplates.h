/*
 * Gives each HUD template one compile-time name and declares the function that takes the registry
 * for them.
 */
#pragma once

#include <string_view>

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Game::UI {

// The HUD's templates, built in code with this project's placeholder look.
namespace HudTemplates {
// These views point at string literals, so they stay valid for the whole run, and inline makes
// every including file share one object per name.
inline constexpr std::string_view GameCanvas = "Scenes/Game/UI/GameCanvas";
inline constexpr std::string_view CountdownCanvas = "Scenes/Game/UI/CountdownCanvas";
inline constexpr std::string_view LastBonusCanvas = "Scenes/Game/UI/LastBonusCanvas";
inline constexpr std::string_view FadeMovieCanvas = "Scenes/Game/UI/FadeMovieCanvas";
inline constexpr std::string_view FadeSkillCanvas = "Scenes/Game/UI/FadeSkillCanvas";
inline constexpr std::string_view FadePauseCanvas = "Scenes/Game/UI/FadePauseCanvas";
inline constexpr std::string_view PauseDialog = "Scenes/Game/UI/PauseDialog";
inline constexpr std::string_view PauseDialogChara = "Scenes/Game/UI/PauseDialogChara";
inline constexpr std::string_view ContinueDialog = "Scenes/Game/UI/ContinueDialog";
inline constexpr std::string_view MultiStartCanvas = "Scenes/Game/UI/MultiStartCanvas";
inline constexpr std::string_view BigBlockAlertCanvas = "Scenes/Game/UI/BigBlockAlertCanvas";

// Takes the registry by non-const reference: the caller owns it and must keep it alive for the
// call.
void Register(engine::TemplateRegistry& templates);
}  // namespace HudTemplates

}  // namespace Zavel::Scenes::Game::UI
