/*
 * Stores the HUD's input for later reading through const getters. Each Init overwrites every field
 * of its class, so a second call leaves nothing from the first.
 */
#include "Scenes/Game/UI/UIParam.h"

namespace Zavel::Scenes::Game::UI {

void SingleParam::Init(int supportCharaIndexValue, PauseDialogParamPtr pauseDialogParamValue,
                       CharaPuzzlePauseDialogParamPtr charaPuzzlePauseDialogParamValue) {
    // An index of -1 stands for no support character and is stored as given, without a range
    // check.
    supportCharaIndex = supportCharaIndexValue;
    pauseDialogParam = std::move(pauseDialogParamValue);
    charaPuzzlePauseDialogParam = std::move(charaPuzzlePauseDialogParamValue);
}

void MultiParam::Init(std::string multiStartCanvasValue, std::string bigBlockAlertCanvasValue,
                      engine::SpritePtr bigBlockSpriteValue,
                      std::map<int, MultiPlayer> playerMapValue,
                      std::vector<int> bigBlockOrderUserNoArrayValue) {
    multiStartCanvas = std::move(multiStartCanvasValue);
    bigBlockAlertCanvas = std::move(bigBlockAlertCanvasValue);
    bigBlockSprite = std::move(bigBlockSpriteValue);
    playerMap = std::move(playerMapValue);
    // Kept beside the map because std::map iterates by user number and cannot hold the room's
    // order.
    bigBlockOrderUserNoArray = std::move(bigBlockOrderUserNoArrayValue);
}

void UIParam::Init(Templates templatesValue, engine::SceneObject* uiCoinIconValue,
                   engine::SceneObject* continueGemBeforeIconValue,
                   engine::SceneObject* continueGemAfterIconValue,
                   Game::UI::SingleParam singleParamValue, Game::UI::MultiParam multiParamValue,
                   engine::Color puzzleMainColorValue, engine::Color puzzleSubColorValue) {
    templates = std::move(templatesValue);
    // The three icons arrive as raw pointers and are kept in engine::Ref; the getters hand raw
    // pointers out again.
    uiCoinIcon = uiCoinIconValue;
    continueGemBeforeIcon = continueGemBeforeIconValue;
    continueGemAfterIcon = continueGemAfterIconValue;
    // The parts are taken by value and moved in, so the strings, map and vector inside are not
    // copied again here.
    singleParam = std::move(singleParamValue);
    multiParam = std::move(multiParamValue);
    puzzleMainColor = puzzleMainColorValue;
    puzzleSubColor = puzzleSubColorValue;
}

}  // namespace Zavel::Scenes::Game::UI
