#pragma once

#include <vector>

#include "engine/animation/tween_runner.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Runtime;

// A component that the animation phase moves on once per frame while it is enabled and active.
class Animated {
public:
    virtual void AdvanceAnimation(double deltaTime) = 0;

protected:
    ~Animated() = default;
};

// The animation phase of one runtime: tweens first, then timelines (which start clips and
// animator states), then clip players and animators, in the order they were enabled. It is
// made, with its frame system, on first use in a runtime and lives as long as that runtime.
class AnimationSystem {
public:
    enum class Stage { Timelines, Players };

    static AnimationSystem& Current();

    TweenRunner& Tweens() { return tweens; }
    void Add(Component& component, Animated& animated, Stage stage);
    void Remove(const Component& component);

    explicit AnimationSystem(Runtime& runtime) : runtime(&runtime) {}
    AnimationSystem(const AnimationSystem&) = delete;
    ~AnimationSystem();

private:
    struct Entry {
        Ref<Component> component;
        Animated* animated;
        // What Remove compares: resolving every entry's Ref made disabling many animators
        // quadratic in the slot lookups.
        const Component* key;
    };
    void step();
    static void advance(std::vector<Entry>& entries, double delta);

    Runtime* runtime;
    TweenRunner tweens;
    std::vector<Entry> timelines;
    std::vector<Entry> players;
};

}  // namespace engine
