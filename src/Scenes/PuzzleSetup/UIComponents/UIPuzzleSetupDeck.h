#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Common/PuzzleSetup/DeckSlotClick.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupDeckPage.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::PuzzleSetup {
class UICharaCard;
}

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// One page of the stage map's deck carousel: the chara card with its mascot, and the slots every
// setup's page shows. Each slot leads into deck edit at its own place.
class UIPuzzleSetupDeck : public Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupDeckPage {
public:
    using DeckClickCallback = Zavel::Scenes::Common::PuzzleSetup::DeckSlotClick;

    void Init(bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
              bool isUnlockedSupport, DeckClickCallback deckClickCallback,
              std::function<void(const std::string& charaCardId)> clickSupportCardCallback);
    void UpdateViewDeck(const StageInfoUserDeck& deckData,
                        Zavel::Common::Utility::LoadChecker* checker) override;
    // Shows the mascot figure on the page in front, hides it on the others.
    void ChangeTopDeck(bool isTopDeck) override;

    // Template.
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UICharaCard> charaCard;
    std::vector<engine::Ref<engine::Image>> charaColorImageList;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
