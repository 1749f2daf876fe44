#pragma once

#include <string_view>

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Title {

// The contents of the title's canvas, with the title's behaviour on its root.
inline constexpr std::string_view CanvasTitleTemplatePath = "InBuild/Scenes/Title/CanvasTitle";

// The title screen's in-build templates: the canvas's contents and the terms dialog.
void RegisterTitleTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Title
