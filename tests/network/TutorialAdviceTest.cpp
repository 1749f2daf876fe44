// Tutorial advice: the user record's bit sets decide whether an advice is due; a due one comes
// from the server and shows in a paged popup, answered by taps.
#include <gtest/gtest.h>

// The play's headers come first: below them `Common` must still name Zavel::Common.
#include "Scenes/Game/GameManagerSingle.h"
#include "tests/game/GameSceneFixture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceItemFileNameManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Common/Tutorial/TutorialAdviceBitFlagsList.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"
#include "Scenes/Common/Tutorial/UITutorialContents.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/storage/files.h"
#include "tests/network/TitleAppFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/content_assets.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/test_temp_path.h"

namespace Zavel::Scenes::Common::Tutorial {
namespace {

namespace fs = std::filesystem;
using Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;

// Checks tutorial advice from the flag arithmetic up to a running play. A table test pins how an
// id maps to a bit; the fixtures then boot the app for a player whose situation flags are patched
// in, and Try asks for an advice and records in `outcome` how the request ended. An answered
// advice counts as given, so the order of the Try calls in a test matters and the counters run on
// from one to the next. Further tests follow the pages' pictures to their source and let the
// game's own tutorial state do the asking.
struct Bit {
    int adviceId;
    std::optional<std::vector<std::int64_t>> words;
    bool on;
};

// An id selects word id / 64 and, within it, bit id % 64 counted from the lowest. Id 64 is
// therefore bit 0 of the second word: {-1, 1} has it set, {-1, 2} does not.
TEST(TutorialAdviceBitFlagsList, TheBitOfAnIdIsItsWordsBit) {
    const std::int64_t top = INT64_MIN;  // bit 63
    // -1 has all 64 bits set, so {-1} with id 127 shows that a missing word reads as off instead
    // of falling back on the last one. An empty list and an absent one read as off too.
    const Bit cases[] = {
        {0, std::vector<std::int64_t>{1}, true},
        {0, std::vector<std::int64_t>{2}, false},
        {63, std::vector<std::int64_t>{top}, true},
        {63, std::vector<std::int64_t>{INT64_MAX}, false},
        {64, std::vector<std::int64_t>{-1, 1}, true},
        {64, std::vector<std::int64_t>{-1, 2}, false},
        {127, std::vector<std::int64_t>{0, top}, true},
        {127, std::vector<std::int64_t>{-1}, false},  // beyond the list
        {128, std::vector<std::int64_t>{-1, -1}, false},
        {1, std::vector<std::int64_t>{}, false},
        {1, std::nullopt, false},
    };
    for (const Bit& c : cases) {
        SCOPED_TRACE(c.adviceId);
        EXPECT_EQ(TutorialAdviceBitFlagsList(c.words).IsOn(c.adviceId), c.on);
    }
}

// A new player has reached the situations of tutorial_001 (two pages) and tutorial_002 (the
// one-page default) and no other.
localserver::ServerOptions OptionsWithSituations() {
    const fs::path folder = Zavel::TestSupport::TestTempPath("tutorial_advice_fixtures");
    // A folder left by an earlier run has to go first, since fs::copy without an overwrite option
    // reports an error for files that already exist.
    fs::remove_all(folder);
    fs::copy(ZAVEL_LOCALSERVER_FIXTURES, folder, fs::copy_options::recursive);
    std::string text = *engine::ReadAllText(folder / "new_player.json");
    // The new member goes right behind the first brace, and its trailing comma relies on the
    // object having other members. 3 is binary 11, so bits 0 and 1 are on.
    text.insert(text.find('{') + 1, "\"tutorialSituationFlags\": [3],");
    engine::WriteAllText(folder / "new_player.json", text);
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = folder;
    return options;
}

// The popup's buttons on the 640 × 1136 screen.
constexpr engine::Vec2 kPrevious{70, 628};
constexpr engine::Vec2 kNext{570, 628};
// kPrevious and kNext lie 250 to either side of the middle of the screen, x = 320, where OK
// stands.
constexpr engine::Vec2 kPopupOk{320, 198};
// Frames given to a page change, so that the slide is over before the next check or tap.
constexpr int kSlideFrames = 60;

class TutorialAdviceTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    TutorialAdviceTest() : TitleAppFixture(OptionsWithSituations()) {}

