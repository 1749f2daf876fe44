#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Popup {

// The opening movie popup's template: the movie centred over black, 640 wide at the movie's
// 16 : 9, under a touch area over the whole screen.
void RegisterOpeningMoviePopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Popup
