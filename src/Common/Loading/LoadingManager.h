#pragma once

#include "Common/SingletonComponent.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/ui/canvas.h"

namespace Zavel::Common::Loading {

// The overlay that covers the screen while server requests run. It is counted, so it goes only
// when the last pending request has ended; its animation waits 0.2 s, so a quick request shows
// a still cover rather than a flicker.
class LoadingManager : public SingletonComponent<LoadingManager> {
public:
    static constexpr float waitSecondsForAnimationDisplay = 0.2f;

    // Set by the manager's template.
    engine::Ref<engine::SceneObject> canvasLoading;
    engine::Ref<engine::SceneObject> loadingAnimation;

    void ShowLoading();
    // A hide without a show is harmless.
    void HideLoading();
    int RequestNum() const { return requestNum; }

protected:
    void OnCreate() override;

private:
    engine::Task DelayAnimation();

    engine::Ref<engine::Canvas> canvas;
    int requestNum = 0;
};

}  // namespace Zavel::Common::Loading
