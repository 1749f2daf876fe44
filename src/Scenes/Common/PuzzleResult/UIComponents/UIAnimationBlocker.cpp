/*
 * Creates the full-screen tap blocker and lets a result view switch it on and give it a tap
 * action. Create leaves it off, so the view has to enable it before it takes touches.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"

#include <stdexcept>

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Dialog::AssetBundleItem;

UIAnimationBlocker* UIAnimationBlocker::Create() {
    engine::SceneObject* object = Dialog::InstantiateDownloadedTemplate(
        AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker);
    auto* blocker = object->GetComponent<UIAnimationBlocker>();
    if (!blocker) {
        // The instance is already in the scene, so it is removed before the throw; the caller gets
        // no pointer to clean it up with.
        engine::SceneObject::Destroy(object);
        throw std::runtime_error("the animation blocker's template has no blocker");
    }
    if (auto* canvas = object->GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(engine::Camera::Main());
    }
    blocker->SetEnableTouchBlock(false);
    return blocker;
}

// Switches the surface's object and not the root, so the blocker component stays active and can be
// enabled again.
void UIAnimationBlocker::SetEnableTouchBlock(bool isEnable) {
    if (touchBlocker) {
        touchBlocker->Owner().SetActive(isEnable);
    }
}

void UIAnimationBlocker::SetClickCallback(std::function<void()> callback) {
    if (!touchBlocker) {
        return;
    }
    // While the surface is on, a tap with an empty callback is still taken but does nothing.
    touchBlocker->SetClickAction([callback = std::move(callback)](const auto&) {
        if (callback) {
            callback();
        }
    });
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