    // Counts rather than flags, so a callback that runs twice, or runs when it should not, shows
    // up. withAnswer holds only the latest finish.
    struct Outcome {
        int finished = 0;
        bool withAnswer = false;
        int connectionErrors = 0;
    };
    // The first callback gets null when no advice was due, and the answer once the popup's OK is
    // tapped; the second runs on a connection error. Both capture the fixture.
    void Try(TutorialAdviceId id) {
        TutorialManager::TryCreateTutorialAdvicePopup(
            id,
            [this](const TutorialManager::Response* answer) {
                ++outcome.finished;
                outcome.withAnswer = answer != nullptr;
            },
            [this] { ++outcome.connectionErrors; });
    }
    static TutorialPopup* Popup() { return engine::SceneObject::FindFirstActive<TutorialPopup>(); }
    // Needs a popup that exists; callers wait for Popup() first.
    static bool OkShown(TutorialPopup* popup) { return popup->okButton->Owner().ActiveSelf(); }
    std::size_t Sent() { return server.Log().EntriesFor("tutorial/advice").size(); }
    void TapAndSlide(engine::Vec2 at) {
        Tap(at);
        harness.StepFrames(kSlideFrames);
    }

    Outcome outcome;
};

TEST_F(TutorialAdviceTest, ADueAdviceShowsItsPagesAndOkOnlyFromTheLastOne) {
    Register();
    BootToTheTitle();

    // The finish comes within the call itself, with no pumping, because the player's own flags
    // already rule the advice out and no request is made.
    Try(TutorialAdviceId::tutorial_003);
    EXPECT_EQ(outcome.finished, 1) << "situation not reached";
    EXPECT_FALSE(outcome.withAnswer);
    EXPECT_EQ(Sent(), 0u);

    Try(TutorialAdviceId::tutorial_001);
    ASSERT_TRUE(Pump([] { return Popup() != nullptr; }));
    TutorialPopup* popup = Popup();
    EXPECT_EQ(popup->TotalPage(), 2);
    // With two pages OK stays hidden until the last has been seen, and the previous button is
    // disabled on the first.
    EXPECT_FALSE(OkShown(popup));
    EXPECT_FALSE(popup->previousButton->Interactable());
    EXPECT_TRUE(popup->nextButton->Interactable());
    TapAndSlide(kNext);
    EXPECT_EQ(popup->CurrentPage(), 2);
    EXPECT_TRUE(OkShown(popup));
    EXPECT_FALSE(popup->nextButton->Interactable());
    TapAndSlide(kPrevious);
    EXPECT_EQ(popup->CurrentPage(), 1);
    EXPECT_TRUE(OkShown(popup)) << "OK stays once shown";
    // Still the count from tutorial_003: showing the popup does not finish the request, its OK
    // does.
    EXPECT_EQ(outcome.finished, 1);
    Tap(kPopupOk);
    EXPECT_EQ(outcome.finished, 2);
    EXPECT_TRUE(outcome.withAnswer);
    // The callback has run by now, but the popup takes a few frames to leave.
    harness.StepFrames(2);
    EXPECT_EQ(Popup(), nullptr);

    // The same id as before now ends at once with null, and the count of requests stays at 1.
    Try(TutorialAdviceId::tutorial_001);
    EXPECT_EQ(outcome.finished, 3) << "given once: the answer set its bit";
    EXPECT_FALSE(outcome.withAnswer);
    EXPECT_EQ(Sent(), 1u);

    Try(TutorialAdviceId::tutorial_002);
    ASSERT_TRUE(Pump([] { return Popup() != nullptr; }));
    EXPECT_TRUE(OkShown(Popup())) << "a single page shows OK at once";
    Tap(kPopupOk);
    EXPECT_EQ(outcome.finished, 4);
    EXPECT_TRUE(outcome.withAnswer);
}

// tutorial_001's two pages have pictures: from the in-build files before the first download,
// from the downloaded bundles after it, where the frame opens only once they are in.
class TutorialPicturesTest : public TutorialAdviceTest {
protected:
    // Tells whether the popup already sits inside its frame, by looking for a ContentsWrapPopup
    // among its parents.
    static bool Wrapped() {
        return Popup() &&
               Popup()->Owner().GetComponentInParent<Scenes::Common::Popup::ContentsWrapPopup>() !=
                   nullptr;
    }
    // Requires an open popup with exactly two pages, and checks that each one has a sprite, the
    // page not on screen included.
    static void ExpectEveryPicture() {
        const auto pages = Popup()->Owner().GetComponentsInChildren<UITutorialContents>();
        ASSERT_EQ(pages.size(), 2u);
        for (const UITutorialContents* page : pages) {
            EXPECT_NE(page->contentsImage->GetSprite(), nullptr);
        }
    }
    // The first page's picture on screen: an orange disc at its centre on a pale blue ground.
    void ExpectFirstPictureShown(const char* shotName) {
        // The renderer is made only now, with the popup already open, so one frame has to be
        // stepped before there is an image to read.
        auto owned = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend* shot = owned.get();
        engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
        harness.StepFrames(1);
        shot->SaveScreenshot(::testing::TempDir() + shotName);
        const auto pages = Popup()->Owner().GetComponentsInChildren<UITutorialContents>();
        const engine::Vec2 centre = ScreenAt(pages.front()->contentsImage->Owner());
        Zavel::TestSupport::ExpectPixel(*shot, centre,
                                        {0xF0 / 255.f, 0x8C / 255.f, 0x28 / 255.f, 1});
        // 60 to the right of the centre is outside the disc, so the ground shows that the whole
        // picture is drawn and not just a patch of orange.
        Zavel::TestSupport::ExpectPixel(*shot, centre + engine::Vec2{60, 0},
                                        {0x9C / 255.f, 0xD2 / 255.f, 0xF0 / 255.f, 1});
    }
};

TEST_F(TutorialPicturesTest, BeforeTheFirstDownloadTheyComeFromTheInBuildFiles) {
    Register();
    BootToTheTitle();
    Try(TutorialAdviceId::tutorial_001);
    ASSERT_TRUE(Pump([] { return Popup() != nullptr; }));
    // Checked as soon as the popup exists: in-build pictures are there at once, so the frame does
    // not have to wait.
    EXPECT_TRUE(Wrapped()) << "nothing to wait for";
    ExpectEveryPicture();
    ExpectFirstPictureShown("zavel_tutorial_inbuild.png");
}

TEST_F(TutorialPicturesTest, AfterItTheFrameWaitsForTheDownloadedOnes) {
    // Both pictures are shelved and the player's progress is set before the boot, so the app
    // starts as one whose download is done.
    Zavel::TestSupport::BundleShelf shelf;
    Zavel::TestSupport::ShelveContentPicture(shelf, "Ids/Tutorial/tutorial_001_01");
    Zavel::TestSupport::ShelveContentPicture(shelf, "Ids/Tutorial/tutorial_001_02");
    PlayerAt(Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::download_finished);
    BootToTheTitle();
    Try(TutorialAdviceId::tutorial_001);
    ASSERT_TRUE(Pump([] { return Popup() != nullptr; }));
    // The popup object exists before its frame does; the gap between the two is the wait for the
    // bundles.
    EXPECT_FALSE(Wrapped()) << "the frame waits for the pictures";
    ASSERT_TRUE(Pump([] { return Wrapped(); }));
    ExpectEveryPicture();
    ExpectFirstPictureShown("zavel_tutorial_downloaded.png");
}

TEST_F(TutorialAdviceTest, AFailedRequestEndsInTheConnectionErrorAlone) {
    Register();
    BootToTheTitle();
    // Set after the boot, so the requests made on the way to the title are not touched.
    SetFault("tutorial/advice=error:NONE:S1001:down");
    Try(TutorialAdviceId::tutorial_002);
    ASSERT_TRUE(Pump([&] { return outcome.connectionErrors == 1; }));
    // A failure reaches only the connection error callback; the finish callback does not run as
    // well.
    EXPECT_EQ(outcome.finished, 0);
    EXPECT_EQ(Popup(), nullptr);
}

// The play's tutorial state asks the real service through the app's manager template: the
// advices due for a new player show at the first play's start, which waits for their OK, and a
// second play starts without them.
TEST_F(TutorialAdviceTest, APlayShowsItsOneTimeAdviceOnce) {
    using Scenes::Game::GameManagerSingle;
    Register();
    Scenes::Game::GameScene::Register(harness.GetRuntime().Scenes());
    BootToTheTitle();
    // The Game scene's manager template and the wrapper the advice opens in, in place of the
    // title's in-build assets.
    const std::string wrapper = Zavel::Common::Resource::ResourceItemFileNameManager::GetFileName(
        Zavel::Common::Resource::ResourceItem::
            Scenes__Common__Popup__ContentsWrapPopup__UITemplates__ContentsWrapPopup);
    // The entry's name is the wrapper's file name without its leading "InBuild/", so that name has
    // to start with the prefix. The shelf is held until the test ends, as both plays need it.
    const ContentTest::InBuildShelf inBuild{
        {Scenes::Game::ManagerTemplateEntry(),
         Scenes::Game::InBuildTemplateEntry(wrapper.substr(std::string_view("InBuild/").size()),
                                            wrapper)}};
    const auto manager = [] { return engine::SceneObject::FindFirstActive<GameManagerSingle>(); };
    // Loads the Game scene and waits for a manager other than the one found before. On the second
    // play the first one's manager may still be active, and waiting for just any manager would end
    // too early.
    const auto play = [&] {
        GameManagerSingle* before = manager();
        Scenes::SceneManager::Instance()->LoadScene(
            Scenes::SceneBuildIndex::Game, Scenes::Game::CharaStagePack(),
            Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
        return Pump([&] { return manager() != nullptr && manager() != before; });
    };

    // Reads the state through the current manager, so it is used only after play() has succeeded.
    const auto inTutorial = [&] {
        return manager()->State() == GameManagerSingle::EState::Tutorial;
    };
    ASSERT_TRUE(play());
    ASSERT_TRUE(Pump([] { return Popup() != nullptr; })) << "tutorial_001 is due";
    harness.StepFrames(30);
    EXPECT_TRUE(inTutorial()) << "the play waits for the advice";
    // tutorial_001 has two pages, so OK can be tapped only after going to the second.
    TapAndSlide(kNext);
    Tap(kPopupOk);
    // Any other due advice follows half a second later (Pump stands the clock); each is
    // answered with OK.
    for (int shown = 1; shown < 4; ++shown) {
        // StepFrames moves the clock on past the pause between two advices, which pumping alone
        // would not do.
        harness.StepFrames(40);
        // Ends on whichever comes first, another popup or the end of the tutorial state; without a
        // popup there is nothing left to answer.
        ASSERT_TRUE(Pump([&] { return Popup() != nullptr || !inTutorial(); }));
        if (!Popup()) {
            break;
        }
        Tap(kPopupOk);
    }
    EXPECT_FALSE(inTutorial());
    // Kept to show that the second play adds no request.
    const std::size_t sent = Sent();
    EXPECT_GE(sent, 1u);

    ASSERT_TRUE(play());
    bool popupSeen = false;
    EXPECT_TRUE(Pump([&] {
        // Gathered at every poll, since a popup that came and went during the wait would be missed
        // by a single look afterwards.
        popupSeen = popupSeen || Popup() != nullptr;
        return manager()->State() != GameManagerSingle::EState::Tutorial;
    })) << "the second play starts";
    EXPECT_FALSE(popupSeen) << "each advice was given once";
    EXPECT_EQ(Sent(), sent);
}

}  // namespace
}  // namespace Zavel::Scenes::Common::Tutorial
