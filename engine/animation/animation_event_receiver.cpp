/*
 * Runs the handlers registered under a clip event's name, checking before each that the object and
 * the receiver still exist, since a handler may destroy either.
 */
#include "engine/animation/animation_event_receiver.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

void AnimationEventReceiver::On(std::string name, std::function<void(int)> handler) {
    handlers.emplace_back(std::move(name), std::move(handler));
}

void AnimationEventReceiver::Deliver(SceneObject& target, const ClipEvent& event,
                                     std::string_view clipName) {
    bool handled = false;
    Ref<SceneObject> object(&target);
    for (AnimationEventReceiver* receiver : target.GetComponents<AnimationEventReceiver>()) {
        Ref<AnimationEventReceiver> alive(receiver);
        // A disabled receiver does not count as handling the event.
        if (!receiver->IsActiveAndEnabled()) {
            continue;
        }
        // By index: a handler may register further handlers.
        for (std::size_t i = 0; alive && object && i < receiver->handlers.size(); ++i) {
            if (receiver->handlers[i].first != event.name) {
                continue;
            }
            // Set before the call, so a handler that throws still counts and no missing receiver
            // is logged.
            handled = true;
            // Copied because the handler may call On, and growing the vector would destroy the
            // function while it runs.
            auto handler = receiver->handlers[i].second;
            Guarded("animation event '" + event.name + "' on '" + target.Name() + "'",
                    [&] { handler(event.argument); });
        }
    }
    if (!handled && object) {
        Log::Error("the animation event '" + event.name + "' of clip '" + std::string(clipName) +
                   "' has no receiver on '" + target.Name() + "'");
    }
}

}  // namespace engine
