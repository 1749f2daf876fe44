/*
 * Shows or hides the badge object by the request count; it starts inactive and stays so until
 * SetRequestNum gets a count of at least 1.
 */
#include "Scenes/Friend/RequestNumBadge.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Friend {

void RequestNumBadge::OnCreate() {
    Component::OnCreate();
    Owner().SetActive(false);
}

void RequestNumBadge::SetRequestNum(int requestNum) {
    if (requestNum < 1) {
        Owner().SetActive(false);
        return;
    }
    if (numText) {
        numText->SetTextFromMessageMasterIdFormat("G_friendList_requestpanel_request_num_badge",
                                                  requestNum);
    }
    // Activated after the text is set, so the badge does not appear with an earlier number.
    Owner().SetActive(true);
}

void RequestNumBadge::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    numText = map.Remap(numText);
}

}  // namespace Zavel::Scenes::Friend
