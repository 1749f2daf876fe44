#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::AreaMap {

// One background tile: its content id ("Area_p001_m000") and its place on the map.
struct AreaMapTile {
    std::string id;
    engine::Vec2 position;
};

// The tiles under `areaSize` grown by a reference screen on each side. Every 512 cell from the
// one of the first sample to the one of the last is covered: a minimum on a cell border must
// not step over the cell beside it.
std::vector<AreaMapTile> AreaMapTiles(const engine::Rect& areaSize);

// Lays the background tiles under the map content.
class AreaMapAreaManager {
public:
    static constexpr int imageSize = 512;

    explicit AreaMapAreaManager(engine::SceneObject& layer) : layer(&layer) {}

    // Each tile's sprite is loaded on `loadChecker`; a missing sprite still makes its object.
    void LoadResources(const engine::Rect& areaSize,
                       Zavel::Common::Utility::LoadChecker* loadChecker);

private:
    engine::Ref<engine::SceneObject> layer;
};

}  // namespace Zavel::Scenes::AreaMap
