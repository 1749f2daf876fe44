/*
 * Opens introduction cuts on the framework fixture and drives them frame by frame, checking
 * timing, taps, closing, template lookup and drawn pixels. Tests open a cut through the fixture,
 * which keeps both a raw pointer and a reference that empties when the cut is destroyed, and
 * counts runs of the tap callback. Simulated time moves only when frames are stepped, so the waits
 * are measured by stepping until a condition holds. The last tests check the wrapper popup on its
 * own and one cut drawn through a software backend.
 */
#include "Scenes/Common/Introduction/Popup/IntroductionPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Common/Resource/ResourceItemFileNameManager.h"
#include "Common/Resource/ResourceLoader.h"
#include "Scenes/Common/Introduction/IntroductionTemplates.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/expect_pixel.h"

namespace {

using Zavel::Scenes::Common::Introduction::CutBox;
using Zavel::Scenes::Common::Introduction::CutLayout;
using Zavel::Scenes::Common::Introduction::Popup::IntroductionPopup;
using Zavel::Scenes::Common::Popup::ContentsWrapPopup;
using CutType = IntroductionPopup::CutType;

// The middle of the 640 × 1136 screen: 640 / 2 = 320 and 1136 / 2 = 568.
constexpr engine::Vec2 kScreenCentre{320, 568};
constexpr double kFrame = 1.0 / 60.0;

// The bases are constructed in the order listed, so the sound set-up exists before the framework
// fixture and outlives it.
class IntroductionPopupTest : public framework_test::SoundSetUp,
                              public framework_test::FrameworkFixture {
protected:
    // A raw pointer, valid only while the cut lives. After a step that may have destroyed the cut,
    // go through Cut() instead.
    IntroductionPopup* cut = nullptr;
    // Raised by the callback given to the cut in Open. It stays 0 through a tap that only skips
    // and becomes 1 on the tap that closes.
    int taps = 0;

    // Replaces both `cut` and `opened`, so a test that opens several cuts in turn sees only the
    // latest. The callback captures the fixture, which therefore has to outlive the cut.
    void Open(CutType type) {
        cut = IntroductionPopup::Create(type, [this] { ++taps; });
        opened = cut;
    }
    // Reads as null once the cut is gone.
    const engine::Ref<IntroductionPopup>& Cut() const { return opened; }
    engine::Ref<IntroductionPopup> opened;

    bool TapIndicatorShown() const { return cut->tapObject->ActiveInHierarchy(); }
    // The opacity of each part, in play order.
    std::vector<float> PartAlphas() const {
        // Reads the canvas group of each player's owner, so the result has one entry per part and
        // is empty for a cut without parts.
        std::vector<float> alphas;
        for (const auto& player : cut->animationPlayers) {
            alphas.push_back(engine::CanvasGroup::AlphaOf(player->Owner()));
        }
        return alphas;
    }
    // Seconds of frames until `condition` holds, at most `limit`.
    double SecondsUntil(const std::function<bool()>& condition, double limit = 10) {
        // The condition is tested before the first step, so one that already holds gives 0. One
        // that never holds ends the loop near `limit`, and the caller's comparison fails instead
        // of the test hanging.
        double elapsed = 0;
        while (!condition() && elapsed < limit) {
            h.StepFrames(1, kFrame);
            elapsed += kFrame;
        }
        return elapsed;
    }
    // A cut of Introduction6's path with the given parts and the authored picture.
    void UseCutWithParts(int partCount) {
        // Has to run before Open, which is when the template is looked up. The builder runs after
        // this function has returned, so `partCount` is captured by value.
        h.GetRuntime().Templates().Register(
            Zavel::Common::Resource::ResourceItemFileNameManager::GetFileName(
                IntroductionPopup::TemplateItem(CutType::AtAreamapFinishIntroduction)),
            [partCount](engine::SceneObject& parent) {
                CutLayout layout;
                layout.picture = {"Picture", 0, 0, 400, 400, {0.2f, 0.2f, 0.2f, 1}};
                // With a count of 0 nothing is added and the cut has a picture and a tap indicator
                // only.
                for (int i = 0; i < partCount; ++i) {
                    layout.parts.push_back({"Part", 0, 0, 100, 100, {1, 1, 1, 1}});
                }
                layout.tap = {"TapIndicator", 0, -300, 200, 60, {1, 1, 0, 1}};
                return Zavel::Scenes::Common::Introduction::BuildIntroductionCut("Introduction6",
                                                                                 layout, parent);
            });
    }
};

// Walks through the whole schedule of a three-part cut: 1.0 s of waiting, two turns of 0.9 s, a
// last clip of 0.4 s and an interval of 0.5 s, 3.7 s in all before the indicator shows.
TEST_F(IntroductionPopupTest, PartsPlayInTurnAndTheTapIndicatorFollowsOneIntervalLater) {
    Open(CutType::Introduction1);
    ASSERT_EQ(cut->animationPlayers.size(), 3u);
    // This frame is stepped before any timing begins, so the first measured wait comes out about
    // one frame short of 1 s. The tolerance of 2.5 frames, about 0.042 s, takes that in along with
    // the rounding to whole frames.
    h.StepFrames(1, kFrame);
    EXPECT_EQ(popups->OpenCount(), 1u) << "the cut is wrapped into a popup of its own";
    EXPECT_FALSE(TapIndicatorShown());
    EXPECT_EQ(PartAlphas(), (std::vector<float>{0, 0, 0}));

    // The first part waits for the start wait of 1 s.
    const double firstStarts = SecondsUntil([&] { return cut->animationPlayers[0]->IsPlay(); });
    EXPECT_NEAR(firstStarts, 1.0, 2.5 * kFrame);
    const double secondStarts = SecondsUntil([&] { return cut->animationPlayers[1]->IsPlay(); });
    // Each part's clip of 0.4 s, then the interval of 0.5 s.
    EXPECT_NEAR(secondStarts, 0.9, 2.5 * kFrame);
    const double lastStarts = SecondsUntil([&] { return cut->animationPlayers[2]->IsPlay(); });
    EXPECT_NEAR(lastStarts, 0.9, 2.5 * kFrame);
    // The last turn is measured in two pieces, clip and interval, to show that the indicator is
    // still hidden when the clip ends and comes only after the interval.
    const double lastEnds = SecondsUntil([&] { return !cut->animationPlayers[2]->IsPlay(); });
    EXPECT_NEAR(lastEnds, 0.4, 2.5 * kFrame);
    EXPECT_FALSE(TapIndicatorShown());
    const double indicator = SecondsUntil([&] { return TapIndicatorShown(); });
    EXPECT_NEAR(indicator, 0.5, 2.5 * kFrame);
    EXPECT_TRUE(cut->IsAllAnimationFinished());
    for (float alpha : PartAlphas()) {
        EXPECT_FLOAT_EQ(alpha, 1);
    }
    EXPECT_EQ(taps, 0);

    Tap(kScreenCentre);
    EXPECT_EQ(taps, 1);
    // The callback has already run when Tap returns, but the reference is checked only after
    // another frame, which gives the destruction time to take effect.
    h.StepFrames(1);
    EXPECT_FALSE(Cut()) << "the cut closes after its tap";
    EXPECT_EQ(popups->OpenCount(), 0u);
}

TEST_F(IntroductionPopupTest, ATapDuringTheFirstWaitShowsEveryPartAtItsEnd) {
    const std::string tapSe = "InBuild/Sounds/zvl_se_common_tap_001";
    // The sheet has to be in `sheets` under this path before LoadCueSheets asks for it.
    sheets->inBuild[tapSe] = framework_test::OneCueSheet("zvl_se_common_tap_001", 0.1);
    Sound().LoadCueSheets(
        std::array{Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001}, {}, nullptr);
    // Counts the starts of this one cue, named as sheet path, slash and cue name, so other sounds
    // cannot disturb the result.
    const auto tapSounds = [&] {
        const auto starts = Starts();
        return std::count(starts.begin(), starts.end(), tapSe + "/zvl_se_common_tap_001");
    };
    Open(CutType::Introduction2BeforeGetCard);
    // 30 frames are 0.5 s, half of the 1 s start wait, so no part has begun when the tap comes.
    h.StepFrames(30, kFrame);
    Tap(kScreenCentre);
    EXPECT_EQ(taps, 0) << "the first tap only skips";
    EXPECT_EQ(tapSounds(), 1) << "every tap sounds";
    EXPECT_TRUE(TapIndicatorShown());
    for (float alpha : PartAlphas()) {
        EXPECT_FLOAT_EQ(alpha, 1);
    }
    // The parts' own turns, when they come, change nothing of what shows.
    h.StepFrames(120, kFrame);
    EXPECT_TRUE(TapIndicatorShown());
    EXPECT_EQ(taps, 0);

    Tap(kScreenCentre);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapSounds(), 2);
    h.StepFrames(1);
    EXPECT_FALSE(Cut());
    EXPECT_EQ(popups->OpenCount(), 0u);
}

