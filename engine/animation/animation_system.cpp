#include "engine/animation/animation_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// One system per live runtime (tests nest runtimes now and then). The runtime's frame system
// owns it, so it goes when its runtime goes, and a later runtime at the same address can
// never find a stale one.
std::vector<AnimationSystem*>& Systems() {
    static std::vector<AnimationSystem*> systems;
    return systems;
}

}  // namespace

AnimationSystem& AnimationSystem::Current() {
    Runtime& runtime = Runtime::Current();
    for (AnimationSystem* s : Systems()) {
        if (s->runtime == &runtime) {
            return *s;
        }
    }
    auto system = std::make_shared<AnimationSystem>(runtime);
    Systems().push_back(system.get());
    runtime.AddSystem(FramePhase::Animation, [system] { system->step(); });
    return *system;
}

AnimationSystem::~AnimationSystem() {
    std::erase(Systems(), this);
}

void AnimationSystem::Add(Component& component, Animated& animated, Stage stage) {
    auto& entries = stage == Stage::Timelines ? timelines : players;
    entries.push_back({Ref<Component>(&component), &animated, &component});
}

void AnimationSystem::Remove(const Component& component) {
    // Marked, not erased: a removal may come from inside the step that walks the lists.
    for (auto* entries : {&timelines, &players}) {
        for (Entry& e : *entries) {
            if (e.key == &component) {
                e.component = nullptr;
                e.animated = nullptr;
                e.key = nullptr;
            }
        }
    }
}

void AnimationSystem::step() {
    tweens.Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
    double delta = Time::DeltaTime();
    advance(timelines, delta);
    advance(players, delta);
}

void AnimationSystem::advance(std::vector<Entry>& entries, double delta) {
    // By index: a step may enable further players, which join the end of the list.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Component* c = entries[i].component.Get();
        Animated* animated = entries[i].animated;
        if (!c || !animated) {
            continue;
        }
        try {
            animated->AdvanceAnimation(delta);
        } catch (...) {
            // Named only on failure: building the name every frame would cost more than most steps.
            Log::Unhandled(std::current_exception(),
                           c->TypeName() + " animation on '" + c->Owner().Name() + "'");
        }
    }
    std::erase_if(entries, [](const Entry& e) { return !e.component || !e.animated; });
}

}  // namespace engine
