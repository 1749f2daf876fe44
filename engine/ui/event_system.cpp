/*
 * Turns touches, typed keys and wheel movement into handler calls on scene objects. Enabled
 * systems share one list, and only the first in it processes input. Its frame updates the
 * canvases, delivers keys and scrolls, ends pointers whose finger has vanished, then raycasts for
 * the remaining touches and takes them through press, release, hover and drag. A finger's state
 * stays in one PointerEvent from its first report until its release. Handlers run in the middle of
 * all this, so objects are held by Ref and read again where they are needed.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/render/window_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_wheel.h"
#include "engine/ui/window_keyboard.h"

namespace engine {
namespace {
// In order of enabling: when the front system is disabled, the next one takes over.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Few objects lie under one point: an insertion sort keeps equal hits in their raycasters'
// order, as a stable sort does, without the buffer std::stable_sort allocates.
void SortTopmostFirst(std::vector<RaycastHit>& hits) {
    for (std::size_t i = 1; i < hits.size(); ++i) {
        RaycastHit hit = hits[i];
        std::size_t j = i;
        for (; j > 0 && HitsAbove(hit, hits[j - 1]); --j) {
            hits[j] = hits[j - 1];
        }
        hits[j] = hit;
    }
}
}  // namespace

// Copies only the setting. Tracked fingers, the selection and the registration with the runtime
// stay with the original.
EventSystem::EventSystem(const EventSystem& other)
    : Component(other), dragThreshold(other.dragThreshold) {}

EventSystem* EventSystem::Current() {
    const auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    WindowEvents::SetForwarder(&ForwardWindowKeyboard);
    systemId = Runtime::Current().AddSystem(FramePhase::Input, [this] { process(); });
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    if (EnabledSystems().empty()) {
        // Nobody would drain what a window types.
        WindowEvents::SetForwarder(nullptr);
    }
    // At shutdown the runtime may be gone before this component is disabled.
    if (Runtime::Exists()) {
        Runtime::Current().RemoveSystem(systemId);
    }
    // A handler can disable this system while processPointers still holds references into the map.
    // Clearing it now would leave them dangling, so process() does it once the loops are done.
    if (processing) {
        clearAfter = true;
    } else {
        pointers.clear();
    }
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    hits.clear();
    // By index: the list is read afresh each step, whatever a raycast registers.
    const std::vector<Raycaster*>& raycasters = Raycaster::Enabled();
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        raycasters[i]->Raycast(screenPoint, hits);
    }
    SortTopmostFirst(hits);
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    auto it = pointers.find(pointerId);
    // A hovered object that has since been destroyed reads as null and counts as not being over
    // anything.
    return it != pointers.end() && it->second.pointerEnter.Get() != nullptr;
}

// The result holds only while the finger is tracked; later its record may be reused for another
// finger.
const PointerEvent* EventSystem::Pointer(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* old = selected.Get();
    if (old == object) {
        return;
    }
    // Stored before the calls, so handlers that ask for the selection already see the new one.
    selected = object;
    Dispatch<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    Dispatch<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::process() {
    // The other enabled systems are called every frame too, and stop here.
    if (Current() != this) {
        return;
    }
    processing = true;
    processPointers();
    processing = false;
    if (std::exchange(clearAfter, false)) {
        pointers.clear();
    }
}

void EventSystem::processPointers() {
    // Touches meet the layout that the previous frame's changes produced.
    Canvas::UpdateAll();
    deliverKeys();
    deliverScroll();
    // A copy: the handlers below run while it is walked.
    frameTouches = Input::Touches();
    const std::vector<Touch>& touches = frameTouches;
    // A finger that is no longer reported (multi-touch switched off, say) ends without a click.
    for (auto it = pointers.begin(); it != pointers.end();) {
        bool reported = std::any_of(touches.begin(), touches.end(),
                                    [&](const Touch& t) { return t.fingerId == it->first; });
        if (reported) {
            ++it;
            continue;
        }
        it->second.eligibleForClick = false;
        // With no object under it, the pointer still sends its up, end-drag and exit events.
        release(it->second, nullptr);
        it = retire(it);
    }
    for (const Touch& touch : touches) {
        // Must be read before pointerOf, which creates the missing entry.
        bool isNew = !pointers.contains(touch.fingerId);
        PointerEvent& p = pointerOf(touch.fingerId);
        p.pointerId = touch.fingerId;
        p.position = touch.position;
        p.delta = touch.deltaPosition;
        RaycastAll(touch.position, hits);
        p.currentRaycast = hits.empty() ? RaycastHit{} : hits.front();
        SceneObject* over = p.currentRaycast.object.Get();
        // A tap short enough to begin and end within one frame arrives as an end only.
        if (isNew || touch.phase == TouchPhase::Began) {
            press(p, over);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // A canceled touch is released like any other but never clicks.
            if (touch.phase == TouchPhase::Canceled) {
                p.eligibleForClick = false;
            }
            release(p, over);
            if (auto it = pointers.find(touch.fingerId); it != pointers.end()) {
                retire(it);
            }
            continue;
        }
        hover(p, over);
        drag(p);
    }
}

PointerEvent& EventSystem::pointerOf(int fingerId) {
    if (auto it = pointers.find(fingerId); it != pointers.end()) {
        return it->second;
    }
    if (!sparePointer) {
        return pointers[fingerId];
    }
    // Reuses the map node of a retired finger and the buffer of its hover list, so a new touch
    // need not allocate either. Everything else is reset, so nothing of the old gesture leaks into
    // the new one.
    std::vector<Ref<SceneObject>> hovered = std::move(sparePointer.mapped().hovered);
    hovered.clear();
    sparePointer.mapped() = PointerEvent{};
    sparePointer.mapped().hovered = std::move(hovered);
    sparePointer.key() = fingerId;
    return pointers.insert(std::move(sparePointer)).position->second;
}

std::map<int, PointerEvent>::iterator EventSystem::retire(
    std::map<int, PointerEvent>::iterator it) {
    // Taken first, because extracting the node leaves `it` unusable for stepping through the map.
    // Only one node is kept: a second retired finger replaces the first.
    auto next = std::next(it);
    sparePointer = pointers.extract(it);
    return next;
}

void EventSystem::press(PointerEvent& p, SceneObject* over) {
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    // Set before any handler runs, so OnPotentialDrag can turn it off and have the drag begin with
    // the first movement.
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pressRaycast = p.currentRaycast;
    hover(p, over);
    // Pressing the selected object or something below it keeps the selection; pressing elsewhere
    // drops it. This precedes OnPointerDown, so a handler that selects its own object there is not
    // undone.
    if (SceneObject* s = selected.Get(); s && (!over || (over != s && !over->IsChildOf(*s)))) {
        SetSelected(nullptr);
    }
    SceneObject* pressed = DispatchUpwards<PointerDownHandler>(
        over, [&](PointerDownHandler& h) { h.OnPointerDown(p); });
    // Without a down handler the press belongs to the nearest click handler, so that release can
    // match it.
    if (!pressed) {
        pressed = FindHandlerUpwards<PointerClickHandler>(over);
    }
    p.pointerPress = pressed;
    p.rawPointerPress = over;
    p.pointerDrag = FindHandlerUpwards<DragHandler>(over);
    Dispatch<PotentialDragHandler>(p.pointerDrag.Get(),
                                   [&](PotentialDragHandler& h) { h.OnPotentialDrag(p); });
}

void EventSystem::release(PointerEvent& p, SceneObject* over) {
    SceneObject* pressed = p.pointerPress.Get();
    Dispatch<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
    // The finger must lift over something whose nearest click handler is the pressed object.
    // Another child of the same button will do; a neighbouring button will not.
    if (pressed && p.eligibleForClick && pressed == FindHandlerUpwards<PointerClickHandler>(over)) {
        Dispatch<PointerClickHandler>(pressed,
                                      [&](PointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.dragging) {
        Dispatch<EndDragHandler>(p.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(p); });
    }
    // Cleared only after the calls above, whose handlers can still read the press and the drag.
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.dragging = false;
    p.pointerDrag = nullptr;
    hover(p, nullptr);
}

void EventSystem::drag(PointerEvent& p) {
    SceneObject* target = p.pointerDrag.Get();
    if (!target || !p.IsMoving()) {
        return;
    }
    if (!p.dragging) {
        // Measured from the press, so slow movement adds up over frames. Squares save the root:
        // with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag.
        Vec2 moved = p.position - p.pressPosition;
        float threshold = static_cast<float>(dragThreshold);
        if (!p.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            Dispatch<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(p); });
            p.dragging = true;
        }
    }
    if (!p.dragging) {
        return;
    }
    // For example, a list that scrolls under a pressed button. On later frames pointerPress is
    // null, and Dispatch does nothing for null, so the up event is not repeated.
    if (p.pointerPress.Get() != target) {
        // The pressed object learns the press became someone else's drag.
        Dispatch<PointerUpHandler>(p.pointerPress.Get(),
                                   [&](PointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    Dispatch<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(p); });
}

void EventSystem::hover(PointerEvent& p, SceneObject* over) {
    SceneObject* old = p.pointerEnter.Get();
    // Either nothing lies under the pointer now or the object entered last is gone. There is no
    // path to compare, so all objects still listed as hovered get their exit.
    if (!over || !old) {
        // Moved out first, because the exit handlers receive `p` and could change its list during
        // the loop.
        std::vector<Ref<SceneObject>> leaving = std::move(p.hovered);
        p.hovered.clear();
        for (const Ref<SceneObject>& o : leaving) {
            Dispatch<PointerExitHandler>(o.Get(),
                                         [&](PointerExitHandler& h) { h.OnPointerExit(p); });
        }
        if (p.hovered.empty()) {
            // The list's room goes back, so the next enter does not allocate it again.
            leaving.clear();
            p.hovered.swap(leaving);
        }
        if (!over) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (old == over) {
        return;
    }
    // Objects above both the old and the new target hear nothing. Going from child B to child C of
    // A, B exits and C enters, while A stays hovered. Without a shared ancestor both loops run up
    // to the root.
    SceneObject* common = nullptr;
    for (SceneObject* a = old; a && !common; a = a->Parent()) {
        if (a == over || over->IsChildOf(*a)) {
            common = a;
        }
    }
    for (SceneObject* t = old; t && t != common; t = t->Parent()) {
        Dispatch<PointerExitHandler>(t, [&](PointerExitHandler& h) { h.OnPointerExit(p); });
        // Keeps the list to objects that were entered and have not yet exited.
        std::erase_if(p.hovered, [t](const Ref<SceneObject>& o) { return o.Get() == t; });
    }
    p.pointerEnter = over;
    for (SceneObject* t = over; t && t != common; t = t->Parent()) {
        Dispatch<PointerEnterHandler>(t, [&](PointerEnterHandler& h) { h.OnPointerEnter(p); });
        p.hovered.emplace_back(t);
    }
}

void EventSystem::deliverKeys() {
    for (const Keyboard::Event& e : Keyboard::Drain()) {
        // The selection is read again for every event: if a key moves it, the keys after it go to
        // the new object. With nothing selected, drained events are dropped.
        Dispatch<KeyboardHandler>(selected.Get(), [&](KeyboardHandler& h) {
            if (e.isText) {
                h.OnTextInput(e.text);
            } else {
                h.OnEditKey(e.key);
            }
        });
    }
}

void EventSystem::deliverScroll() {
    for (const ScrollWheel::Event& e : ScrollWheel::Drain()) {
        // A scroll belongs to no finger, so it uses a temporary event and leaves the tracked
        // pointers alone.
        PointerEvent event;
        event.position = e.position;
        event.scrollDelta = e.delta;
        RaycastAll(e.position, hits);
        if (hits.empty()) {
            continue;
        }
        event.currentRaycast = hits.front();
        DispatchUpwards<ScrollHandler>(event.currentRaycast.object.Get(),
                                       [&](ScrollHandler& h) { h.OnScroll(event); });
    }
}

}  // namespace engine
