#pragma once

#include "engine/core/component.h"

namespace Zavel::Common::UIComponents {

// Points its canvas at the current scene's main camera on the first frame.
class UICanvas : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace Zavel::Common::UIComponents
