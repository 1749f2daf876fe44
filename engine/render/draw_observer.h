#pragma once

#include <vector>

namespace engine {

class Camera;
class SceneObject;

// Told just before a camera draws what is on its object and just after, once per camera that
// draws it, so that a tint meant only for the picture (a colour group over sprites) goes on
// before and comes off after, and code reading the renderer between frames sees its own value.
// Components implementing it register while enabled. Overlay canvases have no camera and tell
// no one.
class DrawObserver {
public:
    virtual ~DrawObserver();
    virtual void OnWillDraw(Camera& camera) = 0;
    virtual void OnDrawn(Camera& camera) = 0;

    static void Register(DrawObserver& observer, const SceneObject& object);
    static void Unregister(DrawObserver& observer);
    // The registered observers on `object`, in registration order.
    static const std::vector<DrawObserver*>& On(const SceneObject& object);
    static bool Any();
};

}  // namespace engine
