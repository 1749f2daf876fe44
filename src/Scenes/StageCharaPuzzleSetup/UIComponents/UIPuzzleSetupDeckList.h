#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

// The character stage's deck carousel of its own pages (`UIPuzzleSetupDeck`): every deck of the
// player shows, whatever its card, but only one led by the stage's card can start; the others'
// pages are marked, and the popup hears of every page change to follow the deck shown.
class UIPuzzleSetupDeckList
    : public Zavel::Scenes::PuzzleSetup::UIComponents::UIPuzzleSetupDeckList {
public:
    using IsValidCharaCardAtStage = std::function<bool(const std::string& charaCardId)>;
    using TransitionToDeckView = std::function<void(SettingViewType viewType)>;

    // Built once, while the popup is still hidden, on the page of the deck numbered
    // `currentDeckNo` (the first page, reported, when not exactly one deck has it). The cost
    // checker must outlive the list.
    void Init(const std::vector<StageInfoUserDeck>& deckList, std::int32_t currentDeckNo,
              bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
              std::int32_t freeSupport, bool isUnlockedSupport,
              Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& puzzleCostMoneyChecker,
              std::function<void(bool)> updateHeaderDrawMoney,
              IsValidCharaCardAtStage isValidCharaCardAtStage, std::function<void()> changeTopDeck,
              TransitionToDeckView transitionToDeckScene,
              Zavel::Common::Utility::LoadChecker* checker);

    // Whether the deck of the page shown can play the stage.
    bool IsSelectDeckValid() const;

    // Template. Shown once, at opening, when the first deck's card cannot play the stage; the
    // popup's notice clips take it over on page changes.
    engine::Ref<engine::SceneObject> disabledCharaCardMessage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void initPage(UIPuzzleSetupDeckPage& page, const PageLocks& locks) override;
    void onChangeTopDeck() override;

private:
    IsValidCharaCardAtStage isValidCharaCardAtStage;
    std::function<void()> changeTopDeck;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
