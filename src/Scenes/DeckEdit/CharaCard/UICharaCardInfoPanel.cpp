/*
 * Fills one panel from a card model, or blanks it when there is none. InitWith writes the fixed
 * captions and forwards the button taps to a delegate; Redraw can then run any number of times
 * with another card or null, because it switches the parts it controls both on and off. The stage
 * bonus and the dimming of a card depend on the display option in DeckEditManager as well as on
 * the card, so that option has to be set before a redraw.
 */
#include "Scenes/DeckEdit/CharaCard/UICharaCardInfoPanel.h"

#include <string>

#include "Common/Network/Http/Protocol/Data/ExpData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePoint.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CurrentFrameGrade.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/UIExpGauge.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

// The delegate is kept as a raw pointer inside the four click actions, not in a field, so it must
// be non-null and live for as long as the buttons can be tapped. A null would go unnoticed here
// and fail at the first tap.
void UICharaCardInfoPanel::InitWith(IUICharaCardInfoPanelDelegate* panelDelegate) {
    rankLabelText->SetTextFromMessageMasterId("G_common_fixed_text_characard_rank");
    levelLabelText->SetTextFromMessageMasterId("G_common_fixed_text_characard_level");
    if (scoreLabelText) {
        scoreLabelText->SetTextFromMessageMasterId("G_common_fixed_text_characard_score");
    }
    if (skillDescLabelText) {
        skillDescLabelText->SetTextFromMessageMasterId("G_common_fixed_text_skill_description");
    }
    scoreExpRaiseButton->SetOnClickAction(
        [panelDelegate] { panelDelegate->OnScoreExpRaiseButtonTapped(); });
    scoreLevelUnlockButton->SetOnClickAction(
        [panelDelegate] { panelDelegate->OnScoreLevelUnlockButtonTapped(); });
    skillExpRaiseButton->SetOnClickAction(
        [panelDelegate] { panelDelegate->OnSkillExpRaiseButtonTapped(); });
    usePointRewardButton->SetOnClickAction(
        [panelDelegate] { panelDelegate->OnUsePointRewardButtonTapped(); });
}

void UICharaCardInfoPanel::Redraw(const CharaCardModel* model) {
    charaCardNameText->SetText(model ? model->DisplayCardName.CharaCardFull : "");
    scoreText->SetText(model ? std::to_string(model->UserInfo().score) : "");
    if (skillDescriptionText) {
        // Two things can be missing: the card, which makes the pointer null, and the card's skill
        // description, which makes the pointed-to value empty. Both end in a blank text.
        const auto* skill = model ? &model->UserInfo().skillDescription : nullptr;
        if (skill && *skill) {
            skillDescriptionText->SetMessageMasterId((*skill)->descriptionMsgId);
        } else {
            skillDescriptionText->SetText("");
        }
    }
    scoreLevelGauge->Owner().SetActive(model != nullptr);
    skillLevelGauge->Owner().SetActive(model != nullptr);
    usePointRewardButton->Owner().SetActive(model != nullptr);
    skillExpRaiseButton->Owner().SetActive(model != nullptr);
    // At the limit the limit's unlock stands in the level-up's place; at the maximum the
    // level-up stays and refuses.
    const bool atLimit = model && model->LevelExpGaugeData.GetLevelDataState().IsLocked();
    // The two buttons are never shown together: below the limit the level-up shows, at the limit
    // the unlock does, and without a card neither, since atLimit is false for null.
    scoreExpRaiseButton->Owner().SetActive(model && !atLimit);
    scoreLevelUnlockButton->Owner().SetActive(atLimit);
    if (model) {
        // The score gauge shows the level's data and the skill gauge the rank's.
        scoreLevelGauge->Redraw(model->LevelExpGaugeData);
        skillLevelGauge->Redraw(model->RankExpGaugeData);
    }
    const DeckEditDisplayOption& option = DeckEditManager::Instance().displayOption;
    // One branch is a temporary string, so the whole conditional yields one, and binding it to the
    // const reference keeps it alive until the function returns.
    const std::string& bonus =
        model ? model->StagemapBonus.TryGetDisplayValueText(option.StagemapId) : std::string();
    // An empty text stands both for no card and for no bonus to show, and hides the object.
    areaBonusObject->SetActive(!bonus.empty());
    areaBonusPercentText->SetText(bonus);
    // Without a card its captions go too, with the values they stand for.
    for (Zavel::Common::UIComponents::UIText::UIText* caption :
         {scoreLabelText.Get(), skillDescLabelText.Get()}) {
        // Only the two optional captions are in the list, and either may be null.
        if (caption) {
            caption->Owner().SetActive(model != nullptr);
        }
    }
    usePoint->Owner().SetActive(model != nullptr);
    if (model) {
        // A card without a use-point record is drawn from a default ExpData.
        usePoint->Redraw(model->UserInfo().usePoint.value_or(
            Zavel::Common::Network::Http::Protocol::Data::ExpData{}));
    }
    bgmIcon->SetActive(model && model->UserInfo().isSpecialBgmPlayable);
    if (model) {
        using Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;
        switch (CurrentFrameGrade(model->UserInfo())) {
            case CharaCardFrameGrade::rank_middle:
                rankPanel->SetSprite(rankPanelSpriteMiddle);
                break;
            case CharaCardFrameGrade::rank_high:
                rankPanel->SetSprite(rankPanelSpriteHigh);
                break;
            // Any grade other than middle and high gets the low look, so a newly added grade would
            // land here without a compile error.
            default:
                rankPanel->SetSprite(rankPanelSpriteLow);
                break;
        }
    }
    // With the flag set and "A" as the selectable id, card "B" is dimmed and card "A" is not. An
    // unset id is unequal to every card's, so any card would then be dimmed; an empty panel never
    // is.
    if (disableCharaStageImage) {
        disableCharaStageImage->SetActive(model && option.IsForceSelectSpecifiedCharaCard &&
                                          option.SelectableCharaCardId != model->CardId);
    }
}

// Remapping makes a copied panel drive its own parts. A new reference to a part needs its line
// here too; the three rank sprites are assets, not parts, and are not remapped.
void UICharaCardInfoPanel::OnCloned(const engine::CloneMap& map) {
    charaCardNameText = map.Remap(charaCardNameText);
    scoreText = map.Remap(scoreText);
    skillDescriptionText = map.Remap(skillDescriptionText);
    scoreLevelGauge = map.Remap(scoreLevelGauge);
    skillLevelGauge = map.Remap(skillLevelGauge);
    scoreExpRaiseButton = map.Remap(scoreExpRaiseButton);
    scoreLevelUnlockButton = map.Remap(scoreLevelUnlockButton);
    skillExpRaiseButton = map.Remap(skillExpRaiseButton);
    usePointRewardButton = map.Remap(usePointRewardButton);
    areaBonusObject = map.Remap(areaBonusObject);
    areaBonusPercentText = map.Remap(areaBonusPercentText);
    usePoint = map.Remap(usePoint);
    rankLabelText = map.Remap(rankLabelText);
    levelLabelText = map.Remap(levelLabelText);
    scoreLabelText = map.Remap(scoreLabelText);
    skillDescLabelText = map.Remap(skillDescLabelText);
    bgmIcon = map.Remap(bgmIcon);
    disableCharaStageImage = map.Remap(disableCharaStageImage);
    rankPanel = map.Remap(rankPanel);
}

}  // namespace Zavel::Scenes::DeckEdit
