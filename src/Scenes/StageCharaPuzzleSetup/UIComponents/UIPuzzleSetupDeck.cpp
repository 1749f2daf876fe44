/*
 * Shows one deck on a carousel page and turns clicks on it into requests for a deck edit view.
 * Init hands the locks to the shared slots, keeps the card check and binds the buttons;
 * UpdateViewDeck then draws a deck and uses that check for the refusal mark. Pictures arrive
 * asynchronously, so they are hidden first and shown on arrival.
 */
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;

void UIPuzzleSetupDeck::Init(
    bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
    bool isUnlockedSupport, DeckClickCallback deckClickCallback,
    std::function<void(const std::string& charaCardId)> clickSupportCardCallback,
    IsValidCharaCardAtStage isValid) {
    initSlots(isUnlockedSceneCard1, isUnlockedSceneCard2, isUnlockedProp1, isUnlockedSupport,
              std::move(clickSupportCardCallback));
    // Needed before UpdateViewDeck, which marks every card as refused while no check is set.
    isValidCharaCardAtStage = std::move(isValid);
    // The reference capture is fine because bind is used only inside this call; each button's
    // action holds its own copy of the callback, which outlives Init.
    const auto bind = [&deckClickCallback](Zavel::Common::UIComponents::UIButton& button,
                                           SettingViewType viewType) {
        button.SetOnClickAction([callback = deckClickCallback, viewType] {
            if (callback) {
                callback(viewType);
            }
        });
    };
    bind(*transitionDeckSceneCharaCardViewButton, SettingViewType::CharaCard);
    // Both scene cards open the same view, so the callback cannot tell which one was clicked.
    for (const auto& button : transitionDeckSceneSceneCardViewButtonList) {
        bind(*button, SettingViewType::SceneCard);
    }
    bind(*transitionDeckScenePropViewButton, SettingViewType::Prop);
}

void UIPuzzleSetupDeck::UpdateViewDeck(const StageInfoUserDeck& data,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    // A null result means there is no card to show; the id is then empty, and the check below is
    // still asked about it.
    const StageInfoCharaCard* chara = keepDeck(data);
    const std::string charaCardId = chara ? chara->charaCardId : std::string();
    disabledCharaCardIcon->SetActive(!isValidCharaCardAtStage ||
                                     !isValidCharaCardAtStage(charaCardId));
    // Switched off before the loads start, so the previous deck's pictures do not stay under the
    // new deck; without a card they remain off.
    charaCardImage->SetEnabled(false);
    blockImage->SetEnabled(false);
    // The null test comes first, so a deck without a card also hides the bonus mark.
    areaBonusImage->Owner().SetActive(chara && chara->isBonusChara);
    if (chara) {
        auto& loads = Zavel::Scenes::Common::ChromeLoads::Current();
        loads.Sprite(CharaCardIdLoader::GetCardMediumName(charaCardId), checker,
                     Zavel::Scenes::Common::ShowSpriteOnArrival(charaCardImage));
        loads.Sprite(CharaCardIdLoader::GetBlockBaseName(charaCardId), checker,
                     Zavel::Scenes::Common::ShowSpriteOnArrival(blockImage));
        // A colour that does not parse leaves the page's own.
        if (const auto color =
                Zavel::Scenes::Game::GameSceneUIParam::ParseHtmlColor(chara->bgColorCode)) {
            bgColorImage->SetColor(*color);
        }
    }
    // Runs with or without a card, since the slots are drawn separately from the card block.
    drawSlots(checker);
}

// Remap turns references to the source page's parts into references to the clone's own. A new
// template field needs a line here too, or a cloned page would keep pointing at the source's part.
void UIPuzzleSetupDeck::OnCloned(const engine::CloneMap& map) {
    UIPuzzleSetupDeckPage::OnCloned(map);
    charaCardImage = map.Remap(charaCardImage);
    blockImage = map.Remap(blockImage);
    bgColorImage = map.Remap(bgColorImage);
    areaBonusImage = map.Remap(areaBonusImage);
    transitionDeckSceneCharaCardViewButton = map.Remap(transitionDeckSceneCharaCardViewButton);
    for (auto& button : transitionDeckSceneSceneCardViewButtonList) {
        button = map.Remap(button);
    }
    transitionDeckScenePropViewButton = map.Remap(transitionDeckScenePropViewButton);
    disabledCharaCardIcon = map.Remap(disabledCharaCardIcon);
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
