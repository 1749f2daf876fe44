// The background tiles under the map's extent: ids and places on the 512 grid around the
// origin, and no cell skipped when the extent's edge lies on a cell border.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/AreaMap/Implement/Hierarchy/Area/AreaMapAreaManager.h"

namespace Zavel::Scenes::AreaMap {
namespace {

// Order and duplicates are kept, so comparing the result also checks the sequence of the tiles.
std::vector<std::string> Ids(const std::vector<AreaMapTile>& tiles) {
    std::vector<std::string> ids;
    for (const AreaMapTile& tile : tiles) {
        ids.push_back(tile.id);
    }
    return ids;
}

// Four columns of six rows, listed column by column with y rising. The letter is the sign and the
// number counts cells away from the origin on that side, so m000 and p000 are neighbours.
TEST(AreaMapTilesTest, ContentAtTheOriginTakesTwentyFourTilesCentredOnTheirCells) {
    const std::vector<AreaMapTile> tiles = AreaMapTiles(engine::Rect{});
    std::vector<std::string> expected;
    for (const char* x : {"m001", "m000", "p000", "p001"}) {
        for (const char* y : {"m002", "m001", "m000", "p000", "p001", "p002"}) {
            expected.push_back(std::string("Area_") + x + "_" + y);
        }
    }
    EXPECT_EQ(Ids(tiles), expected);
    const auto at = [&](const std::string& id) {
        const auto found = std::find_if(tiles.begin(), tiles.end(),
                                        [&](const AreaMapTile& tile) { return tile.id == id; });
        // An id that is not there gives a far-off point, so the comparison fails without reading
        // past the end.
        return found != tiles.end() ? found->position : engine::Vec2{1e9f, 1e9f};
    };
    // A p cell's centre is 512 * n + 255.5 and an m cell's is -512 * n - 256.5. So p001 gives
    // 767.5 and m000 gives -256.5.
    EXPECT_EQ(at("Area_p001_m000"), (engine::Vec2{767.5f, -256.5f}));
    EXPECT_EQ(at("Area_m001_p002"), (engine::Vec2{-768.5f, 1279.5f}));
    EXPECT_EQ(at("Area_p000_p000"), (engine::Vec2{255.5f, 255.5f}));
}

TEST(AreaMapTilesTest, EveryCellBetweenTheFirstAndTheLastSampleIsCovered) {
    const struct {
        const char* name;
        engine::Rect extent;
        std::vector<std::string> xParts;
    } cases[] = {
        // The grown minimum −1024 lies on a cell border: its samples step over m000.
        {"content at x = -384",
         {-384, 0, 384, 0},
         {"m002", "m001", "m000", "p000", "p001", "p002"}},
        {"content at x = 1200", {0, 0, 1200, 0}, {"m001", "m000", "p000", "p001", "p002", "p003"}},
        {"content at x = -1536",
         {-1536, 0, 1536, 0},
         {"m004", "m003", "m002", "m001", "m000", "p000", "p001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> xParts;
        for (const AreaMapTile& tile : AreaMapTiles(c.extent)) {
            // Skips the five characters of "Area_" and takes the x part: "Area_m001_p002" gives
            // "m001".
            const std::string part = tile.id.substr(5, 4);
            // Tiles of one column follow each other, so its rows fold into one entry. A column
            // that came up again later would add an entry and fail the comparison.
            if (xParts.empty() || xParts.back() != part) {
                xParts.push_back(part);
            }
        }
        EXPECT_EQ(xParts, c.xParts);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
