#pragma once

#include <string>
#include <string_view>

#include "Common/UIComponents/UIOverlayCanvas/UIOverlayCanvas.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zavel::Common::Scene {

// The pieces the framework's screens are built from in their templates: an overlay canvas on
// the 640 × 1136 reference screen, and images and labels anchored on it.
class OverlayCanvas {
public:
    using SortOrder = UIComponents::UIOverlayCanvas::SortOrder;

    // With `blocksTouches` the canvas's graphics take the touches that fall on them.
    static engine::SceneObject* Create(std::string name, engine::SceneObject* parent,
                                       SortOrder sortOrder, bool blocksTouches);
    // An image stretched over its parent's whole rectangle.
    static engine::Image* FullScreenImage(std::string name, engine::SceneObject* parent,
                                          engine::Color color);
    // An image `size` big, centred `offset` from its parent's centre.
    static engine::Image* Box(std::string name, engine::SceneObject* parent, engine::Vec2 offset,
                              engine::Vec2 size, engine::Color color);
    // A centred label in the default font; T is the engine text or a widget built on it.
    template <class T = engine::Text>
    static T* Label(std::string name, engine::SceneObject* parent, engine::Vec2 offset,
                    engine::Vec2 size, int fontSize, engine::Color color) {
        T* label = Box<T>(std::move(name), parent, offset, size);
        ConfigureLabel(*label, fontSize, color);
        return label;
    }

private:
    template <class T>
    static T* Box(std::string name, engine::SceneObject* parent, engine::Vec2 offset,
                  engine::Vec2 size) {
        engine::SceneObject* object = engine::SceneObject::Create(std::move(name), parent);
        Place(*object, offset, size);
        return object->AddComponent<T>();
    }
    static void Place(engine::SceneObject& object, engine::Vec2 offset, engine::Vec2 size);
    static void ConfigureLabel(engine::Text& label, int fontSize, engine::Color color);
};

}  // namespace Zavel::Common::Scene
