/*
 * Selects blocks through the board and checks what the chain line makes of it: how many points and
 * segments are out, where they lie, and which material and sorting order they carry. The fixture
 * hangs a line manager on the board, then lays two rows and starts; the tests work on row 0, where
 * the blocks share one character and can be chained. Points and segments come from two separate
 * pools, so counts, colours and warnings are checked per pool. Some tests also call the line
 * manager directly to reach states that selecting blocks would not give.
 */
#include <gtest/gtest.h>

#include "Scenes/Game/Blocks/BlockTemplates.h"
#include "Scenes/Game/Blocks/Line/BlockLineManager.h"
#include "Scenes/Game/Blocks/Line/BlockLineObjects.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

constexpr engine::Color kChainEnable{0.2f, 0.9f, 1, 1};
constexpr engine::Color kChainDisable{0.5f, 0.5f, 0.5f, 1};

// The board of the tiny tuning with its chain line: a row of character 0 blocks.
class ChainLineTest : public BoardFixture {
protected:
    ChainLineTest() {
        auto* holder = engine::SceneObject::Create("line");
        line = holder->AddComponent<BlockLineManager>();
        line->SetTemplates(BlockTemplates::MakeLinePointTemplate(nullptr),
                           BlockTemplates::MakeLineSegmentTemplate(nullptr));
        line->SetColors(kChainEnable, kChainDisable);
        // Room for 4 is chosen to be outgrown by one pool: five selected blocks need 5 points but
        // just 4 segments.
        line->Init(4);
        board->SetLineManager(line);
        Lay({"00000", "11111"});
        Start();
    }
    // This body runs before the base fixture is torn down, so the board no longer points at the
    // line manager during the rest of the teardown.
    ~ChainLineTest() override { board->SetLineManager(nullptr); }

    // Selects what the board's check returns, block and chain flag, rather than the block asked
    // for. Selecting the block before the newest one steps the chain back: after columns 0, 1, 2,
    // a Select(1) leaves two points.
    void Select(int column) {
        BlockObject* block = At(column, 0);
        const auto result = board->CheckSelectBlock(ESelecter::Player, block);
        board->SelectBlock(ESelecter::Player, result.Block, result.Chain, true);
    }
    int Points() const { return line->Points().Count(); }
    int Segments() const { return line->Lines().Count(); }
    engine::Vec3 PointAt(int index) const {
        return line->Points().GetObject(index)->Owner().GetTransform().LocalPosition();
    }
    // End 0 lies on the earlier block of the pair and end 1 on the later one. The cast holds
    // because the segment pool is built from the line segment template.
    engine::Vec3 SegmentEnd(int index, std::size_t end) const {
        auto* segment = static_cast<BlockLineObjectLine*>(line->Lines().GetObject(index));
        return segment->GetRenderer().GetPosition(end);
    }

    BlockLineManager* line = nullptr;
};

