// The home screen in the app against the local game and content servers, walked by taps: a
// returning player's title brings the content and hands over to the area map, which lays its
// tiles, opens the new map's icon and shows the header's outside row; the settings' way back is
// the one return home; a tap on the icon brings the map's content and enters the stage map.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/AreaMap/AreaMap.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloadDialog.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/Setting/SettingSceneController.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::AreaMap {
namespace {

namespace fs = std::filesystem;
using Zavel::Common::AssetBundle::AssetBundleDownloader;

// The general dialog's Yes.
constexpr engine::Vec2 kYes{450, 408};
constexpr engine::Color kIconPlate{0.95f, 0.9f, 0.75f, 1};
constexpr engine::Color kFrameMenuButton{0.2f, 0.36f, 0.55f, 1};
// The tiles' two placeholder greens: cells whose signed indices add up even are the light one.
constexpr engine::Color kLightTile{132 / 255.f, 196 / 255.f, 120 / 255.f, 1};
constexpr engine::Color kDarkTile{110 / 255.f, 176 / 255.f, 104 / 255.f, 1};

// The stage map's stand-in, keeping what it was entered with.
class StageMapScene : public SceneBase {
public:
    static inline std::shared_ptr<SceneDataPack> received;
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override { received = dataPack; }
};

class AreaMapArrivalTest : public Zavel::TestSupport::ContentAppFixture {
protected:
    AreaMapArrivalTest() : ContentAppFixture("area_map_arrival") {
        // The real home in place of its stand-in, as the app registers it.
        AreaMapScene::Register(harness.GetRuntime().Scenes());
        harness.GetRuntime().Scenes().Register(
            static_cast<int>(SceneBuildIndex::StageMap), "StageMap",
            [] { engine::SceneObject::Create("StageMap")->AddComponent<StageMapScene>(); });
        StageMapScene::received = nullptr;
    }

    // A returning player's first arrival: the title brings the standard content.
    void ArriveHome() { ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet()); }

    std::size_t Sent(const char* path) { return server.Log().EntriesFor(path).size(); }
    static Common::Header::HeaderOutsideButton* OutsideRow() {
        return engine::SceneObject::FindFirstActive<Common::Header::HeaderOutsideButton>();
    }
    // The first map's icon plate where the scroll view shows it now.
    static engine::Vec2 FirstMapIcon() {
        auto* icon = engine::SceneObject::FindFirstActive<AreaMapStageMapIcon>();
        EXPECT_NE(icon, nullptr);
        return icon ? ScreenCentreOf(*icon->Owner().Find("NormalImage")) : engine::Vec2{};
    }
    // Where the map's origin, the corner of four tiles, lies on the screen.
    static engine::Vec2 MapOrigin() {
        auto* scroll = engine::SceneObject::FindFirstActive<AreaMapScroll>();
        EXPECT_NE(scroll, nullptr);
        return scroll ? ScreenCentreOf(*scroll->field) : engine::Vec2{};
    }
};

