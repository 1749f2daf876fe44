#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/StagecharaStageInfoResponse.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupChrome.h"
#include "Scenes/Common/PuzzleSetup/StartCheckTurn.h"
#include "Scenes/DeckEdit/SettingViewType.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"

namespace engine {
class CanvasGroup;
}
namespace Zavel::Common::Network::Http::Protocol {
struct StagecharaPuzzleStartGameRespone;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace Zavel::Scenes::Common::PuzzleSetup {
class UIPuzzleSetupItemList;
}
namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {
class UPuzzleSetupStageInfo;
class UIPuzzleSetupDeckList;
}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents

namespace Zavel::Scenes::StageCharaPuzzleSetup {

// Between a card's character stage and its play: the card, the decks with the support, the
// puzzle items and a header showing what the choice will cost. Every deck shows, but only one
// led by the stage's card starts; the start warns only of the coin cap, since the board's
// footer has checked the stamina before opening it.
class PuzzleSetupPopup : public Zavel::Common::Popup::PopupBase {
public:
    using StagecharaStageInfoResponse =
        Zavel::Common::Network::Http::Protocol::StagecharaStageInfoResponse;
    using LoadChecker = Zavel::Common::Utility::LoadChecker;

    // The checker, when given, counts one load until the popup is fully open; `onClose` runs
    // when it closes by itself. Throws std::runtime_error when the downloaded assets hold no
    // such popup.
    static PuzzleSetupPopup* Open(StagecharaStageInfoResponse responseData,
                                  LoadChecker* openEffectFinishChecker,
                                  std::function<void()> onClose);

    const Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& CostChecker() const {
        return puzzleCostMoneyChecker;
    }
    // Taking touches: after its loads and its opening clip.
    bool IsOpen() const { return isOpen; }

    // Template.
    engine::Ref<UIComponents::UPuzzleSetupStageInfo> setupStageInfo;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupItemList> setupItemList;
    engine::Ref<UIComponents::UIPuzzleSetupDeckList> setupDeckList;
    engine::Ref<Zavel::Common::UIComponents::UIButton> gameStartButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::SpritePtr enableGameStartButtonSprite;
    engine::SpritePtr disableGameStartButtonSprite;

    // The notices that the deck shown cannot, or again can, play the stage.
    static constexpr const char* NotiesInClip = "NotiesIn";
    static constexpr const char* NotiesOutClip = "NotiesOut";

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task init(LoadChecker* openEffectFinishChecker);
    bool isValidCharaCardAtStage(const std::string& charaCardId) const;
    void setInteractableGameStartButton(bool isValid);
    void changeTopDeckCharaCardCallback();
    void onClickGameStart();
    engine::Task checkGameStart(
        std::shared_ptr<Zavel::Scenes::Common::PuzzleSetup::StartCheckTurn> check);
    void transitionToGameScene();
    void onStartAnswer(
        const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone& answer);
    void transitionToDeckScene(Zavel::Scenes::DeckEdit::SettingViewType viewType);
    void transitionToGachaScene();
    void onClickBack();
    // Keeps the item choice for the card's next setup and releases the sounds, once.
    void transitionCommonProcess();

    StagecharaStageInfoResponse responseData;
    std::function<void()> onClose;
    Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker puzzleCostMoneyChecker;
    Zavel::Scenes::Common::PuzzleSetup::PuzzleSetupChrome chrome;
    std::unique_ptr<LoadChecker> checker;
    std::shared_ptr<Zavel::Scenes::Common::PuzzleSetup::StartCheckTurn> startCheck;
    bool isStartRequested = false;
    bool isOpen = false;
    bool isFinishOpenPopupAnimation = false;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup
