#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "Scenes/Game/Utility/PoolObject.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game {

// A growing pool of plain records. Records keep their address for the pool's life, so callers
// may hold them between CreateObject and ReleaseObject.
template <class T>
class ObjectPoolVariable {
    static_assert(std::is_base_of_v<PoolObject, T>);

public:
    void Init(int objectNum) {
        objects.clear();
        capacity = std::max(objectNum, 0);
        objects.reserve(static_cast<std::size_t>(capacity));
        addObject();
    }

    // The oldest free record, or a new one when all are in use.
    T* CreateObject() {
        auto free = std::find_if(objects.begin(), objects.end(),
                                 [](const auto& object) { return !object->IsActive(); });
        T* object = free != objects.end() ? free->get() : addObject();
        object->IsActive(true);
        return object;
    }
    void ReleaseObject(T* object) {
        if (object) {
            object->IsActive(false);
        }
    }
    int GetActiveCount() const {
        return static_cast<int>(std::count_if(
            objects.begin(), objects.end(), [](const auto& object) { return object->IsActive(); }));
    }
    void Final() {
        objects.clear();
        capacity = 0;
    }
    const std::vector<std::unique_ptr<T>>& Objects() const { return objects; }
    int ObjectNum() const { return static_cast<int>(objects.size()); }

private:
    // The warning tells during development that the reservation was too small; it comes each time
    // the reserved room fills, which doubles as it grows.
    T* addObject() {
        if (static_cast<int>(objects.size()) == capacity) {
            engine::Log::Warning(engine::Format("キャッシュプールリストのCapacity更新:{0}",
                                                engine::TypeNameOf<T>()));
            capacity = capacity == 0 ? 4 : capacity * 2;
            objects.reserve(static_cast<std::size_t>(capacity));
        }
        objects.push_back(std::make_unique<T>());
        return objects.back().get();
    }

    std::vector<std::unique_ptr<T>> objects;
    int capacity = 0;
};

}  // namespace Zavel::Scenes::Game
