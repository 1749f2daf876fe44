#pragma once

#include <vector>

namespace engine {

class Renderable;

// The enabled renderables, in registration order. Main thread only.
class RenderRegistry {
public:
    static void Add(Renderable& r);
    static void Remove(Renderable& r);
    static const std::vector<Renderable*>& All();
};

}  // namespace engine
