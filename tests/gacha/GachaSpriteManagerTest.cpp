// The gacha screens' picture cache, with loads held until the test hands them over.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Scenes/Gacha/GachaScene.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "engine/core/scene_object.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"

namespace Zavel::Scenes::Gacha::SpriteCache {
namespace {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;

// GachaSpriteManager is one shared instance, so the fixture destroys it before and after each test
// to keep cached pictures and open requests from crossing between tests.
struct GachaSpriteManagerTest : chrome_test::ChromeFixture {
    // Member initialisers run before this body, so the recording loads are already installed when
    // the manager is destroyed here.
    GachaSpriteManagerTest() { GachaSpriteManager::Destroy(); }
    ~GachaSpriteManagerTest() override {
        // The manager goes first, while the recorder that its loads run through is still
        // installed.
        GachaSpriteManager::Destroy();
        chrome_test::RecordingLoads::Uninstall();
    }
    // An action that notes which request it answers and with which picture.
    GachaSpriteManager::SpriteRequestAction Note(int request) {
        // The action captures the fixture by pointer, so it must not be called once the fixture is
        // gone. The request number is copied, which lets the calling loop change its own counter.
        return [this, request](const SpritePtr& sprite) {
            // A null sprite is written as "none", so a failed load still leaves an entry and can
            // be told from a request that got no answer.
            answers.push_back({request, sprite ? sprite->name : "none"});
        };
    }
    static GachaSpriteManager& Sprites() { return GachaSpriteManager::Instance(); }

    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    // Entries stand in the order the answers arrived, so comparisons check order as well as
    // content.
    std::vector<std::pair<int, std::string>> answers;
};

TEST_F(GachaSpriteManagerTest, RequestsDuringALoadShareItAndLaterOnesComeFromMemory) {
    const std::string path = CharaCardIdLoader::GetCardMediumName("cc_1");
    for (int request = 1; request <= 3; ++request) {
        Sprites().RequestSprite(TargetSprite::CharaCardM, "cc_1", nullptr, Note(request));
    }
    // The list holds the path once although three requests were made, since the second and third
    // joined the load already pending.
    EXPECT_EQ(loads->PendingPaths(), std::vector<std::string>{path}) << "one load for three";
    EXPECT_EQ(Sprites().GetSprite(TargetSprite::CharaCardM, "cc_1"), nullptr) << "still loading";
    EXPECT_TRUE(answers.empty());
    loads->ReleaseAll();
    // All three waiting requests are answered by one release, in the order they were made, with a
    // sprite named after its load path.
    EXPECT_EQ(answers, (std::vector<std::pair<int, std::string>>{{1, path}, {2, path}, {3, path}}));

    // Nothing is released between this request and the check, so answer 4 can come only from
    // inside the call itself.
    Sprites().RequestSprite(TargetSprite::CharaCardM, "cc_1", nullptr, Note(4));
    EXPECT_EQ(answers.back(), (std::pair<int, std::string>{4, path})) << "within the call";
    EXPECT_TRUE(loads->PendingPaths().empty());
    // The same id of another kind is another picture.
    Sprites().RequestSprite(TargetSprite::CharaBlock, "cc_1", nullptr, Note(5));
    // This load stays pending on purpose of nothing else: the next release delivers it together
    // with the one for cc_2.
    EXPECT_EQ(loads->PendingPaths().size(), 1u);

    // A picture that fails is answered with none, now and later, without loading again.
    loads->missing.insert(CharaCardIdLoader::GetCardMediumName("cc_2"));
    Sprites().RequestSprite(TargetSprite::CharaCardM, "cc_2", nullptr, Note(6));
    loads->ReleaseAll();
    // Request 7 finds the failure remembered: it gets "none" at once, and no new path becomes
    // pending.
    Sprites().RequestSprite(TargetSprite::CharaCardM, "cc_2", nullptr, Note(7));
    EXPECT_EQ(answers.back(), (std::pair<int, std::string>{7, "none"}));
    EXPECT_TRUE(loads->PendingPaths().empty());
}

TEST_F(GachaSpriteManagerTest, FramesGoByRankOrGradeAndOnlyForTheirKinds) {
    Sprites().RequestSceneCardFrameSprite(TargetSprite::SceneCardFrameL, 3, nullptr, Note(1));
    EXPECT_EQ(loads->PendingPaths(),
              std::vector<std::string>{SceneCardFrameLoader::GetFrameSpriteName(
                  SceneCardFrameLoader::FrameType::MaxSize, 3)});
    loads->ReleaseAll();
    // A scene card frame is cached under its rank written as text, so rank 3 is looked up as "3".
    EXPECT_NE(Sprites().GetSprite(TargetSprite::SceneCardFrameL, "3"), nullptr);
    // Each frame method accepts its own kinds of target and throws std::logic_error for the
    // other's: the scene card method refuses CharaCardFrame, and the character card method refuses
    // SceneCardFrameS.
    EXPECT_THROW(
        Sprites().RequestSceneCardFrameSprite(TargetSprite::CharaCardFrame, 3, nullptr, Note(2)),
        std::logic_error);
    EXPECT_THROW(Sprites().RequestCharaCardFrameSprite(
                     TargetSprite::SceneCardFrameS,
                     GachaSpriteManager::CharaCardFrameGrade::rank_high, nullptr, Note(3)),
                 std::logic_error);
    Sprites().RequestCharaCardFrameSprite(TargetSprite::CharaCardFrame,
                                          GachaSpriteManager::CharaCardFrameGrade::rank_high,
                                          nullptr, Note(4));
    loads->ReleaseAll();
    // A character card frame is cached under the name of its grade, here "rank_high".
    EXPECT_NE(Sprites().GetSprite(TargetSprite::CharaCardFrame, "rank_high"), nullptr);
}

TEST_F(GachaSpriteManagerTest, APreloadIsNoRequestAndLeavingTheSceneEmptiesTheCache) {
    Sprites().PreloadSprite(TargetSprite::SceneCard, "sc_1", nullptr);
    Sprites().RequestSprite(TargetSprite::SceneCard, "sc_1", nullptr, Note(1));
    // Two loads for one picture are expected here: unlike a second request, a request does not
    // join a preload. The release then gives one answer, because the preload has no action to
    // call.
    EXPECT_EQ(loads->PendingPaths().size(), 2u) << "a request during a preload loads again";
    loads->ReleaseAll();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_NE(Sprites().GetSprite(TargetSprite::SceneCard, "sc_1"), nullptr);

    // A load under way when the scene goes still answers the request that waited for it.
    Sprites().RequestSprite(TargetSprite::Coin, "coin_free", nullptr, Note(2));
    engine::Ref<engine::SceneObject> scene(engine::SceneObject::Create("GachaScene"));
    scene->AddComponent<GachaScene>();
    engine::SceneObject::Destroy(scene.Get());
    // Destroying the scene takes effect during a frame step; the assertion after it stops the test
    // if the scene is still alive, as the later checks would mean nothing.
    h.StepFrames(1);
    ASSERT_FALSE(scene);
    // The coin's load finishes after the cache was emptied. Its waiting action is still called,
    // but the picture must not turn up in the new cache.
    loads->ReleaseAll();
    EXPECT_EQ(answers.back().first, 2);
    EXPECT_EQ(Sprites().GetSprite(TargetSprite::SceneCard, "sc_1"), nullptr) << "empty again";
    EXPECT_EQ(Sprites().GetSprite(TargetSprite::Coin, "coin_free"), nullptr)
        << "the late load went into the dropped cache";
    Sprites().RequestSprite(TargetSprite::SceneCard, "sc_1", nullptr, Note(3));
    EXPECT_EQ(loads->PendingPaths().size(), 1u) << "loaded again on the next visit";
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha::SpriteCache
