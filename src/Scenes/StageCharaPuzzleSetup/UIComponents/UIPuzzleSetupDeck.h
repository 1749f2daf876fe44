#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupDeckPage.h"
#include "Scenes/DeckEdit/SettingViewType.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

// One page of the character stage's deck carousel: the deck's card with its block, colour and
// area-bonus mark, the slots every setup's page shows, and a mark when the card cannot play this
// stage. Its buttons open deck edit on a view, not on a slot.
class UIPuzzleSetupDeck : public Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupDeckPage {
public:
    using SettingViewType = Zavel::Scenes::DeckEdit::SettingViewType;
    using DeckClickCallback = std::function<void(SettingViewType viewType)>;
    using IsValidCharaCardAtStage = std::function<bool(const std::string& charaCardId)>;

    void Init(bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
              bool isUnlockedSupport, DeckClickCallback deckClickCallback,
              std::function<void(const std::string& charaCardId)> clickSupportCardCallback,
              IsValidCharaCardAtStage isValidCharaCardAtStage);
    // A deck without chara card id or colour code is reported and shows no card pictures.
    void UpdateViewDeck(const StageInfoUserDeck& deckData,
                        Zavel::Common::Utility::LoadChecker* checker) override;

    // Template.
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> blockImage;
    engine::Ref<engine::Image> bgColorImage;
    engine::Ref<engine::Image> areaBonusImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> transitionDeckSceneCharaCardViewButton;
    std::vector<engine::Ref<Zavel::Common::UIComponents::UIButton>>
        transitionDeckSceneSceneCardViewButtonList;
    engine::Ref<Zavel::Common::UIComponents::UIButton> transitionDeckScenePropViewButton;
    engine::Ref<engine::SceneObject> disabledCharaCardIcon;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    IsValidCharaCardAtStage isValidCharaCardAtStage;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
