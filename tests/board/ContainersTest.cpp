/*
 * Exercises the three containers the game scene uses: a growing object pool, an array of fixed
 * capacity and a list. The pool cases tie record counts to capacity warnings and check that
 * records keep their addresses. The array and list cases follow a sequence of edits, so each
 * expectation depends on the edits before it. The shuffles draw from the shared random generator,
 * hence the seeding before each one that must be repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/Game/Utility/ObjectArray.h"
#include "Scenes/Game/Utility/ObjectList.h"
#include "Scenes/Game/Utility/ObjectPoolVariable.h"
#include "engine/core/random.h"
#include "tests/support/log_capture.h"

namespace Zavel::Scenes::Game {
namespace {

using TestSupport::LogCapture;

// The pool's warning text ends with this type's name, so renaming the type means changing the text
// matched below.
struct Record : PoolObject {
    int value = 0;
};

int CapacityWarnings(const LogCapture& log) {
    const auto texts = log.Texts(engine::LogType::Warning);
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
        return t == "キャッシュプールリストのCapacity更新:Record";
    }));
}

TEST(ObjectPoolVariable, GrowsByOneAndWarnsWhenTheReservationFills) {
    // Read together, the rows show the limit going from 0 to 4 and from 5 to 10. With a
    // reservation of 5, eleven creations warn at the sixth and the eleventh; with 0, Init warns
    // first and the fifth creation warns again.
    struct Case {
        int reserve;
        int creates;
        int warnings;
    };
    // Init makes one record; Init(0) warns at once; a reservation of 5 warns at the sixth.
    const std::vector<Case> cases = {{0, 0, 1}, {0, 4, 1},  {0, 5, 2}, {5, 5, 0},
                                     {5, 6, 1}, {5, 10, 1}, {5, 11, 2}};
    for (const auto& c : cases) {
        LogCapture log;
        ObjectPoolVariable<Record> pool;
        pool.Init(c.reserve);
        for (int i = 0; i < c.creates; ++i) {
            pool.CreateObject();
        }
        // Init already makes one free record, which the first creation takes. The pool therefore
        // holds one object after no creations and still one after the first.
        EXPECT_EQ(pool.ObjectNum(), std::max(c.creates, 1)) << c.reserve << "/" << c.creates;
        EXPECT_EQ(pool.GetActiveCount(), c.creates);
        EXPECT_EQ(CapacityWarnings(log), c.warnings) << c.reserve << "/" << c.creates;
    }
}

TEST(ObjectPoolVariable, ReusesTheOldestFreeRecordAndKeepsAddresses) {
    LogCapture log;
    ObjectPoolVariable<Record> pool;
    pool.Init(4);
    Record* a = pool.CreateObject();
    Record* b = pool.CreateObject();
    Record* c = pool.CreateObject();
    pool.ReleaseObject(b);
    pool.ReleaseObject(b);  // twice changes nothing further
    EXPECT_EQ(pool.GetActiveCount(), 2);
    EXPECT_EQ(pool.CreateObject(), b);
    // Twenty more creations go well past the reservation of 4. The pool stores smart pointers, so
    // growing moves the pointers and not the records, and a and c stay valid.
    for (int i = 0; i < 20; ++i) {
        pool.CreateObject();
    }
    EXPECT_EQ(pool.Objects()[0].get(), a);
    EXPECT_EQ(pool.Objects()[2].get(), c);
    pool.Final();
    EXPECT_EQ(pool.ObjectNum(), 0);
}

TEST(ObjectArray, AddRemoveAndFailuresKeepTheUsedSlotsAtTheFront) {
    LogCapture log;
    int items[4] = {};
    ObjectArray<int*> array(3);
    EXPECT_EQ(array.LastObject(), nullptr);
    for (int i = 0; i < 3; ++i) {
        array.Add(&items[i]);
    }
    array.Add(&items[3]);  // full
    EXPECT_EQ(array.Count(), 3);
    // Removal closes the gap by shifting later entries forward and sets the freed last slot to
    // null.
    array.RemoveAt(0);
    EXPECT_EQ(array.Count(), 2);
    EXPECT_EQ(array.Item(0), &items[1]);
    EXPECT_EQ(array.Item(1), &items[2]);
    EXPECT_EQ(array.Item(2), nullptr);
    array.Add(&items[3]);
    EXPECT_EQ(array.LastObject(), &items[3]);
    // Removing an absent object is silent, while an index outside the slots warns. Together with
    // the failed Add this makes the three warnings expected below.
    array.Remove(&items[0]);  // absent
    array.RemoveAt(3);
    array.RemoveAt(-1);
    array.Remove(&items[2]);
    EXPECT_EQ(array.Count(), 2);
    EXPECT_EQ(array.Item(1), &items[3]);
    EXPECT_EQ(log.Texts(engine::LogType::Warning),
              (std::vector<std::string>{"Object Add Failed", "Object RemoveAt Failed",
                                        "Object RemoveAt Failed"}));
    // The list starts with an entry so that the check shows CopyTo replacing the contents instead
    // of appending.
    ObjectList<int*> copy;
    copy.Add(&items[0]);
    array.CopyTo(copy);
    EXPECT_EQ(copy.List(), (std::vector<int*>{&items[1], &items[3]}));
    array.Init();
    EXPECT_EQ(array.LastObject(), nullptr);
}

// Two of five slots are used. A shuffle over the whole capacity would move nulls to the front for
// some seeds, so twenty seeds are tried.
TEST(ObjectArray, ShuffleStaysInsideTheUsedSlots) {
    int items[2] = {};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::SeedShared(seed);
        ObjectArray<int*> array(5);
        array.Add(&items[0]);
        array.Add(&items[1]);
        array.Shuffle();
        EXPECT_NE(array.Item(0), nullptr) << seed;
        EXPECT_NE(array.Item(1), nullptr) << seed;
        EXPECT_NE(array.Item(0), array.Item(1)) << seed;
        for (int i = 2; i < 5; ++i) {
            EXPECT_EQ(array.Item(i), nullptr) << seed;
        }
    }
}

TEST(ObjectList, EditsAndTheSeededShuffle) {
    ObjectList<int> list;
    // An empty list answers with the default value and index -1 instead of failing, so for
    // integers a 0 from LastObject does not prove that an entry exists.
    EXPECT_EQ(list.LastObject(), 0);
    EXPECT_EQ(list.LastIndex(), -1);
    for (int v : {1, 2, 3, 2}) {
        list.Add(v);
    }
    list.Remove(2);  // the first one only
    list.Remove(9);
    list.Insert(0, 7);
    EXPECT_EQ(list.List(), (std::vector<int>{7, 1, 3, 2}));
    // Swapping the ends of {7, 1, 3, 2} gives {2, 1, 3, 7}; removing index 1 then leaves {2, 3,
    // 7}.
    list.Swap(0, 3);
    list.RemoveAt(1);
    EXPECT_EQ(list.List(), (std::vector<int>{2, 3, 7}));
    ObjectList<int> other;
    other.Add(5);
    list.CopyTo(other);
    EXPECT_EQ(other.List(), list.List());

    auto shuffled = [](std::uint64_t seed) {
        engine::Random::SeedShared(seed);
        ObjectList<int> l;
        for (int v = 0; v < 8; ++v) {
            l.Add(v);
        }
        l.Shuffle();
        return l.List();
    };
    const auto once = shuffled(42);
    EXPECT_EQ(shuffled(42), once);
    // Sorting the shuffled values shows that none was lost or doubled.
    auto sorted = once;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // One element draws nothing, so the game's sequence is untouched.
    engine::Random::SeedShared(3);
    // The first number after seeding is the reference; a shuffle of one element must leave this
    // same number as the next one.
    const auto next = engine::Random::Shared().NextUInt32();
    engine::Random::SeedShared(3);
    ObjectList<int> single;
    single.Add(1);
    single.Shuffle();
    EXPECT_EQ(engine::Random::Shared().NextUInt32(), next);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
