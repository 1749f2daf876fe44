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

void BlockLineObjectPool::SetColor(engine::Color color) {
    if (objectMaterial) {
        objectMaterial->SetColor("_Color", color);
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
