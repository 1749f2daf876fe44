#pragma once

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

inline void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const engine::Rect& actual, const engine::Rect& expected,
                       float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// An overlay canvas on the 640 × 1136 reference screen (one canvas unit per pixel) with a
// raycaster, and an event system.
struct UiFixture {
    engine::testing::Harness h;
    engine::SceneObject* root;
    engine::Canvas* canvas;
    engine::EventSystem* events;

    UiFixture() {
        engine::Screen::SetSize(640, 1136);
        root = engine::SceneObject::Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas->UpdateLayout();
    }

    // A centre-anchored rectangle whose centre is `centre` pixels from the canvas centre.
    static engine::RectTransform& Rect(engine::SceneObject* o, engine::Vec2 centre,
                                       engine::Vec2 size) {
        auto& rect = engine::RectTransform::Of(*o);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return rect;
    }

    // An image `size` big, `offset` from the centre of `parent`'s rectangle.
    static engine::Image* Child(const char* name, engine::SceneObject* parent, engine::Vec2 offset,
                                engine::Vec2 size) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        Rect(o, offset, size);
        return o->AddComponent<engine::Image>();
    }

    // An image `size` big centred on screen point `screen`, under `parent` (the canvas or an
    // object centred on it).
    engine::Image* Box(const char* name, engine::Vec2 screen, engine::Vec2 size,
                       engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent ? parent : root);
        Rect(o, {screen.x - 320, screen.y - 568}, size);
        return o->AddComponent<engine::Image>();
    }
};

}  // namespace ui_test
