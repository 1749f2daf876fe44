/*
 * Shows a profile title by message id and replays its flowing animation on a click. OnStart looks
 * up the references that are not already set, and SetProfileTitle repeats the text lookup so that
 * it also works before OnStart has run.
 */
#include "Scenes/Friend/ProfileTitle.h"

#include "Common/UIComponents/UIFlowingObject/UIFlowingObject.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Friend {

using Zavel::Common::UIComponents::UIFlowingObject;
using Zavel::Common::UIComponents::UIText::UIText;

void ProfileTitle::OnStart() {
    Component::OnStart();
    if (!profileTitleText) {
        // The text may sit on a child, whereas the flowing object below is looked up on the owner
        // itself.
        profileTitleText = Owner().GetComponentInChildren<UIText>();
    }
    if (!flowingObject) {
        flowingObject = Owner().GetComponent<UIFlowingObject>();
    }
}

void ProfileTitle::SetProfileTitle(const std::string& profileTitleId) {
    if (!profileTitleText) {
        profileTitleText = Owner().GetComponentInChildren<UIText>();
    }
    if (!profileTitleText) {
        // With no text to write to, the id is dropped, not kept for later.
        return;
    }
    if (profileTitleId.empty()) {
        profileTitleText->SetText("");
    } else {
        profileTitleText->SetTextFromMessageMasterId(profileTitleId);
    }
}

void ProfileTitle::OnPointerClick(engine::PointerEvent&) {
    if (flowingObject) {
        flowingObject->PlayAnimation();
    }
}

void ProfileTitle::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    profileTitleText = map.Remap(profileTitleText);
    flowingObject = map.Remap(flowingObject);
}

}  // namespace Zavel::Scenes::Friend
