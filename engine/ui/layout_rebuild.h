#pragma once

namespace engine {

class RectTransform;
class SceneObject;

// Lays out the subtree of `rect` at once: sizes are gathered bottom-up and rectangles set
// top-down, the horizontal axis completely before the vertical one. The canvases also run
// this for every layout in their trees before touches are tested and before drawing.
void RebuildLayoutNow(RectTransform& rect);

// Rebuilds every layout in the active subtree of `root`, starting at the topmost objects
// that carry a layout controller.
void RebuildLayoutsUnder(SceneObject& root);

}  // namespace engine
