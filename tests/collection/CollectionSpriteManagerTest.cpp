// The collection's picture cache: one load per picture however many ask during it, served
// oldest first; a failed load is kept empty; a clear during a load drops its waiters, and
// a later request loads again; clearing one kind keeps the others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scenes/Collection/Common/CollectionSpriteManager.h"

namespace Zavel::Scenes::Collection::Common {
namespace {

using SpritePtr = CollectionSpriteManager::SpritePtr;

// Loads that end when the test says so.
struct HeldLoads {
    // Both lists grow together, one entry per started load, so an index names the same load in
    // each.
    std::vector<std::string> started;
    std::vector<CollectionSpriteManager::Callback> pending;

    // The returned function keeps a pointer to this object, so it must stay in place and outlive
    // the manager. The tests declare it before the manager, which is then destroyed first.
    CollectionSpriteManager::Loader Loader() {
        return [this](TargetSprite, const std::string& id, CollectionSpriteManager::LoadChecker*,
                      CollectionSpriteManager::Callback callback) {
            // The id alone is noted. Kind and checker are ignored, so a test tells kinds apart by
            // the number of loads.
            started.push_back(id);
            pending.push_back(std::move(callback));
        };
    }
};

TEST(CollectionSpriteManagerTest, OneLoadServesEveryRequestInOrderAndAFailureStaysEmpty) {
    const struct {
        const char* why;
        bool isLoaded;
    } cases[] = {{"a picture", true}, {"a failed load", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new manager for each case, since the same id would otherwise be answered from the
        // cache of the case before.
        HeldLoads loads;
        CollectionSpriteManager manager(loads.Loader());
        std::vector<std::pair<int, SpritePtr>> served;
        // Three requests for the same kind and id while the load is held. The number stored with
        // each answer gives the order of serving.
        for (int i = 0; i < 3; ++i) {
            manager.RequestSprite(
                TargetSprite::CharaCard, "chara_card_001_01", nullptr,
                [&served, i](SpritePtr sprite) { served.emplace_back(i, sprite); });
        }
        ASSERT_EQ(loads.started.size(), 1u);
        EXPECT_TRUE(served.empty()) << "nothing before the load ends";
        // A null sprite is how a loader reports failure.
        const SpritePtr sprite = c.isLoaded ? std::make_shared<engine::Sprite>() : nullptr;
        // Ending the single load must answer all three waiters.
        loads.pending.front()(sprite);
        ASSERT_EQ(served.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(served[i].first, i);
            EXPECT_EQ(served[i].second, sprite);
        }
        // Starts false and turns true when the callback runs with the same result. No load is
        // ended in between, so it proves an answer inside the call, even where that result is
        // null.
        bool isServedAtOnce = false;
        manager.RequestSprite(TargetSprite::CharaCard, "chara_card_001_01", nullptr,
                              [&](SpritePtr again) { isServedAtOnce = again == sprite; });
        EXPECT_TRUE(isServedAtOnce);
        EXPECT_EQ(loads.started.size(), 1u) << "the cache answers, also for a failure";
        // Another kind of picture of the same id is a picture of its own.
        manager.RequestSprite(TargetSprite::CollectionCharaName, "chara_card_001_01", nullptr,
                              nullptr);
        // The kind is part of the cache's key. The request also shows that a null callback is
        // accepted.
        EXPECT_EQ(loads.started.size(), 2u);
    }
}

TEST(CollectionSpriteManagerTest, AClearDuringALoadDropsItsWaitersAndTheNextRequestLoadsAgain) {
    HeldLoads loads;
    CollectionSpriteManager manager(loads.Loader());
    int dropped = 0;
    manager.RequestSprite(TargetSprite::CharaCard, "a", nullptr, [&](SpritePtr) { ++dropped; });
    manager.ClearCache();
    // The load outlives the clear, and its late result must reach neither the waiter nor the
    // cache.
    loads.pending.front()(std::make_shared<engine::Sprite>());
    EXPECT_EQ(dropped, 0);

    // Stays null until the second load ends, so a stale sprite from the first would show as a
    // mismatch.
    SpritePtr later;
    manager.RequestSprite(TargetSprite::CharaCard, "a", nullptr,
                          [&](SpritePtr sprite) { later = sprite; });
    ASSERT_EQ(loads.started.size(), 2u) << "the ended load cached nothing";
    const auto fresh = std::make_shared<engine::Sprite>();
    // The last entry is the second load; the first entry has already ended above.
    loads.pending.back()(fresh);
    EXPECT_EQ(later, fresh);
}

TEST(CollectionSpriteManagerTest, AClearOfOneKindKeepsTheOthersAndTheirLoads) {
    HeldLoads loads;
    CollectionSpriteManager manager(loads.Loader());
    int cards = 0;
    int titles = 0;
    manager.RequestSprite(TargetSprite::SceneCard, "scene001", nullptr,
                          [&](SpritePtr) { ++cards; });
    manager.RequestSprite(TargetSprite::ChapterTitle, "chapter_001", nullptr,
                          [&](SpritePtr) { ++titles; });
    // A chapter's screen leaves: its scene cards go, the menu's titles stay.
    manager.ClearCache(TargetSprite::SceneCard);
    // Ends both loads, the cleared kind's too. The callbacks request nothing, which matters
    // because a new request would grow the list while it is walked.
    for (auto& pending : loads.pending) {
        pending(std::make_shared<engine::Sprite>());
    }
    EXPECT_EQ(cards, 0) << "dropped with its kind";
    EXPECT_EQ(titles, 1);
    // The title comes from the cache and the scene card does not: two loads before, one more now,
    // three in all.
    manager.RequestSprite(TargetSprite::ChapterTitle, "chapter_001", nullptr, nullptr);
    manager.RequestSprite(TargetSprite::SceneCard, "scene001", nullptr, nullptr);
    EXPECT_EQ(loads.started.size(), 3u) << "only the cleared kind loads again";
}

TEST(CollectionSpriteManagerTest, ANamePictureIdJoinsTheCollectionAndTheImage) {
    HeldLoads loads;
    CollectionSpriteManager manager(loads.Loader());
    // Preloading takes the same joined id as a request and starts the load without anybody waiting
    // for the picture.
    manager.PreloadCollectionCharaNameSprite(TargetSprite::CollectionCharaNameRoman,
                                             "collection_chara_001", "name_img_chara_001", nullptr);
    ASSERT_EQ(loads.started.size(), 1u);
    EXPECT_EQ(loads.started.front(), "collection_chara_001:name_img_chara_001");
    // A kind that is no name picture is refused by an exception, before a joined id could be
    // stored under it.
    EXPECT_THROW(manager.RequestCollectionCharaNameSprite(TargetSprite::CharaCard, "c", "i",
                                                          nullptr, nullptr),
                 std::invalid_argument);
}

}  // namespace
}  // namespace Zavel::Scenes::Collection::Common
