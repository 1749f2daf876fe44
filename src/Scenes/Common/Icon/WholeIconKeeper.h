#pragma once

#include "Common/Utility/LoadChecker.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Common::Icon {

// The inner checker of one whole icon, on an object under a root kept across scenes as the
// loads are: it goes once the loads have ended, or with them when the runtime is torn down
// while they still run, whoever started them and whether or not they have callbacks.
class WholeIconKeeper : public engine::Component {
public:
    // Under the running runtime's root of keepers.
    static WholeIconKeeper& Create();

    // The object goes at the frame's end, so the load that reported last still finds it.
    void Release();
    Zavel::Common::Utility::LoadChecker& Checker() { return checker; }

private:
    Zavel::Common::Utility::LoadChecker checker;
};

}  // namespace Zavel::Scenes::Common::Icon
