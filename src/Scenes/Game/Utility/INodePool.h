#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Game {

// A pool of scene objects copied from one template, each found by its component T. An object is
// in use exactly while its node is active.
template <class T>
class INodePool {
public:
    virtual ~INodePool() = default;
    // A new empty root named rootName under parent, then Init(that root, …).
    virtual void Init(engine::SceneObject* parent, const engine::SceneObject& objectTemplate,
                      int objectNum, std::string rootName) = 0;
    // The pool owns root from now on.
    virtual void Init(engine::SceneObject* root, const engine::SceneObject& objectTemplate,
                      int objectNum) = 0;
    virtual void Final() = 0;
    virtual T* CreateObject() = 0;
    virtual void ReleaseObject(T* object) = 0;
    virtual int GetActiveCount() const = 0;
};

}  // namespace Zavel::Scenes::Game
