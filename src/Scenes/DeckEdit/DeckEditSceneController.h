#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Scenes/DeckEdit/DeckEditDisplayOption.h"
#include "Scenes/DeckEdit/DeckSettingView/IDeckSettingViewControllerDelegate.h"
#include "Scenes/DeckEdit/UIDeckEditExtraFooterButton.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::Network::Http::Protocol {
struct PropListResponse;
namespace Data {
struct PropDetailData;
}
}  // namespace Zavel::Common::Network::Http::Protocol

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class CharaCardSettingViewController;
class DeckModel;
class DeckSettingViewController;
class SceneCardSettingViewController;
class SceneCardSlotSet;
class UIDeckEditBackground;
namespace Prop {
class PropSettingViewController;
class PropSlotSetModel;
}  // namespace Prop

// Runs the open deck edit: one view at a time, the deck changes a closing view reports sent
// at once, the slot-unlock notices, and the way out with the finish data for the opener.
class DeckEditSceneController : public engine::Component,
                                public IDeckSettingViewControllerDelegate {
public:
    void InitWith(const DeckEditDisplayOption& option,
                  Zavel::Common::Utility::LoadChecker* checker);
    void OnStartDeckEditScene();

    void OnDisplayDeckChanged(const DeckModel& displayDeck) override;
    void ChangeSettingView(SettingViewType viewType, int selectedSlotIndex) override;
    void OnCloseCharaCardSelectView(std::shared_ptr<CharaCardModel> charaCard);
    // None: the deck keeps its cards; else they are sent when they differ from the deck's.
    void OnCloseSceneCardSettingView(std::optional<SceneCardSlotSet> slots);
    // `slots` none: the card keeps its props. The props' records are kept either way, since
    // what the server accepted meanwhile stays accepted.
    void OnClosePropSettingView(
        std::optional<Prop::PropSlotSetModel> slots,
        const std::map<std::int64_t, Zavel::Common::Network::Http::Protocol::Data::PropDetailData>&
            allProps);

    // Scene object template.
    engine::Ref<engine::SceneObject> contentArea;
    engine::Ref<engine::SceneObject> blackMask;
    // Made under the content area once its template has come; null until then.
    engine::Ref<UIDeckEditBackground> background;

private:
    using ViewLoad = std::function<void(Zavel::Common::Utility::LoadChecker*)>;

    // `withFade`: the load runs under a fade of the screen, on a checker of its own; else at
    // once on `checker`.
    void changeDisplaySettingView(SettingViewType viewType,
                                  Zavel::Common::Utility::LoadChecker* checker,
                                  int selectedSlotIndex, bool withFade);
    void runViewLoad(bool withFade, Zavel::Common::Utility::LoadChecker* checker, ViewLoad load);
    // The screen closes, the white screen follows the view asked for, the load runs until its
    // loads have ended, and the screen opens.
    engine::Task transitionWithFade(ViewLoad load);
    void loadDeckView(Zavel::Common::Utility::LoadChecker* checker);
    void showDeckView();
    void loadCharaCardView(Zavel::Common::Utility::LoadChecker* checker);
    void loadSceneCardView(Zavel::Common::Utility::LoadChecker* checker, int selectedSlotIndex);
    void destroySceneCardView();
    void destroyCharaCardView();
    void beforeCloseCharaCardSelectView(const std::shared_ptr<CharaCardModel>& card);
    void beforeCloseSceneCardSettingView();
    void changeSceneCard(const std::optional<SceneCardSlotSet>& slots,
                         std::function<void()> onFinish);
    void toSceneCardSetting();
    void toCharaCardSetting();
    void setUpExtraFooterButton(UIDeckEditExtraFooterButton::ButtonType buttonType,
                                std::function<void()> buttonAction);
    void hideExtraFooterButton();
    void loadPropView(int selectedSlotIndex, bool withFade);
    void placePropView(const Zavel::Common::Network::Http::Protocol::PropListResponse& data,
                       int selectedSlotIndex, Zavel::Common::Utility::LoadChecker* checker);
    void destroyPropView();
    DeckModel targetDeck() const;
    // The notices of the slots from `fromSlotNo` that have just opened, one after the other;
    // `then` runs after the last (at once without one).
    void showSlotUnlockNotices(int fromSlotNo, std::function<void()> then);
    void changeCharaCard(const std::shared_ptr<CharaCardModel>& card,
                         std::function<void()> onFinish);
    void redrawAllDecks();
    void backToPrevious(std::function<void()> removeView);
    void backToPreviousWhenOpen();
    void backToPreviousScene();

    DeckEditDisplayOption displayOption;
    SettingViewType currentView = SettingViewType::Deck;
    engine::Ref<DeckSettingViewController> deckSettingViewController;
    engine::Ref<CharaCardSettingViewController> charaCardSettingViewController;
    engine::Ref<SceneCardSettingViewController> sceneCardSettingViewController;
    engine::Ref<Prop::PropSettingViewController> propSettingViewController;
    engine::Ref<UIDeckEditExtraFooterButton> extraFooterButton;
    bool isOpen = false;
    bool isLeavingOnOpen = false;
    std::optional<int> propViewSlotOnOpen;
    bool isPropListPending = false;
};

}  // namespace Zavel::Scenes::DeckEdit
