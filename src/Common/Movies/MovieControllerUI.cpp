/*
 * Drives a movie on a UI object: it prepares at start unless PlayOnStart is set, fits the
 * rectangle once a first frame exists, then checks for the end on each update.
 */
#include "Common/Movies/MovieControllerUI.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::Movies {

void MovieControllerUI::OnStart() {
    MovieControllerBase::OnStart();
    if (!PlayOnStart()) {
        Player().Prepare();
        isPrepared = true;
    }
}

void MovieControllerUI::OnUpdate() {
    MovieControllerBase::OnUpdate();
    // isInitialized makes the sizing happen once; without a RectTransform it is skipped for good,
    // since the flag is set either way.
    if (Player().IsFrameAvailable() && !isInitialized) {
        if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
            const auto info = Player().Info();
            rect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal,
                                            static_cast<float>(info->width));
            rect->SetSizeWithCurrentAnchors(engine::Axis::Vertical,
                                            static_cast<float>(info->height));
        }
        isInitialized = true;
    }
    if (isPlayEnded()) {
        // Preparing again leaves the end state, so the end is reported once.
        Player().Prepare();
        onPlayEnd();
    }
}

void MovieControllerUI::OnDestroy() {
    MovieControllerBase::OnDestroy();
    // Drops the callbacks, and with them whatever they captured.
    movieInfomation = {};
}

}  // namespace Zavel::Common::Movies
