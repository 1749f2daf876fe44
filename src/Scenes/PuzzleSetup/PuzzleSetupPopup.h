#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/Data/StageMapPuzzleSetupData.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/DeckEdit/SettingViewType.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"

namespace engine {
class CanvasGroup;
}
namespace Zavel::Common::Network::Http::Protocol {
struct StagecharaStageInfoResponse;
struct StagecharaPuzzleStartGameRespone;
}  // namespace Zavel::Common::Network::Http::Protocol
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace Zavel::Scenes::Common::Header {
class Header;
}
namespace Zavel::Scenes::Common::PuzzleSetup {
class UIPuzzleSetupItemList;
}
namespace Zavel::Scenes::PuzzleSetup::UIComponents {
class UPuzzleSetupStageInfo;
class UIPuzzleSetupDeckList;
}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {
class UPuzzleSetupStageInfo;
}

namespace Zavel::Scenes::PuzzleSetup {

// Between a stage of the stage map, or a card's character stage, and its play: the stage, the
// decks with the support, the puzzle items and a header showing what the choice will cost. The
// start button runs the start checks, sends the start and enters the Game scene.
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
    // The character stage's setup: no stage of the map, and only a deck led by the stage's
    // card starts. Throws as Open does.
    static PuzzleSetupPopup* OpenStagechara(
        const Zavel::Common::Network::Http::Protocol::StagecharaStageInfoResponse& answer,
        LoadChecker* openEffectFinishChecker, std::function<void()> onClose);

    const Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& CostChecker() const {
        return puzzleCostMoneyChecker;
    }
    // Taking touches: after its loads, its opening clip and its advices.
    bool IsOpen() const { return isOpen; }

    // Template.
    engine::Ref<UIComponents::UPuzzleSetupStageInfo> setupStageInfo;
    // In its place in the character stage: the stage's card and its two fixed texts.
    engine::Ref<Zavel::Scenes::StageCharaPuzzleSetup::UIComponents::UPuzzleSetupStageInfo>
        charaStageInfo;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupItemList> setupItemList;
    engine::Ref<UIComponents::UIPuzzleSetupDeckList> setupDeckList;
    engine::Ref<Zavel::Common::UIComponents::UIButton> gameStartButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> stageRewardButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The start button's two looks in the character stage, where a deck of another card
    // cannot start.
    engine::SpritePtr enableGameStartButtonSprite;
    engine::SpritePtr disableGameStartButtonSprite;

    // The notices that the deck shown cannot, or again can, play the character stage.
    static constexpr const char* NotiesInClip = "NotiesIn";
    static constexpr const char* NotiesOutClip = "NotiesOut";

    Zavel::Common::Network::Http::Protocol::Data::PuzzleType PlayType() const;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // One start check's own flags: a newer check cancels the one before, so that a stale
    // dialog's Yes starts nothing.
    struct StartCheck {
        bool isWaiting = false;
        bool isCancel = false;
    };

    static PuzzleSetupPopup* instantiate(LoadChecker* openEffectFinishChecker);
    engine::Task init(LoadChecker* openEffectFinishChecker);
    engine::Task loadSoundResources();
    void unloadSoundResources();
    void viewHeader();
    engine::Task initHeaderDrawMoney();
    void updateHeaderDrawMoney(bool isAnimation);
    engine::Task openTutorialPopup();
    void reloadPopup();
    void becomeInteractable();
    engine::Task initActiveFuboAnimation();
    void onClickGameStart();
    engine::Task checkGameStart(std::shared_ptr<StartCheck> check);
    void openUpperLimitWarningDialogWithCenterButton(const std::string& bodyMessageId,
                                                     std::function<void()> onClickYes,
                                                     std::function<void()> onClickNo,
                                                     const std::string& centerButtonSpritePath,
                                                     std::function<void()> onClickCenter);
    void transitionToGameScene();
    void onStartAnswer(
        const Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone& answer);
    void onStagecharaStartAnswer(
        const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone& answer);
    // Clears the committed costs, keeps the deck's card as the preferred one and stops
    // touches until the Game scene comes.
    void beforeGameScene(bool isConsumeItem);
    bool isStagechara() const { return !stagecharaCardId.empty(); }
    std::function<void()> gachaWayBack() const;
    bool canStartSelectedDeck() const;
    void setInteractableGameStartButton(bool isValid);
    void changeTopDeckCharaCardCallback();
    void transitionToDeckScene(Zavel::Scenes::DeckEdit::SettingViewType viewType, int slotNo);
    void transitionToGachaScene();
    void onClickStageReward();
    void onClickBack();
    void closePopup();
    void transitionCommonProcess();
    const std::string& stageMasterStagemapId() const;
    const std::string& stageId() const;

    StageMapPuzzleSetupData setupData;
    // Set for the character stage only.
    std::string stagecharaId;
    std::string stagecharaCardId;
    std::optional<std::int32_t> lastDisplayDeckNo;
    std::function<void()> onClose;
    Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker puzzleCostMoneyChecker;
    engine::Ref<Zavel::Scenes::Common::Header::Header> header;
    std::unique_ptr<LoadChecker> checker;
    std::shared_ptr<StartCheck> startCheck;
    bool isStartRequested = false;
    bool isSoundLoaded = false;
    bool isReloadPopup = false;
    bool isOpen = false;
    bool isFinishOpenPopupAnimation = false;
};

}  // namespace Zavel::Scenes::PuzzleSetup
