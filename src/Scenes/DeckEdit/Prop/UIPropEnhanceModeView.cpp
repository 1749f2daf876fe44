/*
 * Fills the panel that previews a prop's enhancement and hands its two buttons to the caller's
 * callbacks. InitWith must come first: it sets the buttons, the fixed labels and the mode
 * listener. After that the short Redraw shows the prop as it stands and the long one shows where a
 * gain would take it. The short form runs through the long one, so both fill the gauge, rank,
 * skill and coin parts by one path.
 */
#include "Scenes/DeckEdit/Prop/UIPropEnhanceModeView.h"

#include <string>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"
#include "Scenes/DeckEdit/Prop/UIPropSkillInfo.h"
#include "Scenes/DeckEdit/Prop/UISlideAnimationMenu.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

using Scenes::Common::Icon::BeforeAfterTextData;

// Passes the value as the sole argument of a message, so whatever surrounds the number comes from
// the text data.
std::string afterWithArrow(const std::string& after) {
    const engine::FormatArg args[] = {after};
    return PropTextDataFactory::Instance().CreateText("G_cardenhance_text_after_withArrow", args);
}

}  // namespace

void UIPropEnhanceModeView::InitWith(std::function<void()> onCancel,
                                     std::function<void()> onDecide) {
    slideAnimationMenu->InitWith(PropSettingMode::Enhance);
    // Starts hidden, whatever state the template was left in.
    Owner().SetActive(false);
    backButton->SetOnClickAction(std::move(onCancel));
    enhanceButton->SetOnClickAction(std::move(onDecide));
    titleText->SetTextFromMessageMasterId("G_prop_enhance_confirm_title");
    rankLabelText->SetTextFromMessageMasterId("G_common_fixed_text_rank_en");
    mainSkillLabelText->SetTextFromMessageMasterId("G_deckEdit_sort_btn_0015");
    subSkillLabelText->SetTextFromMessageMasterId("G_deckEdit_sort_btn_0016");
    coinLabelText->SetTextFromMessageMasterId("G_prop_enhance_required_coin");
    // Registered last, once the menu that OnPropSettingModeChanged forwards to has been
    // initialised.
    PropSettingModeController::Instance().AddModeListener(this);
}

// The name is written only here, so call this form first when the base prop changes; the long form
// leaves the old name in place.
void UIPropEnhanceModeView::Redraw(const PropModel& baseProp) {
    propNameText->SetText(baseProp.DisplayName());
    const ExpGaugeData current = baseProp.GetCurrentRankExpGaugeData();
    // The gain is built from the current gauge alone and the price is 0. The temporary lives until
    // the call returns, which is enough because neither the long form nor the skill info keeps a
    // reference to it.
    Redraw(baseProp, ExpGainData(current), 0);
}

void UIPropEnhanceModeView::Redraw(const PropModel& baseProp, const ExpGainData& gainExpData,
                                   std::int64_t consumeCoinQty) {
    const ExpGaugeData& result = gainExpData.ResultExpGaugeData;
    gauge->SetFillAmount(result.ProgressPercentageDecimal);
    // Judged on the result, so the icon appears as soon as the chosen materials would reach the
    // top rank, before anything is spent.
    rankMaxIcon->SetActive(result.GetLevelDataState().IsMax());
    coinQtyText->SetText(std::to_string(consumeCoinQty));
    const int before = gainExpData.StartExpGaugeData.Level;
    BeforeAfterTextData rank(before, result.Level);
    // Replaces the plain after text with the message form. Going from rank 3 to 5, the before side
    // is built from 3 and the after side becomes the message filled with "5". The text is set even
    // when both ranks are equal.
    rank.afterText = afterWithArrow(std::to_string(result.Level));
    rankBeforeAfterText->SetTexts(rank);
    propSkillInfo->Redraw(baseProp, gainExpData);
}

void UIPropEnhanceModeView::OnPropSettingModeChanged(PropSettingMode before,
                                                     PropSettingMode after) {
    slideAnimationMenu->OnModeChanged(before, after);
}

// A new template reference needs its own line here, or cloning leaves it without remapping.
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
    subSkillLabelText = map.Remap(subSkillLabelText);
    propSkillInfo = map.Remap(propSkillInfo);
    coinLabelText = map.Remap(coinLabelText);
    coinQtyText = map.Remap(coinQtyText);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
