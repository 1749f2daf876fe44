/*
 * Fades a button's image from its present colour to a requested one over changeTime. Colours are
 * converted to hue, saturation and value for the fade and back to RGB when drawn. OnStart takes
 * the starting colour from the image, ChangeColor sets the target, and OnUpdate moves the current
 * colour a step per frame until the time is up.
 */
#include "Scenes/DeckEdit/TestColorButton.h"

#include <algorithm>
#include <cmath>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

// Hue, saturation and value travel in the r, g and b fields, each from 0 to 1 for RGB input in
// that range. For (0, 0.5, 1) blue is highest, so the hue is (0 - 0.5) / 1 + 4 = 3.5, and 3.5 / 6
// is about 0.583.
engine::Color rgbToHsv(engine::Color rgb) {
    const float high = std::max({rgb.r, rgb.g, rgb.b});
    const float low = std::min({rgb.r, rgb.g, rgb.b});
    const float range = high - low;
    float hue = 0;
    // A grey has no range to divide by and keeps hue 0.
    if (range > 0) {
        if (high == rgb.r) {
            // Adding 6 keeps the hue from going negative when blue exceeds green: (1, 0, 0.5)
            // gives -0.5 + 6 = 5.5, while pure red gives 6, which wraps to 0.
            hue = std::fmod((rgb.g - rgb.b) / range + 6.0f, 6.0f);
        } else if (high == rgb.g) {
            hue = (rgb.b - rgb.r) / range + 2.0f;
        } else {
            hue = (rgb.r - rgb.g) / range + 4.0f;
        }
        hue /= 6.0f;
    }
    return {hue, high > 0 ? range / high : 0.0f, high, 1};
}

engine::Color hsvToRgb(engine::Color hsv) {
    // Taking off the floor wraps any hue into one turn, so 1.25 and -0.75 both count as 0.25.
    const float hue = (hsv.r - std::floor(hsv.r)) * 6.0f;
    const float chroma = hsv.b * hsv.g;
    // The middle channel, rising and falling between sectors. At hue 3.5 it is half the chroma, so
    // full saturation and value give (0, 0.5, 1) again.
    const float x = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float m = hsv.b - chroma;
    float r = 0, g = 0, b = 0;
    // The remainder covers a tiny negative hue that rounds up to exactly 6 above; it falls into
    // sector 0.
    switch (static_cast<int>(hue) % 6) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

engine::Image* imageOf(Zavel::Common::UIComponents::UIButton* button) {
    return button ? button->Owner().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void TestColorButton::OnStart() {
    if (engine::Image* image = imageOf(button.Get())) {
        initColorHsv = currentColorHsv = rgbToHsv(image->GetColor());
    }
}

void TestColorButton::ChangeColor(engine::Color rgb) {
    // A request during a fade is dropped, not queued, so the start and target stay fixed until the
    // fade ends.
    if (isChangingColor) {
        return;
    }
    nextColorHsv = rgbToHsv(rgb);
    isChangingColor = true;
}

void TestColorButton::OnUpdate() {
    if (!isChangingColor) {
        return;
    }
    const auto frame = static_cast<float>(engine::Time::DeltaTime());
    totalTime += frame;
    // The last step copies the target, so rounding errors in the summed steps do not remain, and
    // that colour becomes the start of the next fade. A changeTime of 0 ends here too, before the
    // division below.
    if (totalTime >= changeTime) {
        currentColorHsv = initColorHsv = nextColorHsv;
        totalTime = 0;
        isChangingColor = false;
    } else {
        const float step = frame / changeTime;
        // Each frame adds its share of the whole distance: 0.5 of a changeTime of 2 adds a
        // quarter. Hue moves in a straight line of numbers, so 0.9 to 0.1 passes through 0.5 and
        // does not wrap past 1.
        currentColorHsv.r += step * (nextColorHsv.r - initColorHsv.r);
        currentColorHsv.g += step * (nextColorHsv.g - initColorHsv.g);
        currentColorHsv.b += step * (nextColorHsv.b - initColorHsv.b);
    }
    applyColor();
}

void TestColorButton::applyColor() {
    if (engine::Image* image = imageOf(button.Get())) {
        image->SetColor(hsvToRgb(currentColorHsv));
    }
}

}  // namespace Zavel::Scenes::DeckEdit
