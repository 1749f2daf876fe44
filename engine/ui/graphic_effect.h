#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

// Tone and colour effects on the graphic of its object: a greyscale tone from 0 (normal) to 1
// (fully grey), and a colour added to the drawn texels. Removing the component removes both.
class GraphicEffect : public Component {
public:
    float ToneLevel() const { return toneLevel; }
    // Clamped to 0–1.
    void SetToneLevel(float value);
    Color AddColor() const { return addColor; }
    void SetAddColor(Color value) { addColor = value; }

private:
    float toneLevel = 1;
    Color addColor = Color::Clear();
};

}  // namespace engine
