#pragma once

#include <algorithm>
#include <string>

#include "Scenes/Game/Utility/NodePoolBase.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game {

// A growing pool of scene objects made from one template, each found by its component T.
// Released objects are only deactivated, so a warm pool creates nothing.
template <class T>
class NodePoolVariable : public NodePoolBase<T> {
public:
    using NodePoolBase<T>::Init;
    // Room reserved for objectNum, one object made at once. The template is copied as it is;
    // keep it inactive.
    void Init(engine::SceneObject* rootObject, const engine::SceneObject& objectTemplate,
              int objectNum) override {
        templateObject = &objectTemplate;
        this->root = rootObject;
        this->objects.clear();
        this->objects.reserve(static_cast<std::size_t>(std::max(objectNum, 0)));
        addObject();
    }
    // The first inactive object, else a new one; active when returned.
    T* CreateObject() override {
        T* object = this->firstFree();
        if (!object) {
            object = addObject();
        }
        object->Owner().SetActive(true);
        return object;
    }

private:
    // The warning shows during development that the reservation was too small; it comes each
    // time the reserved room fills, which doubles as it grows.
    T* addObject() {
        if (this->objects.size() == this->objects.capacity()) {
            engine::Log::Warning(
                engine::Format("キャッシュプールリストのCapacity更新:{0}", this->root->Name()));
        }
        this->objects.push_back(this->makeCopy(*templateObject));
        return this->objects.back();
    }

    const engine::SceneObject* templateObject = nullptr;
};

}  // namespace Zavel::Scenes::Game
