/*
 * Writes a prop's main and sub skill texts in one of two layouts. The Redraw without a gain fills
 * names and current values; the one with a gain fills names and before/after pairs for the result
 * rank. Each form touches only its own value widgets, so a template needs just the parts of the
 * form it uses. Both skills go through the same helpers, where a null skill means empty text.
 */
#include "Scenes/DeckEdit/Prop/UIPropSkillInfo.h"

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropSkillParamManager.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

using PropSkillData = PropSkillParamManager::PropSkillData;
using Scenes::Common::Icon::BeforeAfterTextData;
using Scenes::Common::Icon::UIBeforeAfterText;
using Zavel::Common::UIComponents::UIText::UIText;

// Points into the prop's own data, so the result must not be kept beyond it; null when the prop
// has no such skill.
const PropSkillData* mainSkillOf(const PropModel& prop) {
    return prop.Data->mainSkill ? &*prop.Data->mainSkill : nullptr;
}
const PropSkillData* subSkillOf(const PropModel& prop) {
    return prop.Data->subSkill ? &*prop.Data->subSkill : nullptr;
}

// Writing an empty text for a missing skill clears the name left by the prop drawn before.
void redrawName(const PropSkillData* skill, UIText& nameText) {
    nameText.SetText(skill ? PropTextDataFactory::Instance().CreateText(skill->nameMsgId) : "");
}

// The skill's value now and at `resultRank`; the after text only where they differ.
void redrawBeforeAfter(const PropSkillData* skill, int resultRank, UIBeforeAfterText& beforeAfter,
                       engine::SceneObject& afterObject) {
    // The comparison below is between finished texts, not numbers. If the value reads "5" now and
    // "5" at the result rank, it counts as unchanged and the after part is hidden; "5" against "6"
    // shows it and asks for the changed colour. A missing skill gives two empty texts, which are
    // equal, so its after part is hidden too.
    const std::string before = skill ? PropSkillParamManager::GetParamText(*skill) : "";
    const std::string after = skill ? PropSkillParamManager::GetParamText(*skill, resultRank) : "";
    const engine::FormatArg args[] = {after};
    // The zeros only satisfy the constructor; both texts are replaced right after.
    BeforeAfterTextData texts(0, 0);
    texts.beforeText = before;
    // Filled in even when nothing changed, since hiding the object below keeps it out of sight.
    texts.afterText =
        PropTextDataFactory::Instance().CreateText("G_cardenhance_text_after_withArrow", args);
    texts.changeAfterColor = before != after;
    beforeAfter.SetTexts(texts);
    afterObject.SetActive(before != after);
}

}  // namespace

void UIPropSkillInfo::Redraw(const PropModel& prop) {
    const PropSkillData* main = mainSkillOf(prop);
    const PropSkillData* sub = subSkillOf(prop);
    redrawName(main, *mainSkillNameText);
    redrawName(sub, *subSkillNameText);
    mainSkillParamText->SetText(main ? PropSkillParamManager::GetParamText(*main) : "");
    subSkillParamText->SetText(sub ? PropSkillParamManager::GetParamText(*sub) : "");
}

void UIPropSkillInfo::Redraw(const PropModel& prop, const ExpGainData& gainExpData) {
    // Set before the texts are handed over further down. The sub skill's colours are not touched
    // here and stay as its widget has them.
    mainSkillParamBeforeAfterText->beforeColor = MainColorBeforeChange;
    mainSkillParamBeforeAfterText->afterColor = MainColorAfterChange;
    const PropSkillData* main = mainSkillOf(prop);
    const PropSkillData* sub = subSkillOf(prop);
    redrawName(main, *mainSkillNameText);
    redrawName(sub, *subSkillNameText);
    // One result rank serves both skills, because the rank belongs to the prop.
    const int resultRank = gainExpData.ResultExpGaugeData.Level;
    redrawBeforeAfter(main, resultRank, *mainSkillParamBeforeAfterText, *mainSkillParamAfterText);
    redrawBeforeAfter(sub, resultRank, *subSkillParamBeforeAfterText, *subSkillParamAfterText);
}

// Covers the parts of both layouts, whichever of them the template uses.
void UIPropSkillInfo::OnCloned(const engine::CloneMap& map) {
    mainSkillNameText = map.Remap(mainSkillNameText);
    mainSkillParamText = map.Remap(mainSkillParamText);
    mainSkillParamBeforeAfterText = map.Remap(mainSkillParamBeforeAfterText);
    mainSkillParamAfterText = map.Remap(mainSkillParamAfterText);
    subSkillNameText = map.Remap(subSkillNameText);
    subSkillParamText = map.Remap(subSkillParamText);
    subSkillParamBeforeAfterText = map.Remap(subSkillParamBeforeAfterText);
    subSkillParamAfterText = map.Remap(subSkillParamAfterText);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
