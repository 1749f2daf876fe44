/*
 * Redraws the detail popup's designated-character and skill blocks by handing the prop to the deck
 * edit widgets found on the given objects. The prop is first turned into the model those widgets
 * take. Calls go through one shared instance that Set can replace.
 */
#include "Scenes/Common/Prop/PropDetailViews.h"

#include <utility>

#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/UIPropDesignatedInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropSkillInfo.h"

namespace Zavel::Scenes::Common::Prop {

namespace {

std::shared_ptr<PropDetailViews>& current() {
    static std::shared_ptr<PropDetailViews> views = std::make_shared<PropDetailViews>();
    return views;
}

// The model gets its own copy of the prop, so it does not depend on how long the caller's lives.
Scenes::DeckEdit::Prop::PropModel modelOf(const PropDetailViews::PropDetailData& prop) {
    return Scenes::DeckEdit::Prop::PropModel(
        std::make_shared<PropDetailViews::PropDetailData>(prop), false);
}

}  // namespace

// A block without its widget stays as the template has it.
void PropDetailViews::RedrawDesignatedInfo(engine::SceneObject& designatedInfo,
                                           const PropDetailData& prop) {
    if (auto* info = designatedInfo.GetComponent<Scenes::DeckEdit::Prop::UIPropDesignatedInfo>()) {
        // A local, because this widget takes a pointer; it is valid only for the duration of the
        // Redraw call.
        const auto model = modelOf(prop);
        info->Redraw(&model);
    }
}

void PropDetailViews::RedrawSkillInfo(engine::SceneObject& skillInfo, const PropDetailData& prop) {
    if (auto* info = skillInfo.GetComponent<Scenes::DeckEdit::Prop::UIPropSkillInfo>()) {
        info->Redraw(modelOf(prop));
    }
}

PropDetailViews& PropDetailViews::Current() {
    return *current();
}

void PropDetailViews::Set(std::shared_ptr<PropDetailViews> views) {
    // The stored pointer is never null, which Current() relies on.
    current() = views ? std::move(views) : std::make_shared<PropDetailViews>();
}

}  // namespace Zavel::Scenes::Common::Prop
