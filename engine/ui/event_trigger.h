#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event.h"

namespace engine {

// Receives every kind of pointer event and runs the callbacks added for that kind, in the
// order they were added. Derived components may take over the dispatch of single kinds by
// overriding their handler.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
public:
    enum class Kind {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        PotentialDrag,
        BeginDrag,
        Drag,
        EndDrag,
        Scroll,
    };
    using Callback = std::function<void(PointerEvent&)>;

    EventTrigger() = default;
    // Callbacks capture the original's objects, so a copy starts without them.
    EventTrigger(const EventTrigger& other) : Component(other) {}

    void AddCallback(Kind kind, Callback callback);
    void ClearCallbacks() { entries.clear(); }

    void OnPointerEnter(PointerEvent& e) override { run(Kind::PointerEnter, e); }
    void OnPointerExit(PointerEvent& e) override { run(Kind::PointerExit, e); }
    void OnPointerDown(PointerEvent& e) override { run(Kind::PointerDown, e); }
    void OnPointerUp(PointerEvent& e) override { run(Kind::PointerUp, e); }
    void OnPointerClick(PointerEvent& e) override { run(Kind::PointerClick, e); }
    void OnPotentialDrag(PointerEvent& e) override { run(Kind::PotentialDrag, e); }
    void OnBeginDrag(PointerEvent& e) override { run(Kind::BeginDrag, e); }
    void OnDrag(PointerEvent& e) override { run(Kind::Drag, e); }
    void OnEndDrag(PointerEvent& e) override { run(Kind::EndDrag, e); }
    void OnScroll(PointerEvent& e) override { run(Kind::Scroll, e); }

private:
    void run(Kind kind, PointerEvent& event);

    struct Entry {
        Kind kind;
        Callback callback;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
