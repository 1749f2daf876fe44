/*
 * Blocks touches while at least one caller holds a stop. TouchStop raises a count and activates
 * the object; TouchStopCancel lowers it and deactivates the object at zero, so each stop needs its
 * own cancel. A scene change points the canvas at the new main camera and sets its sorting layer
 * again.
 */
#include "Common/Touch/TouchStopper.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"

namespace Zavel::Common::Touch {

namespace {
constexpr std::string_view kTouchStopperSortingLayer = "TouchStopper";
}

void TouchStopper::OnCreate() {
    // Set only when the claim succeeds, so a second instance never replaces the first.
    if (ClaimSingleton(SecondInstance::DestroyComponent)) {
        existing = this;
    }
}

void TouchStopper::OnStart() {
    bindCanvas();
    // A stop taken before the first frame (the first scene's buttons) is kept.
    if (stopCounter == 0) {
        Owner().SetActive(false);
    }
}

void TouchStopper::bindCanvas() {
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetSortingLayerId(engine::SortingLayers::ByName(kTouchStopperSortingLayer).id);
        canvas->SetSortingLayerName(kTouchStopperSortingLayer);
    }
}

void TouchStopper::TouchStop() {
    ++stopCounter;
    if (!Owner().ActiveSelf()) {
        Owner().SetActive(true);
    }
}

void TouchStopper::TouchStopCancel() {
    if (stopCounter < 1) {
        throw std::logic_error("touch stop cancel illegal call");
    }
    --stopCounter;
    // With two stops held, one cancel leaves the count at 1 and the blocker stays up.
    if (stopCounter == 0 && Owner().ActiveSelf()) {
        Owner().SetActive(false);
    }
}

void TouchStopper::OnSceneChange() {
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(engine::Camera::Main());
    }
    bindCanvas();
}

}  // namespace Zavel::Common::Touch
