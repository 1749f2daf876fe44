#pragma once

#include "engine/core/component.h"

namespace Zavel::Common::Dialog {

// Base of every modal dialog: creating it registers it with the dialog manager, which puts
// it in a container popup of its own and hides every older dialog; destroying it shows the
// dialog below again.
class DialogBase : public engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Zavel::Common::Dialog
