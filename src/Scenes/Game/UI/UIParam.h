#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game::UI {

namespace Pause {
class PauseDialogParam;
class CharaPuzzlePauseDialogParam;
}  // namespace Pause

// The single-play part of the HUD's input; empty in a room play.
class SingleParam {
public:
    using PauseDialogParamPtr = std::shared_ptr<const Pause::PauseDialogParam>;
    using CharaPuzzlePauseDialogParamPtr =
        std::shared_ptr<const Pause::CharaPuzzlePauseDialogParam>;

    void Init(int supportCharaIndexValue, PauseDialogParamPtr pauseDialogParamValue,
              CharaPuzzlePauseDialogParamPtr charaPuzzlePauseDialogParamValue);

    // Among the play's characters, the one whose card is the support card; -1 for none.
    int SupportCharaIndex() const { return supportCharaIndex; }
    const Pause::PauseDialogParam* PauseDialogParam() const { return pauseDialogParam.get(); }
    const Pause::CharaPuzzlePauseDialogParam* CharaPuzzlePauseDialogParam() const {
        return charaPuzzlePauseDialogParam.get();
    }

private:
    int supportCharaIndex = -1;
    PauseDialogParamPtr pauseDialogParam;
    CharaPuzzlePauseDialogParamPtr charaPuzzlePauseDialogParam;
};

// The room part of the HUD's input; empty outside a room play.
class MultiParam {
public:
    class MultiPlayer {
    public:
        MultiPlayer(int userNo, std::string nickName, engine::SpritePtr blockSprite)
            : userNo(userNo), nickName(std::move(nickName)), blockSprite(std::move(blockSprite)) {}

        int UserNo() const { return userNo; }
        const std::string& NickName() const { return nickName; }
        const engine::SpritePtr& BlockSprite() const { return blockSprite; }

    private:
        int userNo;
        std::string nickName;
        engine::SpritePtr blockSprite;
    };

    void Init(std::string multiStartCanvasValue, std::string bigBlockAlertCanvasValue,
              engine::SpritePtr bigBlockSpriteValue, std::map<int, MultiPlayer> playerMapValue,
              std::vector<int> bigBlockOrderUserNoArrayValue);

    const std::string& MultiStartCanvas() const { return multiStartCanvas; }
    const std::string& BigBlockAlertCanvas() const { return bigBlockAlertCanvas; }
    const engine::SpritePtr& BigBlockSprite() const { return bigBlockSprite; }
    const std::map<int, MultiPlayer>& PlayerMap() const { return playerMap; }
    // Room-member order: the team panel's and the start panel's positions, and the order in
    // which the big block passes on.
    const std::vector<int>& BigBlockOrderUserNoArray() const { return bigBlockOrderUserNoArray; }

private:
    std::string multiStartCanvas;
    std::string bigBlockAlertCanvas;
    engine::SpritePtr bigBlockSprite;
    std::map<int, MultiPlayer> playerMap;
    std::vector<int> bigBlockOrderUserNoArray;
};

// The HUD's input, filled by the play flow before the game scene is set up. Templates are
// paths in the runtime's template registry; the icon objects are live objects that the coin
// widget and the continue dialog take over.
class UIParam {
public:
    struct Templates {
        std::string gameCanves;
        std::string contdownCanves;
        std::string lastBonusCanvas;
        std::string fadeMovieCanvas;
        std::string fadeSkillCanvas;
        std::string fadePauseCanvas;
        std::string pauseDialog;
        std::string pauseDialogCharaPuzzle;
        std::string continueDialog;
    };

    void Init(Templates templatesValue, engine::SceneObject* uiCoinIconValue,
              engine::SceneObject* continueGemBeforeIconValue,
              engine::SceneObject* continueGemAfterIconValue, SingleParam singleParamValue,
              MultiParam multiParamValue, engine::Color puzzleMainColorValue,
              engine::Color puzzleSubColorValue);

    const std::string& GameCanves() const { return templates.gameCanves; }
    const std::string& ContdownCanves() const { return templates.contdownCanves; }
    const std::string& LastBonusCanvas() const { return templates.lastBonusCanvas; }
    const std::string& FadeMovieCanvas() const { return templates.fadeMovieCanvas; }
    const std::string& FadeSkillCanvas() const { return templates.fadeSkillCanvas; }
    const std::string& FadePauseCanvas() const { return templates.fadePauseCanvas; }
    const std::string& PauseDialog() const { return templates.pauseDialog; }
    const std::string& PauseDialogCharaPuzzle() const { return templates.pauseDialogCharaPuzzle; }
    const std::string& ContinueDialog() const { return templates.continueDialog; }
    engine::SceneObject* UICoinIcon() const { return uiCoinIcon.Get(); }
    engine::SceneObject* ContinueGemBeforeIcon() const { return continueGemBeforeIcon.Get(); }
    engine::SceneObject* ContinueGemAfterIcon() const { return continueGemAfterIcon.Get(); }
    const Game::UI::SingleParam& SingleParam() const { return singleParam; }
    const Game::UI::MultiParam& MultiParam() const { return multiParam; }
    engine::Color PuzzleMainColor() const { return puzzleMainColor; }
    engine::Color PuzzleSubColor() const { return puzzleSubColor; }

private:
    Templates templates;
    engine::Ref<engine::SceneObject> uiCoinIcon;
    engine::Ref<engine::SceneObject> continueGemBeforeIcon;
    engine::Ref<engine::SceneObject> continueGemAfterIcon;
    Game::UI::SingleParam singleParam;
    Game::UI::MultiParam multiParam;
    engine::Color puzzleMainColor = engine::Color::White();
    engine::Color puzzleSubColor = engine::Color::White();
};

}  // namespace Zavel::Scenes::Game::UI
