/*
 * Adapts the shared deck carousel to a stage that only certain cards may play. Init stores the
 * card check and the page-change callback, then runs the shared Init with this stage's fixed
 * choices. The overrides feed back into it: initPage equips each page with the check and click
 * handlers, and onChangeTopDeck passes page changes on. IsSelectDeckValid applies the same check
 * to the selected deck, so page marks and start permission agree.
 */
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

void UIPuzzleSetupDeckList::Init(
    const std::vector<StageInfoUserDeck>& decks, std::int32_t currentDeckNo,
    bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
    std::int32_t freeSupportCount, bool isUnlockedSupport,
    Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& costChecker,
    std::function<void(bool)> updateHeader, IsValidCharaCardAtStage isValid,
    std::function<void()> onChangeTop, TransitionToDeckView transition,
    Zavel::Common::Utility::LoadChecker* checker) {
    // Stored before the shared Init, because initPage copies the check into the pages.
    isValidCharaCardAtStage = std::move(isValid);
    changeTopDeck = std::move(onChangeTop);
    // The character stage carries no support over from an earlier setup, and keeps no
    // choice under a stage of the map.
    Zavel::Scenes::PuzzleSetup::UIComponents::UIPuzzleSetupDeckList::Init(
        PuzzleType::stagechara, std::string(), decks, StartPageOf(decks, currentDeckNo),
        isUnlockedSceneCard1, isUnlockedSceneCard2, isUnlockedProp1, freeSupportCount,
        isUnlockedSupport, std::nullopt, costChecker, std::move(updateHeader),
        [transition = std::move(transition)](SettingViewType viewType, int) {
            // The slot number is dropped here, as this stage's deck edit takes only a view.
            if (transition) {
                transition(viewType);
            }
        },
        checker);
    // Follows the shared Init, which sets up the decks SelectCharaCardId reads. An empty deck list
    // shows no message, although IsSelectDeckValid may be false.
    disabledCharaCardMessage->SetActive(!decks.empty() && !IsSelectDeckValid());
}

// Without a check the answer is false, so a list that has not been initialised allows no start.
bool UIPuzzleSetupDeckList::IsSelectDeckValid() const {
    return isValidCharaCardAtStage && isValidCharaCardAtStage(SelectCharaCardId());
}

void UIPuzzleSetupDeckList::initPage(UIPuzzleSetupDeckPage& page, const PageLocks& locks) {
    // The shared carousel hands over its base page type; a template with another page fails here
    // at once instead of showing unbound buttons.
    auto* deck = dynamic_cast<UIPuzzleSetupDeck*>(&page);
    if (!deck) {
        throw std::logic_error("the character stage's deck carousel needs its own page template");
    }
    // The handlers test this reference before use, so a click after the list is gone does nothing.
    engine::Ref<UIPuzzleSetupDeckList> self = this;
    // The character stage's deck edit opens on a view, not on a slot.
    deck->Init(
        locks.isUnlockedSceneCard1, locks.isUnlockedSceneCard2, locks.isUnlockedProp1,
        locks.isUnlockedSupport,
        [self](SettingViewType viewType) {
            if (self) {
                // The 0 only fills the slot parameter, which the function given to the shared Init
                // ignores.
                self->onClickDeck(viewType, 0);
            }
        },
        [self](const std::string& charaCardId) {
            if (self) {
                self->clickSupportCard(charaCardId);
            }
        },
        isValidCharaCardAtStage);
}

void UIPuzzleSetupDeckList::onChangeTopDeck() {
    if (changeTopDeck) {
        changeTopDeck();
    }
}

// The base remaps its own references first; only the message belongs to this class.
void UIPuzzleSetupDeckList::OnCloned(const engine::CloneMap& map) {
    Zavel::Scenes::PuzzleSetup::UIComponents::UIPuzzleSetupDeckList::OnCloned(map);
    disabledCharaCardMessage = map.Remap(disabledCharaCardMessage);
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
