#include "Scenes/DeckEdit/Prop/UIPropEnhanceModeView.h"

#include <string>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropSkillParamManager.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"
#include "Scenes/DeckEdit/Prop/UISlideAnimationMenu.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

using Scenes::Common::Icon::BeforeAfterTextData;
using Scenes::Common::Icon::UIBeforeAfterText;

// The main skill's own pair of colours, so it stands apart from the sub skill.
constexpr engine::Color kMainSkillBeforeChange{200 / 255.f, 110 / 255.f, 170 / 255.f, 1};
constexpr engine::Color kMainSkillAfterChange{119 / 255.f, 54 / 255.f, 132 / 255.f, 1};

std::string afterWithArrow(const std::string& after) {
    const engine::FormatArg args[] = {after};
    return PropTextDataFactory::Instance().CreateText("G_cardenhance_text_after_withArrow", args);
}

// A skill's value now and at the rank the gain reaches.
void redrawSkill(const PropSkillParamManager::PropSkillData* skill, int resultRank,
                 Zavel::Common::UIComponents::UIText::UIText& nameText,
                 UIBeforeAfterText& beforeAfter) {
    if (skill == nullptr) {
        nameText.SetText("");
        beforeAfter.beforeText->SetText("");
        beforeAfter.afterText->Owner().SetActive(false);
        return;
    }
    nameText.SetText(PropTextDataFactory::Instance().CreateText(skill->nameMsgId));
    const std::string before = PropSkillParamManager::GetParamText(*skill);
    const std::string after = PropSkillParamManager::GetParamText(*skill, resultRank);
    BeforeAfterTextData texts(0, 0);
    texts.beforeText = before;
    texts.afterText = afterWithArrow(after);
    texts.changeAfterColor = before != after;
    beforeAfter.SetTexts(texts);
    beforeAfter.afterText->Owner().SetActive(before != after);
}

}  // namespace

void UIPropEnhanceModeView::InitWith(std::function<void()> onCancel,
                                     std::function<void()> onDecide) {
    slideAnimationMenu->InitWith(PropSettingMode::Enhance);
    Owner().SetActive(false);
    backButton->SetOnClickAction(std::move(onCancel));
    enhanceButton->SetOnClickAction(std::move(onDecide));
    titleText->SetTextFromMessageMasterId("G_prop_enhance_confirm_title");
    rankLabelText->SetTextFromMessageMasterId("G_common_fixed_text_rank_en");
    mainSkillLabelText->SetTextFromMessageMasterId("G_deckEdit_sort_btn_0015");
    subSkillLabelText->SetTextFromMessageMasterId("G_deckEdit_sort_btn_0016");
    coinLabelText->SetTextFromMessageMasterId("G_prop_enhance_required_coin");
    mainSkillBeforeAfterText->beforeColor = kMainSkillBeforeChange;
    mainSkillBeforeAfterText->afterColor = kMainSkillAfterChange;
    PropSettingModeController::Instance().AddModeListener(this);
}

void UIPropEnhanceModeView::Redraw(const PropModel& baseProp) {
    propNameText->SetText(baseProp.DisplayName());
    const ExpGaugeData current = baseProp.GetCurrentRankExpGaugeData();
    Redraw(baseProp, ExpGainData(current), 0);
}

void UIPropEnhanceModeView::Redraw(const PropModel& baseProp, const ExpGainData& gainExpData,
                                   std::int64_t consumeCoinQty) {
    const ExpGaugeData& result = gainExpData.ResultExpGaugeData;
    gauge->SetFillAmount(result.ProgressPercentageDecimal);
    rankMaxIcon->SetActive(result.GetLevelDataState().IsMax());
    coinQtyText->SetText(std::to_string(consumeCoinQty));
    const int before = gainExpData.StartExpGaugeData.Level;
    BeforeAfterTextData rank(before, result.Level);
    rank.afterText = afterWithArrow(std::to_string(result.Level));
    rankBeforeAfterText->SetTexts(rank);
    const auto& data = *baseProp.Data;
    redrawSkill(data.mainSkill ? &*data.mainSkill : nullptr, result.Level, *mainSkillNameText,
                *mainSkillBeforeAfterText);
    redrawSkill(data.subSkill ? &*data.subSkill : nullptr, result.Level, *subSkillNameText,
                *subSkillBeforeAfterText);
}

void UIPropEnhanceModeView::OnPropSettingModeChanged(PropSettingMode before,
                                                     PropSettingMode after) {
    slideAnimationMenu->OnModeChanged(before, after);
}

void UIPropEnhanceModeView::OnCloned(const engine::CloneMap& map) {
    infoPanel = map.Remap(infoPanel);
    buttonBar = map.Remap(buttonBar);
    slideAnimationMenu = map.Remap(slideAnimationMenu);
    backButton = map.Remap(backButton);
    enhanceButton = map.Remap(enhanceButton);
    titleText = map.Remap(titleText);
    propNameText = map.Remap(propNameText);
    rankLabelText = map.Remap(rankLabelText);
    rankBeforeAfterText = map.Remap(rankBeforeAfterText);
    gauge = map.Remap(gauge);
    rankMaxIcon = map.Remap(rankMaxIcon);
    mainSkillLabelText = map.Remap(mainSkillLabelText);
    mainSkillNameText = map.Remap(mainSkillNameText);
    mainSkillBeforeAfterText = map.Remap(mainSkillBeforeAfterText);
    subSkillLabelText = map.Remap(subSkillLabelText);
    subSkillNameText = map.Remap(subSkillNameText);
    subSkillBeforeAfterText = map.Remap(subSkillBeforeAfterText);
    coinLabelText = map.Remap(coinLabelText);
    coinQtyText = map.Remap(coinQtyText);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
