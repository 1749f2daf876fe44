/*
 * Covers the map's area with a grid of 512-unit cells and makes one image object for each.
 * AreaMapTiles grows the area, has CellRange turn each axis into a first and last signed cell
 * number, and lets NameOf split such a number into a side and an index; the tile's id and its
 * centre both come from that pair, so they can't disagree. LoadResources then requests the sprites
 * and builds the objects inside the load callbacks.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/Area/AreaMapAreaManager.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::AreaMap {

namespace {

constexpr int kSize = AreaMapAreaManager::imageSize;
constexpr float kGrowX = 640;
constexpr float kGrowY = 1136;

// A sample's cell counted with sign: 0, 1, … on the plus side ("p000", "p001"), −1, −2, … on
// the minus side ("m000", "m001").
int CellOf(float value) {
    // The magnitude is divided first, so both sides count outwards from zero: 600 gives 1 and −600
    // gives −2. A plain signed division would put −100 and 100 into the same cell 0.
    const long whole = std::labs(static_cast<long>(value));
    const int index = static_cast<int>(whole / kSize);
    return value >= 0 ? index : -index - 1;
}

// The last sample's limit: the maximum truncated to a multiple of 512, plus 512.
float SampleLimit(float max) {
    // The division truncates towards zero: 1000 gives 1024, exactly 1024 gives 1536, and −700
    // gives 0.
    return static_cast<float>(static_cast<long>(max) / kSize * kSize + kSize);
}

// The cells visited by samples from `min` in 512 steps while not above the limit of `max`.
std::pair<int, int> CellRange(float min, float max) {
    const float limit = SampleLimit(max);
    // For −640 to 1640 the limit is 2048; the samples run −640, −128, 384, 896, 1408, 1920 and
    // stop, as 2432 is past it. The cells are then −2 to 3.
    float last = min;
    while (last + kSize <= limit) {
        last += kSize;
    }
    return {CellOf(min), CellOf(last)};
}

struct CellName {
    bool isPlus;
    int index;
};
CellName NameOf(int cell) {
    return cell >= 0 ? CellName{true, cell} : CellName{false, -cell - 1};
}

float Centre(CellName name) {
    // Half a cell is added before the sign is applied: p000 lies at 255.5, m000 at −256.5 and m001
    // at −768.5.
    return (name.isPlus ? 1.0f : -1.0f) * static_cast<float>(name.index * kSize + kSize / 2) - 0.5f;
}

}  // namespace

std::vector<AreaMapTile> AreaMapTiles(const engine::Rect& areaSize) {
    const auto [xFirst, xLast] = CellRange(areaSize.x - kGrowX, areaSize.XMax() + kGrowX);
    const auto [yFirst, yLast] = CellRange(areaSize.y - kGrowY, areaSize.YMax() + kGrowY);
    std::vector<AreaMapTile> tiles;
    for (int x = xFirst; x <= xLast; ++x) {
        const CellName xName = NameOf(x);
        for (int y = yFirst; y <= yLast; ++y) {
            const CellName yName = NameOf(y);
            tiles.push_back({engine::Format("Area_{0}{2:000}_{1}{3:000}", xName.isPlus ? "p" : "m",
                                            yName.isPlus ? "p" : "m", xName.index, yName.index),
                             {Centre(xName), Centre(yName)}});
        }
    }
    return tiles;
}

void AreaMapAreaManager::LoadResources(const engine::Rect& areaSize,
                                       Zavel::Common::Utility::LoadChecker* loadChecker) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapAreaIdLoader;
    for (AreaMapTile& tile : AreaMapTiles(areaSize)) {
        // The callback owns a copy of the tile, because the list ends with the loop while a load
        // may finish later.
        AreaMapAreaIdLoader::LoadAreaMapAreaSprite(
            tile.id, loadChecker,
            [layer = layer, tile](std::shared_ptr<const engine::Sprite> sprite) {
                if (!layer) {
                    return;
                }
                engine::SceneObject* object = engine::SceneObject::Create(tile.id, layer.Get());
                engine::RectTransform::Of(*object);
                auto* image = object->AddComponent<engine::Image>();
                image->SetRaycastTarget(false);
                if (sprite) {
                    image->SetSprite(sprite);
                    image->SetNativeSize();
                }
                const engine::Vec3 at = object->GetTransform().LocalPosition();
                object->GetTransform().SetLocalPosition({tile.position.x, tile.position.y, at.z});
            });
    }
}

}  // namespace Zavel::Scenes::AreaMap
