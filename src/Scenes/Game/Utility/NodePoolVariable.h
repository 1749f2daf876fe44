#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game {

// A growing pool of scene objects made from one template, each found by its component T.
// Released objects are only deactivated, so a warm pool creates nothing.
template <class T>
class NodePoolVariable {
public:
    // An empty root named `rootName` under `parent`, room reserved for `objectNum`, one object
    // made at once. The template is copied as it is; keep it inactive.
    void Init(engine::SceneObject* parent, const engine::SceneObject& objectTemplate, int objectNum,
              std::string rootName) {
        templateObject = &objectTemplate;
        root = engine::SceneObject::Create(std::move(rootName), parent);
        objects.clear();
        objects.reserve(static_cast<std::size_t>(std::max(objectNum, 1)));
        addObject();
    }
    // The first inactive object, else a new one; active when returned.
    T* CreateObject() {
        auto free = std::find_if(objects.begin(), objects.end(),
                                 [](T* object) { return !object->Owner().ActiveSelf(); });
        T* object = free != objects.end() ? *free : addObject();
        object->Owner().SetActive(true);
        return object;
    }
    void ReleaseObject(T* object) {
        if (object) {
            object->Owner().SetActive(false);
        }
    }
    int GetActiveCount() const {
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](T* object) {
            return object->Owner().ActiveSelf();
        }));
    }
    void Final() {
        // The root may already be gone with its parent.
        if (engine::SceneObject* r = root.Get()) {
            engine::SceneObject::Destroy(r);
        }
        root = nullptr;
        objects.clear();
    }
    const std::vector<T*>& Objects() const { return objects; }
    engine::SceneObject* Root() const { return root.Get(); }

private:
    T* addObject() {
        if (objects.size() == objects.capacity()) {
            engine::Log::Warning(
                engine::Format("キャッシュプールリストのCapacity更新:{0}", root->Name()));
        }
        auto* object = engine::SceneObject::Instantiate(*templateObject, root.Get());
        object->SetActive(false);
        objects.push_back(object->template GetComponent<T>());
        return objects.back();
    }

    const engine::SceneObject* templateObject = nullptr;
    engine::Ref<engine::SceneObject> root;
    std::vector<T*> objects;
};

}  // namespace Zavel::Scenes::Game
