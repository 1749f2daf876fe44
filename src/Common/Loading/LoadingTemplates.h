#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Common::Loading {

// The loading overlay and the two scene loading screens, authored in code.
struct LoadingTemplates {
    static constexpr const char* LoadingManager = "InBuild/Common/Loading/LoadingManager";

    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace Zavel::Common::Loading