TEST_F(ChainLineTest, PointsAndSegmentsFollowTheSelection) {
    struct Case {
        const char* step;
        std::function<void()> act;
        int points, segments;
    };
    // The steps build on each other on one board, so their order matters: "back" needs the three
    // blocks before it, and the fourth step begins with Select(2) because "back" dropped that
    // block.
    const Case cases[] = {
        {"first", [&] { Select(0); }, 1, 0},
        {"second", [&] { Select(1); }, 2, 1},
        {"third", [&] { Select(2); }, 3, 2},
        {"back", [&] { Select(1); }, 2, 1},
        {"fourth and fifth, past the pool's start", [&] { Select(2), Select(3), Select(4); }, 5, 4},
        {"clear", [&] { board->ClearSelectList(ESelecter::Player); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.act();
        EXPECT_EQ(Points(), c.points);
        EXPECT_EQ(Segments(), c.segments);
        // The list and its pool are counted apart. An object taken off the list but left active in
        // the pool would pass the two checks above and fail here.
        EXPECT_EQ(line->Points().Pool().GetActiveCount(), c.points);
        EXPECT_EQ(line->Lines().Pool().GetActiveCount(), c.segments);
    }
    // Growing past the room reserved warns once per pool that grew.
    std::vector<std::string> grew;
    for (const auto& log : harness.LogsOfType(engine::LogType::Warning)) {
        grew.push_back(log.condition);
    }
    // The point pool alone is named: the fifth point went past 4, while the segments stopped at
    // exactly 4.
    EXPECT_EQ(grew,
              (std::vector<std::string>{"キャッシュプールリストのCapacity更新:BlockPointPool"}));
    // A step back from a single point takes the point and finds no segment.
    line->AddPoint(*At(0, 0), 0);
    line->SubPoint();
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Segments(), 0);
    // Five is the most points that were out at once; the AddPoint above took a released one back
    // instead of making a sixth.
    EXPECT_EQ(line->Points().Pool().Objects().size(), 5u);  // released objects wait for reuse
}

TEST_F(ChainLineTest, TheLineMovesWithTheBlocksAndRebuildsInListOrder) {
    Select(0), Select(1), Select(2);
    // Block 1 ends segment 0 and starts segment 1, so moving it must shift one point and two
    // segment ends after a single step.
    At(1, 0)->Owner().GetTransform().SetLocalPosition({1, 0.5f, 0});
    Step();
    EXPECT_EQ(PointAt(1), (engine::Vec3{1, 0.5f, 0}));
    EXPECT_EQ(SegmentEnd(0, 1), (engine::Vec3{1, 0.5f, 0}));
    EXPECT_EQ(SegmentEnd(1, 0), (engine::Vec3{1, 0.5f, 0}));

    // After a clear, moving blocks changes nothing until points come again.
    line->Clear();
    // Just the line was cleared, so UpdateLines is handed a selection for which it has no points;
    // it must neither fail nor create them.
    line->UpdateLines(Player());
    EXPECT_EQ(Points(), 0);

    // The middle block leaves: the rest is joined in order.
    BlockList rest;
    rest.Add(At(0, 0));
    rest.Add(At(2, 0));
    // Reset rebuilds from the list it is given, not from neighbourhood on the board: blocks at x 0
    // and 2 get one segment across the gap at x 1.
    line->Reset(rest);
    ASSERT_EQ(Points(), 2);
    ASSERT_EQ(Segments(), 1);
    EXPECT_EQ(SegmentEnd(0, 0), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(SegmentEnd(0, 1), (engine::Vec3{2, 0, 0}));
}

TEST_F(ChainLineTest, OneMaterialPerPoolRecoloursEveryObjectLaterOnesToo) {
    // Nothing made yet: the first objects take the colour (the touch colours its line on its
    // first block, before there is a segment).
    line->SetColor(false);
    Select(0), Select(1);
    // Reads the colour through the object's own material, so it shows what that object is drawn
    // with and not what the manager was last told.
    auto colour = [&](const BlockLineObjectPool& pool, int i) {
        return pool.GetObject(i)->GetMaterial()->GetColor("_Color");
    };
    EXPECT_EQ(colour(line->Points(), 0), kChainDisable);
    EXPECT_EQ(colour(line->Lines(), 0), kChainDisable);
    board->SetReserveCancel(true);
    // Point 2 and segment 1 first come out while the cancel is reserved, so they must start in the
    // disabled colour.
    Select(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(colour(line->Points(), i), kChainDisable) << i;
    }
    EXPECT_EQ(colour(line->Lines(), 1), kChainDisable);
    board->SetReserveCancel(false);
    EXPECT_EQ(colour(line->Points(), 2), kChainEnable);
    EXPECT_EQ(colour(line->Lines(), 0), kChainEnable);
    // Sharing one material is what lets a single colour change reach objects already out and those
    // taken later; the two pools differ, so both must be set.
    EXPECT_EQ(line->Points().GetObject(0)->GetMaterial(),
              line->Points().GetObject(2)->GetMaterial());
    EXPECT_NE(line->Points().GetObject(0)->GetMaterial(),
              line->Lines().GetObject(0)->GetMaterial());
}

TEST_F(ChainLineTest, ASkillBaseLiftsObjectsAddedFromThenOn) {
    Select(0), Select(1);
    line->SetSkillBaseSortingOrder(static_cast<GameSortingOrder>(610));
    Select(2);
    struct Case {
        const BlockLineObjectPool& pool;
        int index, order;
    };
    // Point 1 and segment 0 were out before the base changed and keep 209 and 208. Point 2 and
    // segment 1 came after it and get 610 + 15 and 610 + 14, so a point stays one above its
    // segment either way.
    for (const Case& c : {Case{line->Points(), 1, 209}, Case{line->Lines(), 0, 208},
                          Case{line->Points(), 2, 625}, Case{line->Lines(), 1, 624}}) {
        EXPECT_EQ(c.pool.GetObject(c.index)->SortingOrder(), c.order) << c.index;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
