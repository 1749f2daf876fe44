#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Splash {

// The splash canvas: two screens in turn, the first on black, the second on white.
class SplashContainer : public engine::Component {
public:
    // Set by the splash canvas's builder.
    engine::Ref<engine::SceneObject> splashFirst;
    engine::Ref<engine::SceneObject> splashSecond;
    engine::Ref<engine::Image> bgImage;

    void ShowSplashSecond();

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override {
        splashFirst = map.Remap(splashFirst);
        splashSecond = map.Remap(splashSecond);
        bgImage = map.Remap(bgImage);
    }
};

}  // namespace Zavel::Scenes::Splash
