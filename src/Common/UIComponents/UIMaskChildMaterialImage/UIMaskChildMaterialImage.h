#pragma once

#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {

// A UI image drawn with a material of its own that still obeys the mask it sits in. Masks
// are rectangle clips the canvas applies whatever material a graphic draws with, so the
// image needs nothing beyond the engine's; the type marks the templates that rely on it.
class UIMaskChildMaterialImage : public engine::Image {};

}  // namespace Zavel::Common::UIComponents
