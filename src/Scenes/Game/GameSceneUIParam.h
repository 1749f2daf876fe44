#pragma once

#include <optional>
#include <string_view>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSceneCurrencyIcons.h"
#include "Scenes/Game/GameSceneData.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "Scenes/Game/ToGameSceneDataPack.h"
#include "engine/core/color.h"

namespace Zavel::Scenes::Game::UI {
class MultiParam;
}

namespace Zavel::Scenes::Game::GameSceneUIParam {

// The HUD's parameters of a single play: the HUD templates, the support character, the theme
// colours of the pack's scene data (white, with a warning, when a text does not parse) and the
// currency icons the HUD takes in.
GameParam::UIParamPtr Create(const ToGameSceneDataPack& pack, const GameSceneData& sceneData,
                             const GameSceneCurrencyIcons::Copies& icons = {});
// A room play's: the same templates, colours and icons with the room's part.
GameParam::UIParamPtr CreateMulti(const GameSceneData& sceneData, UI::MultiParam multi,
                                  const GameSceneCurrencyIcons::Copies& icons = {});

}  // namespace Zavel::Scenes::Game::GameSceneUIParam
