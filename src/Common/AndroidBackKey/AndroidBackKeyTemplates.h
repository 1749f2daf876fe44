#pragma once

#include <string_view>

#include "engine/core/object_template.h"

namespace Zavel::Common::AndroidBackKey {

inline constexpr std::string_view AndroidBackKeyManagerTemplatePath =
    "InBuild/Common/AndroidBackKey/AndroidBackKeyManager";

// Registers the back-key manager's template: its own overlay canvas under every other overlay,
// holding the hidden image that tells the key cannot be used; it takes no touch.
void RegisterAndroidBackKeyTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Common::AndroidBackKey
