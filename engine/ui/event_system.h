#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class SceneObject;

// Turns the frame's touches into pointer events on UI and scene objects, in the input phase.
// Each finger is raycast against every enabled raycaster (topmost hit first). A press goes to
// the nearest down handler above the hit; a release to the same object, then a click if it
// ends on the object that took the press, then the end of a drag, then the exits. A drag
// starts once the finger has moved the drag threshold from the press: it goes to the nearest
// drag handler at or above the press, and when that is not the pressed object, the pressed
// object gets its release at once (flagged as a drag) and no click. Only the first enabled
// event system runs; the multi-touch switch of Input decides how many fingers it sees.
// While one runs, a desktop window's typed text, editing keys and wheel reach the UI.
class EventSystem : public Component {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    // The event system that runs, or null.
    static EventSystem* Current();

    // In screen pixels.
    int DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(int pixels) { dragThreshold = pixels < 0 ? 0 : pixels; }

    // Every object under a screen point, topmost first.
    static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
    // The same into `hits`, whose capacity a caller keeps from frame to frame.
    static void RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits);
    // Whether a finger is down over an object that a raycaster found.
    bool IsPointerOverObject(int pointerId) const;
    // The tracked state of a finger that is down, or null.
    const PointerEvent* Pointer(int pointerId) const;

    // The object that keyboard input goes to.
    SceneObject* Selected() const { return selected.Get(); }
    void SetSelected(SceneObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void process();
    void processPointers();
    void press(PointerEvent& p, SceneObject* over);
    void release(PointerEvent& p, SceneObject* over);
    void drag(PointerEvent& p);
    void hover(PointerEvent& p, SceneObject* over);
    // The finger's record, a new one from the spare when it has none.
    PointerEvent& pointerOf(int fingerId);
    std::map<int, PointerEvent>::iterator retire(std::map<int, PointerEvent>::iterator it);
    void deliverKeys();
    void deliverScroll();

    // The platform's default; the game's scenes set their own.
    int dragThreshold = 10;
    std::map<int, PointerEvent> pointers;
    // A lifted finger's record with the room of its lists, kept for the next press: a tap then
    // makes no record.
    std::map<int, PointerEvent>::node_type sparePointer;
    // The frame's touches and one point's hits, kept so that a frame allocates nothing. Each
    // hit list is read before any handler runs, so a handler's own raycast cannot disturb it.
    std::vector<Touch> frameTouches;
    std::vector<RaycastHit> hits;
    Ref<SceneObject> selected;
    int systemId = 0;
    // A handler may switch the event system off while it runs; its pointers go afterwards.
    bool processing = false;
    bool clearAfter = false;
};

}  // namespace engine
