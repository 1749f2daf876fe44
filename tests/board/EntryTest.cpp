/*
 * Checks the flight of a boss block onto the board: it moves in a straight line, stops a set
 * distance before its destination and has its physics switched off on the way. The fixture adds
 * the entry component to a boss block and derives the stop distance from it. Entry starts a flight
 * and UpdateState advances it until the state returns to None.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Game/Blocks/BlockEntry.h"
#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

class Entry : public BlockFixture {
protected:
    Entry() {
        boss = Other(EBlockType::Boss, {0.0f, 0.0f});
        entry = boss->Owner().AddComponent<BlockEntry>();
        // Computed from the collider and the component's own rate, so the expectations follow if
        // either is retuned.
        stop = boss->Physics().ColliderHeight() * entry->EntryHeightRate();
    }

    engine::Vec3 Pos() const { return boss->Owner().GetTransform().LocalPosition(); }
    bool Simulated() const { return boss->Physics().Body()->Simulated(); }

    BlockObject* boss = nullptr;
    BlockEntry* entry = nullptr;
    float stop = 0.0f;
};

TEST_F(Entry, FliesStraightAndStopsShortOfItsDestinationAtAnySpeed) {
    ASSERT_GT(stop, 0.0f);
    struct Row {
        float dt;
        engine::Vec3 from;
        engine::Vec3 to;
    };
    const std::vector<Row> rows = {
        {kDt, {0.0f, 6.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {kDt, {-4.0f, -3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        // One step far longer than the stop zone: it stops at the stop point, not past it.
        {10.0f, {0.0f, 6.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {0.3f, {6.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
    };
    for (const auto& row : rows) {
        // The same component flies each row, so a finished entry must be able to start again.
        entry->Entry(row.from, row.to);
        EXPECT_EQ(entry->State(), BlockEntry::EState::Entry);
        EXPECT_FALSE(Simulated());
        const engine::Vec3 d = row.to - row.from;
        // A unit vector towards the destination; its product with the remaining way gives the
        // distance still to go. None of the rows has zero length, so the division holds.
        const engine::Vec3 dir = d * (1.0f / d.Length());
        int steps = 0;
        // The cap ends the loop if the flight never finishes; the position and physics checks
        // after it then fail instead of the test hanging.
        while (entry->State() == BlockEntry::EState::Entry && steps < 10000) {
            entry->UpdateState(row.dt);
            ++steps;
            // Never beyond the stop point along the line of approach.
            const engine::Vec3 left = row.to - Pos();
            EXPECT_GE(left.x * dir.x + left.y * dir.y, stop - 1e-4f);
        }
        const engine::Vec3 want = row.to - dir * stop;
        EXPECT_NEAR(Pos().x, want.x, 1e-4f) << row.dt;
        EXPECT_NEAR(Pos().y, want.y, 1e-4f) << row.dt;
        EXPECT_TRUE(Simulated());
    }
}

TEST_F(Entry, AnEntryAtOrNearItsDestinationEndsAtOnce) {
    // Start and destination are equal, so there is no direction to back off along and the block
    // stays exactly where it is.
    entry->Entry({2.0f, 3.0f, 0.0f}, {2.0f, 3.0f, 0.0f});
    EXPECT_EQ(entry->State(), BlockEntry::EState::None);
    EXPECT_TRUE(Simulated());
    EXPECT_EQ(Pos(), (engine::Vec3{2.0f, 3.0f, 0.0f}));

    // A start inside the stop zone is moved back out to the stop distance, from half of it to the
    // whole.
    entry->Entry({0.0f, stop * 0.5f, 0.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(entry->State(), BlockEntry::EState::None);
    EXPECT_NEAR(Pos().y, stop, 1e-5f);
}

TEST_F(Entry, StartsFromTheCurrentPositionWithNoTurn) {
    boss->Owner().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    boss->InitPos({0.0f, -5.0f});
    // With one argument the flight starts from the block's current position, and the earlier turn
    // of 45 degrees is reset.
    entry->Entry({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(boss->Owner().GetTransform().LocalEulerAngles().z, 0.0f, 1e-4f);
    entry->UpdateState(0.1f);
    // A tenth of a second covers one unit, from -5 to -4, which fixes the speed at 10 units a
    // second.
    EXPECT_NEAR(Pos().y, -4.0f, 1e-4f);
    EXPECT_NEAR(Pos().x, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
