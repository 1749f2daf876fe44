#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::StoreReviewPopup {

// The store review popup built in code under its content path: a window with its two buttons.
void RegisterStoreReviewPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::StoreReviewPopup
