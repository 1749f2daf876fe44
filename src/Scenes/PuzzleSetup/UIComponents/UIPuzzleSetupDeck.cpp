/*
 * Adds the chara card to the shared deck page: Init wires the slots' taps, and UpdateViewDeck then
 * draws a deck into them. The card, scene and prop slots share one callback, while the support
 * slot has its own, which takes a chara card id.
 */
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"

#include <utility>

#include "Scenes/Common/PuzzleSetup/UICharaCard.h"
#include "Scenes/Common/PuzzleSetup/UIPropItem.h"
#include "Scenes/Common/PuzzleSetup/UISceneCard.h"
#include "Scenes/Game/ParseHtmlColor.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

void UIPuzzleSetupDeck::Init(
    bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
    bool isUnlockedSupport, DeckClickCallback deckClickCallback,
    std::function<void(const std::string& charaCardId)> clickSupportCardCallback) {
    // The support callback is moved because it has one user; the deck callback is passed unmoved,
    // since six slots need it.
    initSlots(isUnlockedSceneCard1, isUnlockedSceneCard2, isUnlockedProp1, isUnlockedSupport,
              std::move(clickSupportCardCallback));
    charaCard->Init(deckClickCallback);
    sceneCard1->Init(1, deckClickCallback);
    sceneCard2->Init(2, deckClickCallback);
    propItem1->Init(1, deckClickCallback);
    propItem2->Init(2, deckClickCallback);
    propItem3->Init(3, deckClickCallback);
}

void UIPuzzleSetupDeck::UpdateViewDeck(const StageInfoUserDeck& data,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    // A null result means there is no lead card to draw: the chara card and its colours stay as
    // they were, while the other slots are still drawn.
    const StageInfoCharaCard* chara = keepDeck(data);
    if (chara) {
        charaCard->SetCharaCard(*chara, checker);
    }
    drawSlots(checker);
    if (!chara) {
        return;
    }
    // A colour that does not parse leaves the images as they were.
    if (const auto color =
            Zavel::Scenes::Game::GameSceneUIParam::ParseHtmlColor(chara->bgColorCode)) {
        for (const auto& image : charaColorImageList) {
            image->SetColor(*color);
        }
    }
}

void UIPuzzleSetupDeck::ChangeTopDeck(bool isTopDeck) {
    charaCard->SetActiveFubo(isTopDeck);
}

void UIPuzzleSetupDeck::OnCloned(const engine::CloneMap& map) {
    // The base call deals with the shared page; the fields added here follow.
    UIPuzzleSetupDeckPage::OnCloned(map);
    charaCard = map.Remap(charaCard);
    for (auto& image : charaColorImageList) {
        image = map.Remap(image);
    }
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
