#pragma once

#include "engine/core/object_template.h"

namespace Zavel::App {

// Registers the app controller's template and those of the managers it makes, authored in
// code; the app and the tests call it once per runtime.
struct AppTemplates {
    static constexpr const char* SceneManager = "InBuild/Common/SceneManager";

    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace Zavel::App
