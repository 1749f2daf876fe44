#include "engine/render/screen.h"

namespace engine {
namespace {
// The game's reference screen, so headless layouts match the authored ones.
int width = 640;
int height = 1136;
Rect safeArea{0, 0, 640, 1136};
}  // namespace

int Screen::Width() {
    return width;
}
int Screen::Height() {
    return height;
}
Rect Screen::SafeArea() {
    return safeArea;
}

void Screen::SetSize(int w, int h) {
    width = w;
    height = h;
    safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

void Screen::SetSafeArea(Rect area) {
    safeArea = area;
}

}  // namespace engine
