#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"

#include <utility>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"
#include "Scenes/Common/PuzzleSetup/UICharaCard.h"
#include "Scenes/Common/PuzzleSetup/UIPropItem.h"
#include "Scenes/Common/PuzzleSetup/UISceneCard.h"
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

using Zavel::Scenes::Common::PuzzleSetup::ReportSetupDataFault;

void UIPuzzleSetupDeck::Init(
    bool unlockedSceneCard1, bool unlockedSceneCard2, bool unlockedProp1, bool isUnlockedSupport,
    DeckClickCallback deckClickCallback,
    std::function<void(const std::string& charaCardId)> clickSupportCardCallback) {
    isUnlockedSceneCard1 = unlockedSceneCard1;
    isUnlockedSceneCard2 = unlockedSceneCard2;
    isUnlockedProp1 = unlockedProp1;
    charaCard->Init(deckClickCallback);
    sceneCard1->Init(1, deckClickCallback);
    sceneCard2->Init(2, deckClickCallback);
    propItem1->Init(1, deckClickCallback);
    propItem2->Init(2, deckClickCallback);
    propItem3->Init(3, deckClickCallback);
    engine::Ref<UIPuzzleSetupDeck> self = this;
    supportSettings->Init(isUnlockedSupport,
                          [self, callback = std::move(clickSupportCardCallback)] {
                              if (self && callback && self->deckData.characterData) {
                                  callback(self->deckData.characterData->charaCardId);
                              }
                          });
}

void UIPuzzleSetupDeck::UpdateViewDeck(const StageInfoUserDeck& data,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    deckData = data;
    // Without its card the page keeps its empty card slot, which still leads to deck edit.
    const bool hasCard = deckData.characterData && !deckData.characterData->charaCardId.empty();
    if (!hasCard || deckData.characterData->bgColorCode.empty()) {
        ReportSetupDataFault("キャラカードの情報が不足しています");
    }
    if (hasCard) {
        charaCard->SetCharaCard(*deckData.characterData, checker);
    }
    sceneCard1->SetSceneCard(deckData.sceneCardData1, isUnlockedSceneCard1, checker);
    sceneCard2->SetSceneCard(deckData.sceneCardData2, isUnlockedSceneCard2, checker);
    if (!hasCard) {
        return;
    }
    const auto& chara = *deckData.characterData;
    propItem1->SetPropItem(chara.prop1, isUnlockedProp1, isUnlockedProp1, checker);
    propItem2->SetPropItem(chara.prop2, chara.isUnlockedProp2,
                           chara.isUnlockedProp2 && isUnlockedProp1, checker);
    propItem3->SetPropItem(chara.prop3, chara.isUnlockedProp3,
                           chara.isUnlockedProp3 && isUnlockedProp1, checker);
    scoreText->SetTextFormat("{0}", chara.score);
    // A colour that does not parse leaves the images as they were.
    if (const auto color =
            Zavel::Scenes::Game::GameSceneUIParam::ParseHtmlColor(chara.bgColorCode)) {
        for (const auto& image : charaColorImageList) {
            image->SetColor(*color);
        }
    }
}

void UIPuzzleSetupDeck::UpdateSupportChara(const std::optional<SupportData>& selectedSupportData) {
    supportSettings->SetSupportChara(selectedSupportData);
}

void UIPuzzleSetupDeck::ChangeTopDeck(bool isTopDeck) {
    charaCard->SetActiveFubo(isTopDeck);
}

void UIPuzzleSetupDeck::SetCanPlayStage(bool canPlay) {
    disabledCharaCardIcon->SetActive(!canPlay);
}

engine::RectTransform& UIPuzzleSetupDeck::PageRect() {
    if (!pageRect) {
        pageRect = &engine::RectTransform::Of(Owner());
    }
    return *pageRect;
}

void UIPuzzleSetupDeck::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    charaCard = map.Remap(charaCard);
    sceneCard1 = map.Remap(sceneCard1);
    sceneCard2 = map.Remap(sceneCard2);
    propItem1 = map.Remap(propItem1);
    propItem2 = map.Remap(propItem2);
    propItem3 = map.Remap(propItem3);
    scoreText = map.Remap(scoreText);
    supportSettings = map.Remap(supportSettings);
    for (auto& image : charaColorImageList) {
        image = map.Remap(image);
    }
    disabledCharaCardIcon = map.Remap(disabledCharaCardIcon);
    pageRect = nullptr;
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