// Without parts there is neither a clip nor an interval to wait for, so the indicator is due at
// 1.0 s and not at 1.5 s.
TEST_F(IntroductionPopupTest, ACutWithoutPartsShowsItsTapIndicatorAfterTheFirstWait) {
    UseCutWithParts(0);
    Open(CutType::AtAreamapFinishIntroduction);
    h.StepFrames(1, kFrame);
    const double indicator = SecondsUntil([&] { return TapIndicatorShown(); });
    EXPECT_NEAR(indicator, 1.0, 2.5 * kFrame);
}

TEST_F(IntroductionPopupTest, ASceneChangeClosesTheCut) {
    Open(CutType::Introduction3BeforePuzzle);
    h.StepFrames(1, kFrame);
    ASSERT_EQ(popups->OpenCount(), 1u);
    // Closes the cut without a tap. The count checked below stays 0 because the callback belongs
    // to the tap and not to the closing.
    popups->OnSceneChange();
    h.StepFrames(1);
    EXPECT_FALSE(Cut());
    EXPECT_EQ(taps, 0);
}

TEST_F(IntroductionPopupTest, EveryCutTypeHasATemplateAndOthersAreRefused) {
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(Zavel::Common::Resource::ResourceLoader::LoadTemplate(
            IntroductionPopup::TemplateItem(static_cast<CutType>(type))))
            << "the in-build bundle names the cut's template";
        Open(static_cast<CutType>(type));
        EXPECT_FALSE(cut->animationPlayers.empty()) << "the authored cut has parts";
        // Each cut is destroyed, and a frame stepped, before the next one opens, so the cuts do
        // not pile up.
        engine::SceneObject::Destroy(&cut->Owner());
        h.StepFrames(1);
    }
    // The values just outside the valid range 1 to 6 on both sides, and a negative one.
    for (int type : {0, 7, -1}) {
        try {
            IntroductionPopup::Create(static_cast<CutType>(type), nullptr);
            // Reached only when Create returns normally. An exception of another type passes the
            // handler below and fails the test as well.
            ADD_FAILURE() << "no error for " << type;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "introduction AssetBundleItem undefined for " + std::to_string(type));
        }
    }
}

