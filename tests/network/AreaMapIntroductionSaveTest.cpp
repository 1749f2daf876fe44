// The end of the introduction on the area map: a player still below completed saves it at the
// end of the arrival, once; a save that fails still opens the map, and the next arrival saves
// again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/User/UserManager.h"
#include "Scenes/AreaMap/AreaMap.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "engine/storage/app_paths.h"
#include "tests/network/TitleAppFixture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;

// Drives arrivals on the area map against the local server and judges them by two things: how many
// "introduction/save" requests the server has logged, and the progress the user data holds
// afterwards. The constructor registers the map scene and points storage at an emptied folder
// before a test boots the title. Counts are compared with a baseline taken after the boot, so the
// order of arrivals matters: each one builds on the progress the previous one left.
class AreaMapIntroductionSaveTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    AreaMapIntroductionSaveTest() {
        AreaMapScene::Register(harness.GetRuntime().Scenes());
        // A device of its own without content: no map icons open on the way.
        const std::filesystem::path data =
            std::filesystem::path(::testing::TempDir()) / "area_map_introduction_save";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::AppPaths::SetDataDirectory(data);
        // Comes after the directory change, so that list state held from an earlier folder is not
        // carried into this one.
        Zavel::Common::AssetBundle::implement::AssetBundleListManager::Reload();
        Zavel::Common::AssetBundle::AssetBundleDownloader::Instance().Reset();
    }

    // Home by the one way home; true once the map takes touches.
    bool ArriveHome() {
        ReturnToAreaMap();
        if (!PumpUntilSceneOpen(SceneBuildIndex::AreaMap)) {
            return false;
        }
        // An open scene is not enough: the map may not exist yet or may still block touches, so
        // both pointers are checked on each poll.
        return Pump([] {
            auto* map = engine::SceneObject::FindFirstActive<AreaMap>();
            return map && map->touchStopper && !map->touchStopper->ActiveSelf();
        });
    }
    // Counts requests received, so a save answered with an error counts as well.
    std::size_t Saves() { return server.Log().EntriesFor("introduction/save").size(); }
    static IntroductionProgress Progress() {
        return Zavel::Common::User::UserManager::Instance()
            .UserData()
            ->CurrentIntroductionProgress();
    }
};

TEST_F(AreaMapIntroductionSaveTest, AFailedSaveStillOpensTheMapAndTheNextArrivalSavesAgain) {
    PlayerAt(IntroductionProgress::download_finished);
    BootToTheTitle();
    const std::size_t before = Saves();
    const struct {
        const char* name;
        const char* fault;
        bool tapOk;
    } failures[] = {
        {"shown message", "introduction/save*1=error:SHOW_MESSAGE:S1003:down", true},
        {"no process", "introduction/save*1=error:NONE:S1003:down", false},
    };
    // Expected total so far: with a baseline of 0 it is 1 after the first failure and 2 after the
    // second.
    std::size_t sent = before;
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        SetFault(failure.fault);
        // ArriveHome is not used here because the dialog has to be tapped away between the save
        // and the map opening.
        ReturnToAreaMap();
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
        ASSERT_TRUE(Pump([&] { return Saves() == sent + 1; }))
            << "progress " << static_cast<int>(Progress()) << ", dialogs " << DialogCount();
        if (failure.tapOk) {
            ASSERT_TRUE(Pump([] { return DialogCount() > 0; }));
            Tap(kOk);
        }
        ASSERT_TRUE(Pump([] {
            auto* map = engine::SceneObject::FindFirstActive<AreaMap>();
            return map && map->touchStopper && !map->touchStopper->ActiveSelf();
        })) << "the map opens";
        ++sent;
        // Progress must not advance on a failed save, since that is what makes the next arrival
        // send another.
        EXPECT_EQ(Progress(), IntroductionProgress::download_finished);
    }
    ASSERT_TRUE(ArriveHome());
    // No fault is set for this arrival, so the save goes through; with a baseline of 0 this is the
    // third request.
    EXPECT_EQ(Saves(), sent + 1) << "saved again, and answered";
    EXPECT_EQ(Progress(), IntroductionProgress::completed);
    const auto entries = server.Log().EntriesFor("introduction/save");
    ASSERT_TRUE(entries.back().body.has_value());
    EXPECT_EQ(localserver::TextAt(*entries.back().body, "saveProgress"), "completed");

    ASSERT_TRUE(ArriveHome());
    EXPECT_EQ(Saves(), sent + 1) << "a finished introduction saves nothing";
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