TEST_F(AreaMapArrivalTest, TheTitleHandsOverHomeAndAnIconTapEntersItsStageMap) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    EXPECT_EQ(Sent("areaMap/info"), 1u);
    // The first map is new: its icon opens with its dialog while the map takes no touches.
    // Its half second of the pressed look runs on the frame clock.
    ASSERT_TRUE(harness.StepUntil(
        [] { return framework_test::NewestDialogBody() == "はじまりの森が開放されました！"; }, 600))
        << framework_test::NewestDialogBody()
        << "; icons: " << (engine::SceneObject::FindFirstActive<AreaMapStageMapIcon>() != nullptr);
    EXPECT_EQ(OutsideRow(), nullptr) << "the row waits for the end of the arrival";
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());
    ASSERT_TRUE(Pump([] { return OutsideRow() != nullptr; }))
        << "the row shows once its template is in and the arrival has played";
    harness.StepFrames(2);

    // The tiles meet at the map's origin: p000_p000 above and to the right is light, m000_p000
    // to its left and p000_m000 below it are dark. The icon stands on them.
    using Zavel::TestSupport::ExpectPixel;
    const engine::Vec2 origin = MapOrigin();
    ExpectPixel(backend, origin + engine::Vec2{80, 80}, kLightTile);
    ExpectPixel(backend, origin + engine::Vec2{-80, 80}, kDarkTile);
    ExpectPixel(backend, origin + engine::Vec2{80, -80}, kDarkTile);
    ExpectPixel(backend, origin + engine::Vec2{-80, -80}, kLightTile);
    ExpectPixel(backend, FirstMapIcon(), kIconPlate);

    Tap(ScreenCentreOf(OutsideRow()->settingButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Setting));
    auto* settings = engine::SceneObject::FindFirstActive<Setting::SettingSceneController>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->footer);
    Tap(ScreenCentreOf(settings->footer->leftButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap)) << "the way back loads the real home";
    EXPECT_EQ(Sent("areaMap/info"), 2u) << "home after its own answer";
    ASSERT_TRUE(Pump([] { return OutsideRow() != nullptr; })) << "nothing new: no dialog";
    auto* icon = engine::SceneObject::FindFirstActive<AreaMapStageMapIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->CurrentState(), AreaMapStageMapIcon::State::normal);

    // A drag that starts on the icon is the map's: no download is asked.
    const engine::Vec2 at = FirstMapIcon();
    harness.TouchDown(0, at);
    harness.StepFrames(2);
    for (int step = 1; step <= 8; ++step) {
        harness.TouchMove(0, {at.x + 8.0f * static_cast<float>(step), at.y});
        harness.StepFrames(1);
    }
    harness.TouchUp(0, {at.x + 64, at.y});
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(DialogCount(), 0u) << "a release after a drag asks nothing";
    EXPECT_EQ(icon->CurrentState(), AreaMapStageMapIcon::State::normal);

    // A tap on the icon, where the map has sprung back to, asks for the map's own content,
    // brings it and enters the map.
    harness.StepFrames(30);
    Tap(FirstMapIcon());
    ASSERT_TRUE(
        Pump([] { return framework_test::NewestDialogBody().find("MB") != std::string::npos; }));
    EXPECT_EQ(Sent("stageMap/info"), 0u) << "nothing asked before the content is here";
    Tap(kYes);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    EXPECT_EQ(Sent("stageMap/info"), 1u);
    const auto pack =
        std::dynamic_pointer_cast<StageMap::StageMapDataPack>(StageMapScene::received);
    ASSERT_NE(pack, nullptr) << "the stage map gets its own pack";
    EXPECT_EQ(pack->StageMapResponse.stageMapId, "stagemap_001");
    EXPECT_FALSE(pack->DeckEditFinishData.has_value());
    EXPECT_EQ(AssetBundleDownloader::Instance().GetDownloadFileCount(
                  {"ids/stagemap/stagemap/stagemap_001"}),
              0)
        << "the map's content is on the device";
    EXPECT_TRUE(harness.StepUntil([] { return DialogCount() == 0; }, 60))
        << "no dialog outlives the way in: " << framework_test::NewestDialogBody();
}

TEST_F(AreaMapArrivalTest, TheFramesMenuButtonOpensTheFooterMenu) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    auto* frame = engine::SceneObject::FindFirstActive<AreaMapFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->curStageButton->Owner().ActiveInHierarchy()) << "hidden until the arrival";
    ASSERT_TRUE(harness.StepUntil(
        [] { return framework_test::NewestDialogBody() == "はじまりの森が開放されました！"; },
        600));
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());
    ASSERT_TRUE(Pump([] { return OutsideRow() != nullptr; }));
    harness.StepFrames(2);
    EXPECT_TRUE(frame->curStageButton->Owner().ActiveInHierarchy()) << "shown after the arrival";
    EXPECT_FALSE(frame->menuBadgeIcon->ActiveInHierarchy()) << "no badge counts";
    const engine::Vec2 menuAt = ScreenCentreOf(frame->menuButton->Owner());
    using Zavel::TestSupport::ExpectPixel;
    ExpectPixel(backend, menuAt, kFrameMenuButton);
    Tap(menuAt);
    ASSERT_TRUE(Pump([] {
        return engine::SceneObject::FindFirstActive<Common::Footer::FooterMenu>() != nullptr;
    }));
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
