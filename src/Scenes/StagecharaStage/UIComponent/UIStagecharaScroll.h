#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::StagecharaStage::UIComponent {

// The board's scrolled content: sized to its farthest mass, dragged under the finger within
// that size, and glided to a tapped mass.
class UIStagecharaScroll : public engine::Component {
public:
    static constexpr float merginWidth = 520;
    static constexpr float merginHeight = 520;
    static constexpr double glideSeconds = 1.35;

    void Initialize(float maxMassPosX, float maxMassPosY);
    // Glides to (x, y) with a quartic ease-out; `callback` runs at the end. A glide already
    // running is not stopped.
    void ToScroll(float x, float y, std::function<void()> callback);
    void Drag(engine::Vec2 delta);
    // Whether (x, y) differs from the position seen last; remembers it either way.
    bool IsScroll(float x, float y);
    engine::Vec2 getPosition() const;

private:
    engine::Task glide(engine::Vec2 to, std::function<void()> callback);
    void setPosition(engine::Vec2 at);
    void setPrevPos(float x, float y);

    float prevPosX = 0;
    float prevPosY = 0;
    engine::Vec2 limit{};
};

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent
