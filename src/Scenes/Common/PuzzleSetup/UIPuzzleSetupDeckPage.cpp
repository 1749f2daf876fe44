/*
 * Holds the deck data and slot locks shared by the setup deck pages and draws them into the
 * scene-card, prop, score and support views. A derived page calls initSlots first to store the
 * locks, then keepDeck to store a deck, then drawSlots, which reads both. The support slot is fed
 * separately through UpdateSupportChara.
 */
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupDeckPage.h"

#include <utility>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"
#include "Scenes/Common/PuzzleSetup/UIPropItem.h"
#include "Scenes/Common/PuzzleSetup/UISceneCard.h"
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

void UIPuzzleSetupDeckPage::initSlots(
    bool unlockedSceneCard1, bool unlockedSceneCard2, bool unlockedProp1, bool isUnlockedSupport,
    std::function<void(const std::string& charaCardId)> clickSupportCardCallback) {
    isUnlockedSceneCard1 = unlockedSceneCard1;
    isUnlockedSceneCard2 = unlockedSceneCard2;
    isUnlockedProp1 = unlockedProp1;
    // The handler looks up the card id at the moment of the tap, through the page, so it follows
    // whichever deck keepDeck stored last. A page that is gone, an empty callback or a deck
    // without a character makes the tap do nothing.
    engine::Ref<UIPuzzleSetupDeckPage> self = this;
    supportSettings->Init(isUnlockedSupport,
                          [self, callback = std::move(clickSupportCardCallback)] {
                              if (self && callback && self->deckData.characterData) {
                                  callback(self->deckData.characterData->charaCardId);
                              }
                          });
}

const UIPuzzleSetupDeckPage::StageInfoCharaCard* UIPuzzleSetupDeckPage::keepDeck(
    const StageInfoUserDeck& data) {
    deckData = data;
    // Without its card the page keeps its empty card slot, which still leads to deck edit.
    const bool hasCard = deckData.characterData && !deckData.characterData->charaCardId.empty();
    // A missing colour code is only reported; the card is still returned to the caller.
    if (!hasCard || deckData.characterData->bgColorCode.empty()) {
        ReportSetupDataFault("キャラカードの情報が不足しています");
    }
    // The pointer leads into the page's own copy, so it must not be held past the next keepDeck.
    return hasCard ? &*deckData.characterData : nullptr;
}

void UIPuzzleSetupDeckPage::drawSlots(Zavel::Common::Utility::LoadChecker* checker) {
    sceneCard1->SetSceneCard(deckData.sceneCardData1, isUnlockedSceneCard1, checker);
    sceneCard2->SetSceneCard(deckData.sceneCardData2, isUnlockedSceneCard2, checker);
    if (!deckData.characterData || deckData.characterData->charaCardId.empty()) {
        return;
    }
    const auto& chara = *deckData.characterData;
    // The first prop passes one flag for both questions. The others also depend on it: if the card
    // has opened prop 2 but isUnlockedProp1 is false, the slot gets true and false, which shows
    // the lock root without the lock icon.
    propItem1->SetPropItem(chara.prop1, isUnlockedProp1, isUnlockedProp1, checker);
    propItem2->SetPropItem(chara.prop2, chara.isUnlockedProp2,
                           chara.isUnlockedProp2 && isUnlockedProp1, checker);
    propItem3->SetPropItem(chara.prop3, chara.isUnlockedProp3,
                           chara.isUnlockedProp3 && isUnlockedProp1, checker);
    scoreText->SetTextFormat("{0}", chara.score);
}

void UIPuzzleSetupDeckPage::UpdateSupportChara(
    const std::optional<SupportData>& selectedSupportData) {
    supportSettings->SetSupportChara(selectedSupportData);
}

void UIPuzzleSetupDeckPage::ChangeTopDeck(bool) {}

engine::RectTransform& UIPuzzleSetupDeckPage::PageRect() {
    if (!pageRect) {
        pageRect = &engine::RectTransform::Of(Owner());
    }
    return *pageRect;
}

void UIPuzzleSetupDeckPage::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    sceneCard1 = map.Remap(sceneCard1);
    sceneCard2 = map.Remap(sceneCard2);
    propItem1 = map.Remap(propItem1);
    propItem2 = map.Remap(propItem2);
    propItem3 = map.Remap(propItem3);
    scoreText = map.Remap(scoreText);
    supportSettings = map.Remap(supportSettings);
    // Cleared rather than remapped, so the clone's first PageRect call finds the rectangle of its
    // own owner.
    pageRect = nullptr;
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
