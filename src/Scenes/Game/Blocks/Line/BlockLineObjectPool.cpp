#include "Scenes/Game/Blocks/Line/BlockLineObjectPool.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockLineObjectPool::Init(engine::SceneObject* parent,
                               const engine::SceneObject& objectTemplate, int max,
                               std::string poolName) {
    objectList.clear();
    objectPool.Init(parent, objectTemplate, max, std::move(poolName));
}

void BlockLineObjectPool::Final() {
    // The pool destroys every object; they may already be gone with the board's tree.
    objectList.clear();
    objectPool.Final();
}

void BlockLineObjectPool::ClearObject() {
    for (BlockLineObjectBase* object : objectList) {
        objectPool.ReleaseObject(object);
    }
    objectList.clear();
}

BlockLineObjectBase* BlockLineObjectPool::GetObject(int index) const {
    return index >= 0 && index < Count() ? objectList[static_cast<std::size_t>(index)] : nullptr;
}

void BlockLineObjectPool::AddObject(engine::Vec2 prevPos, engine::Vec2 newPos, int sortingOrder) {
    BlockLineObjectBase* object = objectPool.CreateObject();
    if (!objectMaterial) {
        objectMaterial = object->GetMaterial();
        // A colour asked for before the first object (the touch's first block has no segment
        // yet) is applied to the material now, so no object shows the template's colour.
        if (color && objectMaterial) {
            objectMaterial->SetColor("_Color", *color);
        }
    } else {
        object->SetMaterial(objectMaterial);
    }
    objectList.push_back(object);
    object->SetPosition(prevPos, newPos);
    object->SetSortingOrder(sortingOrder);
}

void BlockLineObjectPool::LastReleaseObject() {
    if (!objectList.empty()) {
        objectPool.ReleaseObject(objectList.back());
        objectList.pop_back();
    }
}

void BlockLineObjectPool::UpdatePosition(int index, engine::Vec2 prevPos, engine::Vec2 newPos) {
    if (BlockLineObjectBase* object = GetObject(index)) {
        object->SetPosition(prevPos, newPos);
    }
}

void BlockLineObjectPool::SetColor(engine::Color value) {
    color = value;
    if (objectMaterial) {
        objectMaterial->SetColor("_Color", value);
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
