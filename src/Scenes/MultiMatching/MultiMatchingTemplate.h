#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::MultiMatching {

// The matching screen's main canvas in the project's placeholder art: a heading and the four
// waiting-member texts "Member_1" to "Member_4".
// The waiting-member texts the canvas holds.
inline constexpr int MatchingMemberTexts = 4;

void RegisterMultiMatchingTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::MultiMatching