TEST_F(IntroductionPopupTest, TheWrapperKeepsTheContentsPlacementAndShowsItsMaskOnRequest) {
    for (bool isActiveMask : {false, true}) {
        SCOPED_TRACE(isActiveMask);
        auto* contents = engine::SceneObject::Create("Contents");
        auto& rect = engine::RectTransform::Of(*contents);
        rect.SetSizeDelta({100, 50});
        // An offset away from zero, so that a wrapper which reset the position while taking the
        // contents over would be noticed.
        rect.SetAnchoredPosition({30, -40});
        ContentsWrapPopup* popup = ContentsWrapPopup::Create(*contents, isActiveMask);
        EXPECT_EQ(contents->Parent(), &popup->Owner());
        EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{30, -40}));
        EXPECT_FLOAT_EQ(popup->bgImage->Alpha(), isActiveMask ? 1.0f : 0.0f);
        EXPECT_EQ(popups->OpenCount(), 1u);

        // Taken before the destruction, because the raw pointer cannot tell afterwards whether the
        // contents are gone.
        engine::Ref<engine::SceneObject> alive(contents);
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
        EXPECT_FALSE(alive) << "the contents close with their wrapper";
        EXPECT_EQ(popups->OpenCount(), 0u);
    }
}

using Zavel::TestSupport::ExpectPixel;

TEST_F(IntroductionPopupTest, ACutDrawsOverItsScene) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The render system takes ownership of the backend, so the raw pointer is fetched before the
    // move and is good only while `render` lives.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    constexpr engine::Color kScene{0.85f, 0.8f, 0.7f, 1};
    auto* camera = Zavel::Scenes::SceneCamera::Create({0, 0, 0, 1});
    auto* canvas = Zavel::Scenes::SceneCanvas::Create("Scene", camera);
    auto* backdrop = engine::SceneObject::Create("Backdrop", canvas);
    auto& backdropRect = engine::RectTransform::Of(*backdrop);
    // Anchors at opposite corners with a size delta of zero stretch the backdrop over its whole
    // canvas, so any pixel the cut leaves free shows kScene.
    backdropRect.SetAnchors({0, 0}, {1, 1});
    backdropRect.SetSizeDelta({0, 0});
    backdrop->AddComponent<engine::Image>()->SetColor(kScene);

    Open(CutType::Introduction1);
    h.StepFrames(1);
    // Skipping makes the picture independent of the animation: every part is at full opacity
    // without stepping through the 3.7 s.
    Tap(kScreenCentre);  // every part at its end, and the tap indicator
    h.StepFrames(1);
    backend->SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_introduction_cut.png").string());

    // As authored in content/introduction/cuts.json for the first cut; pixels from the
    // lower left.
    ExpectPixel(*backend, 10, 10, kScene);                      // beside the picture
    ExpectPixel(*backend, 60, 236, {0.12f, 0.16f, 0.32f, 1});   // the picture's frame
    ExpectPixel(*backend, 320, 936, {0.35f, 0.6f, 0.9f, 1});    // "Sky"
    ExpectPixel(*backend, 100, 528, {0.55f, 0.45f, 0.35f, 1});  // "Town"
    ExpectPixel(*backend, 320, 356, {0.95f, 0.55f, 0.3f, 1});   // "Hero"
    ExpectPixel(*backend, 320, 88, {1.0f, 0.95f, 0.55f, 1});    // the tap indicator
}

}  // namespace
