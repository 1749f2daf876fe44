#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/AreaMap/AreaMap.h"
#include "Scenes/Common/Dialog/Download/DownloadConfirmDialog.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/LoginBonus/LoginBonusPopupBase.h"
#include "Scenes/Setting/SettingSceneController.h"
#include "engine/storage/app_paths.h"
#include "tests/network/TitleAppFixture.h"
#include "tools/contentbuild/content_build.h"

namespace Zavel::TestSupport {

// The app against the local server on the project's own content, with the generated cue
// sheets, and a data folder of the test's own: the content this device downloads stays with
// it, not with the tests after it.
class ContentAppFixture : public TitleAppFixture {
protected:
    static constexpr engine::Vec2 kTitleScreen{320, 800};
    // The download confirmation's standard-set button.
    static constexpr engine::Vec2 kStandardSet{180, 388};

    // `fixtureFolder`: the server's fixtures, the project's when empty.
    explicit ContentAppFixture(const std::string& name,
                               const std::filesystem::path& fixtureFolder = {})
        : TitleAppFixture(OptionsWithTheContent(name, fixtureFolder)) {
        const std::filesystem::path data = Emptied(name + "_data");
        std::filesystem::create_directories(data);
        previousData = engine::AppPaths::DataDirectory();
        engine::AppPaths::SetDataDirectory(data);
        resetDownloads();
    }
    ~ContentAppFixture() override {
        engine::AppPaths::SetDataDirectory(previousData);
        resetDownloads();
    }

    // A returning player at the title with the standard content downloaded, before the tap that
    // goes home. `atTheTitle` runs once the title is up, before the download.
    void DownloadTheStandardSet(const std::function<void()>& atTheTitle = {}) {
        PlayerAt(Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::completed);
        ASSERT_NO_FATAL_FAILURE(BringTheStandardSetHome(atTheTitle));
    }
    // The same for a player made already.
    void BringTheStandardSetHome(const std::function<void()>& atTheTitle = {}) {
        BootToTheTitle();
        if (atTheTitle) {
            atTheTitle();
        }
        Tap(kTitleScreen);
        ASSERT_TRUE(Pump([] {
            return engine::SceneObject::FindFirstActive<
                       Scenes::Common::Dialog::Download::DownloadConfirmDialog>() != nullptr;
        }));
        Tap(kStandardSet);
        ASSERT_TRUE(Pump([] {
            return Zavel::Common::AssetBundle::AssetBundleDownloader::Instance()
                       .GetStandardDownloadFileCount() == 0;
        }));
        harness.StepFrames(30);
    }
    // A returning player's first arrival: the title brings the standard content and hands
    // over to the area map.
    void ArriveHomeWithTheStandardSet(const std::function<void()>& atTheTitle = {}) {
        DownloadTheStandardSet(atTheTitle);
        Tap(kTitleScreen);
        ASSERT_TRUE(PumpUntilSceneOpen(Scenes::SceneBuildIndex::AreaMap));
    }

    // Back home by the settings' way back: a new area-map answer.
    void ReturnHome() {
        auto* row =
            engine::SceneObject::FindFirstActive<Scenes::Common::Header::HeaderOutsideButton>();
        ASSERT_NE(row, nullptr);
        Tap(ScreenCentreOf(row->settingButton->Owner()));
        ASSERT_TRUE(PumpUntilSceneOpen(Scenes::SceneBuildIndex::Setting));
        auto* settings =
            engine::SceneObject::FindFirstActive<Scenes::Setting::SettingSceneController>();
        ASSERT_TRUE(settings && settings->footer);
        Tap(ScreenCentreOf(settings->footer->leftButton->Owner()));
        ASSERT_TRUE(PumpUntilSceneOpen(Scenes::SceneBuildIndex::AreaMap));
    }

    // The open dialogs of the area map's own arrival still to come (new maps' and play icons'),
    // each tapped at its OK, until the map takes touches.
    void TapThroughTheNewOpens() {
        ASSERT_TRUE(harness.StepUntil(
            [this] {
                if (DialogCount() > 0) {
                    Tap(kOk);
                }
                auto* map = engine::SceneObject::FindFirstActive<Scenes::AreaMap::AreaMap>();
                return map && !map->touchStopper->ActiveSelf();
            },
            6000));
    }

    // A returning player's first arrival, past the first map's dialog and the new play icon's,
    // until the map takes touches; the login bonuses come next.
    void ArriveHomePastTheNewOpens() {
        ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
        ASSERT_TRUE(StepAtPaceUntil(
            [] { return framework_test::NewestDialogBody() == "はじまりの森が開放されました！"; }));
        Tap(kOk);
        ASSERT_NO_FATAL_FAILURE(TapThroughTheNewOpens());
    }

    // The login bonuses of a player's first arrival, the beginner sheet and the normal one: each
    // stamps its day, a touch names the reward, OK closes the sheet. The first waits behind the
    // open dialogs of the arrival's own sequence still to come (a new play icon's), each tapped
    // at its OK.
    void TapThroughTheLoginBonuses(int sheets = 2) {
        using Scenes::Common::Dialog::ItemDialog;
        for (int sheet = 0; sheet < sheets; ++sheet) {
            // The sheet's pictures open on workers, in real time.
            ASSERT_TRUE(StepAtPaceUntil(
                [this, sheet] {
                    auto* popup = engine::SceneObject::FindFirstActive<
                        Scenes::LoginBonus::LoginBonusPopupBase>();
                    if (!popup && sheet == 0 && DialogCount() > 0) {
                        Tap(kOk);
                    }
                    return popup && popup->IsWaitingForTouch();
                },
                1200))
                << "sheet " << sheet + 1;
            Tap(engine::Vec2{320, 568});
            ASSERT_TRUE(StepAtPaceUntil(
                [] { return engine::SceneObject::FindFirstActive<ItemDialog>() != nullptr; }));
            Tap(ScreenCentreOf(
                engine::SceneObject::FindFirstActive<ItemDialog>()->okButton->Owner()));
        }
        ASSERT_TRUE(harness.StepUntil(
            [] {
                return engine::SceneObject::FindFirstActive<
                           Scenes::LoginBonus::LoginBonusPopupBase>() == nullptr;
            },
            60));
    }

    // A folder of the test's own, emptied: one per process, since ctest runs tests at once.
    static std::filesystem::path Emptied(const std::string& name) {
        const std::filesystem::path folder =
            std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        return folder;
    }

private:
    static localserver::ServerOptions OptionsWithTheContent(
        const std::string& name, const std::filesystem::path& fixtureFolder) {
        const std::filesystem::path root = Emptied(name);
        contentbuild::BuildOptions build;
        build.assetRoot =
            std::filesystem::path(ZAVEL_LOCALSERVER_FIXTURES).parent_path() / "assetbundle";
        build.extraRoots = {ZAVEL_DOWNLOAD_SHEETS_DIR};
        build.pictureRoot = std::filesystem::path(ZAVEL_LOCALSERVER_FIXTURES).parent_path() / "img";
        build.outputFolder = root / "content";
        contentbuild::BuildContent(build);
        localserver::ServerOptions options = ServerOnTestKeys();
        options.contentFolder = root / "content";
        if (!fixtureFolder.empty()) {
            options.fixtureFolder = fixtureFolder;
        }
        return options;
    }
    static void resetDownloads() {
        Zavel::Common::AssetBundle::implement::AssetBundleListManager::Reload();
        Zavel::Common::AssetBundle::AssetBundleDownloader::Instance().Reset();
    }

    std::filesystem::path previousData;
};

}  // namespace Zavel::TestSupport
