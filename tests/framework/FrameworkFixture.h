#pragma once

#include <gtest/gtest.h>

#include "Common/Dialog/DialogTemplates.h"
#include "Common/Popup/Implement/PopupManager.h"
#include "Common/Popup/PopupTemplates.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/Touch/TouchTemplates.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/event_system.h"

namespace framework_test {

// The process-wide popup canvas, touch stopper and event system on the reference screen,
// as the app controller makes them.
struct FrameworkFixture : ::testing::Test {
    engine::testing::Harness h;
    Zavel::Common::Popup::Implement::PopupManager* popups = nullptr;
    Zavel::Common::Touch::TouchStopper* stopper = nullptr;

    FrameworkFixture() {
        engine::Screen::SetSize(640, 1136);
        auto& templates = h.GetRuntime().Templates();
        Zavel::Common::Popup::RegisterPopupTemplates(templates);
        Zavel::Common::Dialog::RegisterDialogTemplates(templates);
        Zavel::Common::Touch::RegisterTouchTemplates(templates);
        popups = templates.Instantiate<Zavel::Common::Popup::Implement::PopupManager>(
            Zavel::Common::Popup::PopupManagerTemplatePath);
        stopper = templates.Instantiate<Zavel::Common::Touch::TouchStopper>(
            Zavel::Common::Touch::TouchStopperTemplatePath);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        h.StepFrames(1);
    }

    // A press and release at one screen point, a frame each, then `after` frames.
    void Tap(engine::Vec2 at, int after = 1) {
        h.TouchDown(0, at);
        h.StepFrames(1);
        h.TouchUp(0, at);
        h.StepFrames(1 + after);
    }
};

}  // namespace framework_test
