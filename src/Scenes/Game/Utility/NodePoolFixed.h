#pragma once

#include "Scenes/Game/Utility/NodePoolBase.h"

namespace Zavel::Scenes::Game {

// A pool of scene objects that never grows: all are made at Init, and a pool in full use hands
// out nothing.
template <class T>
class NodePoolFixed : public NodePoolBase<T> {
public:
    using NodePoolBase<T>::Init;
    void Init(engine::SceneObject* rootObject, const engine::SceneObject& objectTemplate,
              int objectNum) override {
        this->root = rootObject;
        this->objects.clear();
        for (int i = 0; i < objectNum; ++i) {
            this->objects.push_back(this->makeCopy(objectTemplate));
        }
    }
    // Null when every object is in use; callers must accept that.
    T* CreateObject() override {
        T* object = this->firstFree();
        if (object) {
            object->Owner().SetActive(true);
        }
        return object;
    }
};

}  // namespace Zavel::Scenes::Game
