// The end of the first-run story on the home screen, in the app against the local server and
// walked by taps at screen points: a player who has downloaded the content but not finished the
// introduction arrives from the title, sees the first building and map open, then the two cuts
// over the backdrop with the header and the frame out of view, each ended by a tap, then the new
// play icon; the introduction is then saved completed once, and the next arrival shows no cut
// and saves nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/User/UserManager.h"
#include "Scenes/Common/Introduction/Popup/IntroductionPopup.h"
#include "Scenes/Common/Popup/OpeningMoviePopup.h"
#include "Scenes/Introduction/IntroductionBackground.h"
#include "Scenes/Introduction/IntroductionScene.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using Common::Introduction::Popup::IntroductionPopup;
using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;

// A point of the first cut's map picture beside its building, that picture's colour
// (content/introduction/cuts.json), and a point of the backdrop's white veil outside the cut.
constexpr engine::Vec2 kFirstCutMap{120, 568};
constexpr engine::Vec2 kBackdrop{320, 20};
constexpr engine::Color kFirstCutMapColour{0.45f, 0.7f, 0.5f, 1};
constexpr engine::Vec2 kAnywhere{320, 568};

class AreaMapIntroductionCutsTest : public AreaMapAppFixture {
protected:
    AreaMapIntroductionCutsTest() : AreaMapAppFixture("area_map_introduction_cuts") {
        Introduction::IntroductionScene::Register(harness.GetRuntime().Scenes());
    }

    static IntroductionPopup* Cut() {
        return engine::SceneObject::FindFirstActive<IntroductionPopup>();
    }
    // The cut on screen once every part of it is in.
    bool UntilCutPlayed(const std::string& name) {
        return harness.StepUntil(
            [&] {
                auto* cut = Cut();
                return cut && cut->IsAllAnimationFinished() &&
                       cut->Owner().Name().find(name) != std::string::npos;
            },
            900);
    }
    static bool BackdropShown() {
        return engine::SceneObject::FindFirstActive<Introduction::IntroductionBackground>() !=
               nullptr;
    }
    std::size_t Saves() { return server.Log().EntriesFor("introduction/save").size(); }
    static AreaMap& Map() {
        auto* map = engine::SceneObject::FindFirstActive<AreaMap>();
        EXPECT_NE(map, nullptr);
        return *map;
    }
};

TEST_F(AreaMapIntroductionCutsTest, TheFirstArrivalEndsTheIntroductionWithTwoCutsAndSavesItOnce) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    PlayerAt(IntroductionProgress::download_finished);
    ASSERT_NO_FATAL_FAILURE(BringTheStandardSetHome());
    const std::size_t savesBefore = Saves();
    // The title resumes the introduction at its opening movie, whose tap hands over home.
    Tap(kTitleScreen);
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(harness, [] {
        auto* movie = engine::SceneObject::FindFirstActive<Common::Popup::OpeningMoviePopup>();
        return movie && movie->movieController->Player().State() == engine::MovieState::Playing;
    }));
    Tap(kAnywhere);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));

    // The building and the map open first, with the header out of view and no backdrop yet.
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 900)) << "the map's icon";
    EXPECT_FALSE(Map().layerHeader->ActiveSelf());
    EXPECT_FALSE(BackdropShown());
    EXPECT_EQ(Cut(), nullptr);
    Tap(kOk);

    // The first cut over the backdrop, drawn over everything; a tap once it has played ends it.
    ASSERT_TRUE(harness.StepUntil([] { return Cut() != nullptr; }, 300));
    EXPECT_TRUE(BackdropShown());
    ASSERT_TRUE(UntilCutPlayed("Introduction5"));
    Zavel::TestSupport::ExpectPixel(backend, kFirstCutMap, kFirstCutMapColour);
    Zavel::TestSupport::ExpectPixel(backend, kBackdrop, engine::Color::White());
    EXPECT_TRUE(Map().touchStopper->ActiveSelf());
    EXPECT_EQ(Saves(), savesBefore) << "nothing saved while the cuts play";
    Tap(kAnywhere);

    // The second cut comes only after that tap; its tap ends the backdrop too.
    ASSERT_TRUE(UntilCutPlayed("Introduction6"));
    EXPECT_TRUE(BackdropShown());
    EXPECT_FALSE(Map().layerHeader->ActiveSelf());
    Tap(kAnywhere);
    ASSERT_TRUE(harness.StepUntil([] { return Cut() == nullptr; }, 120));
    EXPECT_FALSE(BackdropShown());

    // Then the new play icon, still without the header; after it the header comes back, the
    // introduction is saved completed once, and the map opens.
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 300));
    EXPECT_EQ(framework_test::NewestDialogBody(), "キャラクターステージが開放されました！");
    EXPECT_FALSE(Map().layerHeader->ActiveSelf());
    EXPECT_EQ(Saves(), savesBefore);
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());
    EXPECT_TRUE(Map().layerHeader->ActiveSelf());
    EXPECT_EQ(Saves(), savesBefore + 1);
    EXPECT_EQ(localserver::TextAt(*server.Log().EntriesFor("introduction/save").back().body,
                                  "saveProgress"),
              "completed");
    EXPECT_EQ(
        Zavel::Common::User::UserManager::Instance().UserData()->CurrentIntroductionProgress(),
        IntroductionProgress::completed);

    // The next arrival has nothing to open, no cut and no save.
    ASSERT_NO_FATAL_FAILURE(ReturnHome());
    ASSERT_TRUE(harness.StepUntil([] { return !Map().touchStopper->ActiveSelf(); }, 600));
    harness.StepFrames(30);
    EXPECT_EQ(Cut(), nullptr);
    EXPECT_FALSE(BackdropShown());
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_EQ(Saves(), savesBefore + 1);
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
