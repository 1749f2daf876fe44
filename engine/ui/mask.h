#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips the objects below it to the rectangle of the graphic on its own object, for drawing
// and for touches. The clip is the rectangle's screen bounds; shapes inside it are not cut.
class Mask : public Component {
public:
    // Whether the mask's own graphic is drawn (it is hit by touches either way).
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

private:
    bool showMaskGraphic = true;
};

}  // namespace engine
