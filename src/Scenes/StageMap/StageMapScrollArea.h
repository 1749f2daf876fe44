#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::StageMap {

// The road's vertical scroll: its own local y is the scroll position. A drag moves it, a
// release lets it run on at a speed that decays by 0.95 a frame, a touch stops it. The scroll
// background follows at half speed.
class StageMapScrollArea : public engine::Component {
public:
    static constexpr float kScreenHeight = 1136;
    static constexpr float kDecay = 0.95f;
    static constexpr float kStopSpeed = 0.01f;

    // `listHeight` is the stage list's; `highestOpenY` the top of the open scene-card stages,
    // none giving the bottom. A list no taller than the screen cannot scroll.
    void Initialize(float listHeight, float highestOpenY, engine::SceneObject* scrollImage,
                    std::function<void(float)> onScroll);
    float Position() const;
    float PositionMax() const { return positionMax; }
    float PositionMin() const { return positionMin; }

    void OnTouchDown();
    void OnDrag(float deltaY);
    void OnTouchUp();
    // Brings the place at layer height `y` to the middle of the view, within the limits.
    void GotoY(float y);
    // The same over one second.
    engine::Task GotoYTween(float y);

protected:
    void OnUpdate() override;

private:
    void setScrollPosition(float y);

    engine::Ref<engine::SceneObject> layerScrollImage;
    std::function<void(float)> onScroll;
    float positionMax = 0;
    float positionMin = 0;
    float remainScrollSpeed = 0;
    bool isRemainScroll = false;
};

}  // namespace Zavel::Scenes::StageMap
