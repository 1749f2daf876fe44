/*
 * Checks the table of sorting layers: its order, its lookups by name and by id, and their answer
 * to unknown values. A layer's position is its index in the table and tells what lies in front,
 * while its id is a separate number. On a miss the Find lookups return null, whereas ById and
 * ByName throw.
 */
#include "engine/render/sorting_layers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/render_error.h"

namespace engine {
namespace {

TEST(SortingLayers, DeclaredOrderGivesPositions) {
    const char* kOrder[] = {
        "Background",      "MidgroundBack1",  "Midground",  "MidgroundFront1",  "Default",
        "ForegroundBack1", "ForegroundBack2", "Foreground", "ForegroundFront1", "ForegroundFront2",
        "Popup",           "PopupFront",      "Error",      "Loading",          "LoadingError",
        "TouchStopper"};
    auto all = SortingLayers::All();
    ASSERT_EQ(all.size(), std::size(kOrder));
    std::set<int> ids;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name, kOrder[i]);
        EXPECT_EQ(all[i].position, static_cast<int>(i));
        // Addresses are compared, so both lookups must return the table's own entry and not a
        // copy.
        EXPECT_EQ(&SortingLayers::ByName(kOrder[i]), &all[i]);
        EXPECT_EQ(&SortingLayers::ById(all[i].id), &all[i]);
        ids.insert(all[i].id);
    }
    EXPECT_EQ(ids.size(), all.size()) << "ids must be unique";
}

TEST(SortingLayers, FixedIdsAreWhereTheGameExpectsThem) {
    EXPECT_EQ(SortingLayers::ById(0).name, "Default");
    // Skill masks reach from Default to this layer, so it must lie in front of Default.
    const SortingLayer& maskFront = SortingLayers::ById(1170887237);
    EXPECT_GT(maskFront.position, SortingLayers::ByName("Default").position);
    EXPECT_EQ(SortingLayers::All().back().name, "TouchStopper");
}

TEST(SortingLayers, UnknownNamesAndIdsAreRefused) {
    EXPECT_EQ(SortingLayers::FindByName("default"), nullptr);  // names are case-sensitive
    EXPECT_EQ(SortingLayers::FindByName(""), nullptr);
    // 5 is a valid position but no layer's id, so a lookup that mixed the two up would fail here.
    EXPECT_EQ(SortingLayers::FindById(5), nullptr);
    EXPECT_THROW(SortingLayers::ById(-1), RenderError);
    EXPECT_THROW(SortingLayers::ByName("Overlay"), RenderError);
}

}  // namespace
}  // namespace engine
