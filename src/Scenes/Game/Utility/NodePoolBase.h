#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/Game/Utility/INodePool.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game {

// What the growing and the fixed node pool share: the root, the copies and their release.
template <class T>
class NodePoolBase : public INodePool<T> {
public:
    using INodePool<T>::Init;
    void Init(engine::SceneObject* parent, const engine::SceneObject& objectTemplate, int objectNum,
              std::string rootName) final {
        Init(engine::SceneObject::Create(std::move(rootName), parent), objectTemplate, objectNum);
    }
    void ReleaseObject(T* object) final {
        if (object) {
            object->Owner().SetActive(false);
        }
    }
    int GetActiveCount() const final {
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](T* object) {
            return object->Owner().ActiveSelf();
        }));
    }
    void Final() final {
        // The root may already be gone with its parent.
        if (engine::SceneObject* r = root.Get()) {
            engine::SceneObject::Destroy(r);
        }
        root = nullptr;
        objects.clear();
    }
    const std::vector<T*>& Objects() const { return objects; }
    int ObjectNum() const { return static_cast<int>(objects.size()); }
    engine::SceneObject* Root() const { return root.Get(); }

protected:
    // The first free object in pool order, so the oldest are reused first; null when all are used.
    T* firstFree() const {
        auto free = std::find_if(objects.begin(), objects.end(),
                                 [](T* object) { return !object->Owner().ActiveSelf(); });
        return free != objects.end() ? *free : nullptr;
    }
    // A copy of the template under the root, local placement kept, inactive until handed out.
    T* makeCopy(const engine::SceneObject& objectTemplate) {
        auto* object = engine::SceneObject::Instantiate(objectTemplate, root.Get());
        object->SetActive(false);
        return object->template GetComponent<T>();
    }

    engine::Ref<engine::SceneObject> root;
    std::vector<T*> objects;
};

}  // namespace Zavel::Scenes::Game
