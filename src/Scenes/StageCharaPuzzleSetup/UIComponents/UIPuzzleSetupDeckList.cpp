#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"

#include <optional>
#include <utility>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

void UIPuzzleSetupDeckList::Init(
    const std::vector<StageInfoUserDeck>& decks, std::int32_t currentDeckNo,
    bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
    std::int32_t freeSupportCount, bool isUnlockedSupport,
    Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& costChecker,
    std::function<void(bool)> updateHeader, IsValidCharaCardAtStage isValid,
    std::function<void()> onChangeTop, TransitionToDeckScene transition,
    Zavel::Common::Utility::LoadChecker* checker) {
    isValidCharaCardAtStage = std::move(isValid);
    changeTopDeck = std::move(onChangeTop);
    // The character stage carries no support over from an earlier setup, and keeps no
    // choice under a stage of the map.
    Zavel::Scenes::PuzzleSetup::UIComponents::UIPuzzleSetupDeckList::Init(
        PuzzleType::stagechara, std::string(), decks, StartPageOf(decks, currentDeckNo),
        isUnlockedSceneCard1, isUnlockedSceneCard2, isUnlockedProp1, freeSupportCount,
        isUnlockedSupport, std::nullopt, costChecker, std::move(updateHeader),
        std::move(transition), checker);
    disabledCharaCardMessage->SetActive(!decks.empty() && !IsSelectDeckValid());
}

bool UIPuzzleSetupDeckList::IsSelectDeckValid() const {
    return isValidCharaCardAtStage && isValidCharaCardAtStage(SelectCharaCardId());
}

bool UIPuzzleSetupDeckList::canPlayStage(const StageInfoUserDeck& deck) const {
    return isValidCharaCardAtStage &&
           isValidCharaCardAtStage(deck.characterData ? deck.characterData->charaCardId : "");
}

void UIPuzzleSetupDeckList::onChangeTopDeck() {
    if (changeTopDeck) {
        changeTopDeck();
    }
}

void UIPuzzleSetupDeckList::OnCloned(const engine::CloneMap& map) {
    Zavel::Scenes::PuzzleSetup::UIComponents::UIPuzzleSetupDeckList::OnCloned(map);
    disabledCharaCardMessage = map.Remap(disabledCharaCardMessage);
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
