#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Loading::ScreenLoading {

// The mascot of the loading screens: it wears the block picture of the player's main
// character, from the downloaded bundles once the first download is done and from the in-build
// resources before. Without a saved main character the picture stays hidden.
class FuboAnimation : public engine::Component {
public:
    engine::Ref<engine::Image> fuboImage;

protected:
    void OnCreate() override;
};

}  // namespace Zavel::Common::Loading::ScreenLoading
