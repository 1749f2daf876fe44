#pragma once

#include <functional>

#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// A full-screen surface over the result view that swallows touches while a result animation
// plays and turns a tap into a skip request.
class UIAnimationBlocker : public engine::Component {
public:
    // Between the scene's screen and the popups' layer.
    static constexpr const char* SortingLayer = "ForegroundFront2";

    // Made from its template at the top of the scene, with its surface off, on the main camera.
    // Throws as the template loader does when the template is missing.
    static UIAnimationBlocker* Create();

    void SetEnableTouchBlock(bool isEnable);
    // The touch position is not passed on.
    void SetClickCallback(std::function<void()> callback);

    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchBlocker;

protected:
    void OnCloned(const engine::CloneMap& map) override { touchBlocker = map.Remap(touchBlocker); }
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
