#pragma once

#include "engine/core/component.h"

namespace Zavel::Common::Popup {

// Base of every popup: creating the object registers it with the popup manager, which
// gives it a layer of its own above everything open; destroying it unregisters it.
class PopupBase : public engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Zavel::Common::Popup
