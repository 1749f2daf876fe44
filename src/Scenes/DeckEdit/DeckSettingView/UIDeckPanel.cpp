#include "Scenes/DeckEdit/DeckSettingView/UIDeckPanel.h"

#include <string>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointRewardPopup.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/DeckModel.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanel.h"
#include "Scenes/DeckEdit/UIExpGauge.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

void UIDeckPanel::InitWith(std::function<void()> onCardTapped,
                           std::function<void()> onCardLongPressed,
                           std::function<void()> onNameEditButtonTapped, const DeckModel& deck,
                           SlotAction onSceneCardSlotTapped, SlotAction onSceneCardSlotLongPressed,
                           SlotAction onPropSlotTapped) {
    fuboScoreLabelText->SetTextFromMessageMasterId("G_common_fixed_text_characard_score");
    sceneCardLabelText->SetTextFromMessageMasterId("G_deckEdit_main_title_0001");
    propLabelText->SetTextFromMessageMasterId("G_deckEdit_main_title_0002");
    // A deck's name is the player's own text.
    deckNameText->SetRichText(false);
    charaCardButton->SetOnClickAction(std::move(onCardTapped));
    SetDetailLongPress(*charaCardButton, std::move(onCardLongPressed));
    nameEditButton->SetOnClickAction(std::move(onNameEditButtonTapped));
    engine::Ref<UIDeckPanel> self = this;
    usePointRewardButton->SetOnClickAction([self] {
        if (self && self->shownCardData) {
            Scenes::Common::CharaCard::CharaCardUsePointRewardPopup::Create(*self->shownCardData,
                                                                            nullptr);
        }
    });
    sceneCardSlotPanel->InitWith(deck.SceneCardSlotSet, std::move(onSceneCardSlotTapped),
                                 std::move(onSceneCardSlotLongPressed));
    for (std::size_t i = 0; i < propSlotButtons.size(); ++i) {
        propSlotButtons[i]->SetOnClickAction(
            [onPropSlotTapped, i] { onPropSlotTapped(static_cast<int>(i)); });
    }
}

void UIDeckPanel::InitGrowthButtons(std::function<void()> onLevelUpTapped,
                                    std::function<void()> onLevelUnlockTapped,
                                    std::function<void()> onRankUpTapped) {
    levelUpButton->SetOnClickAction(std::move(onLevelUpTapped));
    levelUnlockButton->SetOnClickAction(std::move(onLevelUnlockTapped));
    rankUpButton->SetOnClickAction(std::move(onRankUpTapped));
}

void UIDeckPanel::Redraw(const DeckModel& deck) {
    deckNameText->SetText(deck.DeckName);
    const auto& card = deck.CharaCard;
    charaCardNameText->SetText(card ? card->DisplayCardName.CharaCardFull : "");
    const auto& info = card ? &card->UserInfo() : nullptr;
    shownCardData = card ? card->Data : nullptr;
    scoreLevelGauge->Owner().SetActive(card != nullptr);
    skillLevelGauge->Owner().SetActive(card != nullptr);
    usePointRewardButton->Owner().SetActive(card != nullptr);
    if (card) {
        scoreLevelGauge->Redraw(card->LevelExpGaugeData);
        skillLevelGauge->Redraw(card->RankExpGaugeData);
    }
    scoreText->SetText(info ? std::to_string(info->score) : "");
    const bool atCap = card && card->LevelExpGaugeData.GetLevelDataState().IsLocked();
    levelUpButton->Owner().SetActive(card && !atCap);
    levelUnlockButton->Owner().SetActive(atCap);
    rankUpButton->Owner().SetActive(card != nullptr);
    charaCardPlate->SetColor(
        card ? Scenes::Game::GameSceneUIParam::ParseHtmlColor(card->Data->bgColorCode)
                   .value_or(DeckEditLook::Cell)
             : DeckEditLook::Locked);
    sceneCardSlotPanel->Redraw(deck.SceneCardSlotSet);
    const auto* slots = info && info->propSlotSet && info->propSlotSet->propSlots
                            ? &*info->propSlotSet->propSlots
                            : nullptr;
    // A slot names the prop it holds, else what opens it.
    for (std::size_t i = 0; i < propSlotTexts.size(); ++i) {
        const bool held = slots != nullptr && i < slots->size();
        if (held && (*slots)[i].prop) {
            propSlotTexts[i]->SetTextFromMessageMasterId((*slots)[i].prop->nameMsgId);
        } else {
            propSlotTexts[i]->SetText(held ? (*slots)[i].unlockConditionText : "");
        }
    }
}

void UIDeckPanel::OnCloned(const engine::CloneMap& map) {
    fuboScoreLabelText = map.Remap(fuboScoreLabelText);
    sceneCardLabelText = map.Remap(sceneCardLabelText);
    propLabelText = map.Remap(propLabelText);
    deckNameText = map.Remap(deckNameText);
    nameEditButton = map.Remap(nameEditButton);
    charaCardButton = map.Remap(charaCardButton);
    charaCardPlate = map.Remap(charaCardPlate);
    charaCardNameText = map.Remap(charaCardNameText);
    scoreLevelGauge = map.Remap(scoreLevelGauge);
    skillLevelGauge = map.Remap(skillLevelGauge);
    usePointRewardButton = map.Remap(usePointRewardButton);
    levelUpButton = map.Remap(levelUpButton);
    levelUnlockButton = map.Remap(levelUnlockButton);
    rankUpButton = map.Remap(rankUpButton);
    scoreText = map.Remap(scoreText);
    sceneCardSlotPanel = map.Remap(sceneCardSlotPanel);
    for (auto& button : propSlotButtons) {
        button = map.Remap(button);
    }
    for (auto& text : propSlotTexts) {
        text = map.Remap(text);
    }
}

}  // namespace Zavel::Scenes::DeckEdit
