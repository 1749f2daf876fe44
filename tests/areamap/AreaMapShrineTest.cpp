// The second building's play icons in the app against the local server: the multiplayer door
// and the shrine open with it; a tap at the shrine's screen point asks for the gacha banners and
// opens the gacha selection popup over the map; a choice enters the gacha with the way home as
// its way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/Gacha/UI/GachaSelectionPopup.h"
#include "Scenes/SceneBase.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/rect_transform.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using Gacha::UI::GachaSelectionPopup;

// The play icon's placeholder plate, as the content draws it.
constexpr engine::Color kShrine{0.9f, 0.35f, 0.6f, 1};

// Takes the gacha's pack in place of the gacha scene itself.
class GachaRecorder : public SceneBase {
public:
    static inline std::shared_ptr<Gacha::GachaSceneDataPack> received;
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override {
        received = std::dynamic_pointer_cast<Gacha::GachaSceneDataPack>(dataPack);
    }
};

class AreaMapShrineTest : public AreaMapAppFixture {
protected:
    AreaMapShrineTest() : AreaMapAppFixture("area_map_shrine") {
        harness.GetRuntime().Scenes().Register(
            static_cast<int>(SceneBuildIndex::Gacha), "Gacha",
            [] { engine::SceneObject::Create("Gacha")->AddComponent<GachaRecorder>(); });
        GachaRecorder::received = nullptr;
    }

    static AreaMapPlayIcon* PlayIcon(const std::string& playIconId) {
        for (auto* icon : Scroll().field->GetComponentsInChildren<AreaMapPlayIcon>()) {
            if (icon->PlayIconData().playIconId == playIconId) {
                return icon;
            }
        }
        return nullptr;
    }
    static GachaSelectionPopup* Selection() {
        return engine::SceneObject::FindFirstActive<GachaSelectionPopup>();
    }
};

TEST_F(AreaMapShrineTest, TheShrinesTapOpensTheGachaSelectionWhoseChoiceComesBackHome) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    PlayerAt(Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::completed);
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 20000));
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_02", 20000));
    ASSERT_NO_FATAL_FAILURE(BringTheStandardSetHome());
    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    // Each new map and play icon tells of itself once, the multiplayer door among them.
    std::vector<std::string> told;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            if (DialogCount() > 0) {
                const std::string body = framework_test::NewestDialogBody();
                if (told.empty() || told.back() != body) {
                    told.push_back(body);
                }
                Tap(kOk);
            }
            auto* map = engine::SceneObject::FindFirstActive<AreaMap>();
            return map && !map->touchStopper->ActiveSelf();
        },
        6000));
    EXPECT_NE(std::find(told.begin(), told.end(), "マルチプレイが開放されました！"), told.end())
        << told.size() << " told";
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());
    AreaMapPlayIcon* multiplayer = PlayIcon("playicon_multistage");
    ASSERT_NE(multiplayer, nullptr) << "the content has its template";
    EXPECT_EQ(multiplayer->CurrentState(), AreaMapPlayIcon::State::normal);
    AreaMapPlayIcon* shrine = PlayIcon("playicon_jinja");
    ASSERT_NE(shrine, nullptr);
    engine::SceneObject* look = shrine->Owner().Find("NormalImage");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->ActiveSelf());
    EXPECT_EQ(Selection(), nullptr);
    // The view brought to the shrine, clear of the frame.
    Scroll().StartTask(
        Scroll().ScrollTo(engine::RectTransform::Of(shrine->Owner()).AnchoredPosition(), 0));
    harness.StepFrames(5);
    backend.SaveScreenshot(::testing::TempDir() + "area_map_shrine.png");
    Zavel::TestSupport::ExpectPixel(backend, ScreenCentreOf(*look), kShrine);

    Tap(ScreenCentreOf(*look));
    ASSERT_TRUE(Pump([] { return Selection() != nullptr; })) << "after the banner list";
    GachaSelectionPopup* popup = Selection();
    EXPECT_TRUE(popup->closeButton->Owner().ActiveSelf()) << "the map's popup can be closed";
    EXPECT_NE(engine::SceneObject::FindFirstActive<AreaMap>(), nullptr) << "over the map";

    Tap(ScreenCentreOf(popup->charaGachaButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Gacha));
    ASSERT_NE(GachaRecorder::received, nullptr);
    ASSERT_TRUE(GachaRecorder::received->LoadPreviousScene);
    // The gacha's way back is the way home: a new area map answer.
    GachaRecorder::received->LoadPreviousScene();
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    EXPECT_NE(engine::SceneObject::FindFirstActive<AreaMap>(), nullptr);
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
