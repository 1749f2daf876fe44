#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/StageMapPuzzleSetupData.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupChrome.h"
#include "Scenes/Common/PuzzleSetup/StartCheckTurn.h"
#include "Scenes/DeckEdit/SettingViewType.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class CanvasGroup;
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
namespace Zavel::Scenes::PuzzleSetup::UIComponents {
class UPuzzleSetupStageInfo;
class UIPuzzleSetupDeckList;
}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents

namespace Zavel::Scenes::PuzzleSetup {

// Between a stage of the stage map and its play: the stage, the decks with the support, the
// puzzle items and a header showing what the choice will cost. The start button runs the start
// checks, sends the start and enters the Game scene.
class PuzzleSetupPopup : public Zavel::Common::Popup::PopupBase {
public:
    using StageMapPuzzleSetupData =
        Zavel::Common::Network::Http::Protocol::Data::StageMapPuzzleSetupData;
    using LoadChecker = Zavel::Common::Utility::LoadChecker;

    // `lastDisplayDeckNo` is the deck deck edit showed last, when the popup reopens from there;
    // the checker, when given, counts one load until the popup is fully open. Throws
    // std::runtime_error when the downloaded assets hold no such popup.
    static PuzzleSetupPopup* Open(StageMapPuzzleSetupData responseData,
                                  std::optional<std::int32_t> lastDisplayDeckNo,
                                  LoadChecker* openEffectFinishChecker,
                                  std::function<void()> onClose);
    const Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& CostChecker() const {
        return puzzleCostMoneyChecker;
    }
    // Taking touches: after its loads, its opening clip and its advices.
    bool IsOpen() const { return isOpen; }

    // Template.
    engine::Ref<UIComponents::UPuzzleSetupStageInfo> setupStageInfo;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupItemList> setupItemList;
    engine::Ref<UIComponents::UIPuzzleSetupDeckList> setupDeckList;
    engine::Ref<Zavel::Common::UIComponents::UIButton> gameStartButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> stageRewardButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    static PuzzleSetupPopup* instantiate(LoadChecker* openEffectFinishChecker);
    engine::Task init(LoadChecker* openEffectFinishChecker);
    engine::Task openTutorialPopup();
    void reloadPopup();
    void becomeInteractable();
    engine::Task initActiveFuboAnimation();
    void onClickGameStart();
    engine::Task checkGameStart(
        std::shared_ptr<Zavel::Scenes::Common::PuzzleSetup::StartCheckTurn> check);
    void transitionToGameScene();
    void onStartAnswer(
        const Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone& answer);
    // Clears the committed costs, keeps the deck's card as the preferred one and stops
    // touches until the Game scene comes.
    void beforeGameScene(bool isConsumeItem);
    void transitionToDeckScene(Zavel::Scenes::DeckEdit::SettingViewType viewType, int slotNo);
    void transitionToGachaScene();
    void onClickStageReward();
    void onClickBack();
    void closePopup();
    void transitionCommonProcess();
    const std::string& stageMasterStagemapId() const;
    const std::string& stageId() const;

    StageMapPuzzleSetupData setupData;
    std::optional<std::int32_t> lastDisplayDeckNo;
    std::function<void()> onClose;
    Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker puzzleCostMoneyChecker;
    Zavel::Scenes::Common::PuzzleSetup::PuzzleSetupChrome chrome;
    std::unique_ptr<LoadChecker> checker;
    std::shared_ptr<Zavel::Scenes::Common::PuzzleSetup::StartCheckTurn> startCheck;
    bool isStartRequested = false;
    bool isReloadPopup = false;
    bool isOpen = false;
    bool isFinishOpenPopupAnimation = false;
};

}  // namespace Zavel::Scenes::PuzzleSetup
