#pragma once

#include <string_view>

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Notice {

inline constexpr std::string_view NoticeManagerTemplatePath = "InBuild/Common/Notice/NoticeManager";

// Registers the notice manager's template (its own overlay canvas above the loading overlay
// and below the touch effect, where the banner takes its taps) and the banner's.
void RegisterNoticeTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Notice
