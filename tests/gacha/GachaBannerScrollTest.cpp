// The main view's banner carousels in the app's own template: drags and arrow taps at screen
// points, frames on the harness's manual clock, banner pictures held until handed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/UI/GachaBanner.h"
#include "Scenes/Gacha/UI/GachaBannerScroll.h"
#include "Scenes/Gacha/UI/GachaFooter.h"
#include "Scenes/Gacha/UI/PageControl.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "Scenes/Gacha/UI/UISceneGachaPanel.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"

namespace Zavel::Scenes::Gacha::UI {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::GachaData;
using Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData;
using Zavel::Common::Network::Http::Protocol::Data::GachaType;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// `count` gachas of `type`, each payable with a single draw of coins.
std::vector<GachaData> Gachas(GachaType type, int count, const std::string& prefix) {
    // Ids count from zero after the prefix, so two gachas with prefix scene_ are scene_0 and
    // scene_1, the names the tests select by.
    std::vector<GachaData> gachas;
    for (int i = 0; i < count; ++i) {
        GachaData gacha;
        gacha.gachaId = prefix + std::to_string(i);
        gacha.type = type;
        GachaPaymentMethodData single;
        single.itemType = Zavel::Common::Network::Http::Protocol::Data::ItemType::coin;
        single.itemId = "coin_free";
        single.itemQty = 100;
        single.lotteryCnt = 1;
        single.isEnable = true;
        gacha.paymentSingle = single;
        gachas.push_back(gacha);
    }
    return gachas;
}

// Owns what surrounds one open main view: the gacha data it was built from, the picture loads, and
// the ids its detail button asked for. The recorder of loads is installed while the members are
// built, so it stands before a test can open a view, and the destructor uninstalls it while the
// members still exist.
struct GachaBannerScrollTest : chrome_test::ChromeFixture {
    GachaBannerScrollTest() { SetBalance(10000, 0); }
    ~GachaBannerScrollTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // The main view as the controller makes it, `charas` chara and `scenes` scene gachas.
    UIGachaMainView& Open(int charas, int scenes, GachaType shown) {
        // Chara gachas come first in the list, but the type shown is passed separately, so a test
        // may open on a type that has no gachas at all.
        std::vector<GachaData> list = Gachas(GachaType::character, charas, "chara_");
        for (auto& gacha : Gachas(GachaType::scene, scenes, "scene_")) {
            list.push_back(gacha);
        }
        info.Setup(list, std::nullopt);
        view = OnScreen<UIGachaMainView>(
            AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaMain));
        view->Initialize(
            info, shown, std::nullopt, [](const Data::GachaPaymentData&) {},
            [this](const std::string& gachaId) { detailsAsked.push_back(gachaId); }, [] {});
        h.StepFrames(1);
        return *view;
    }
    // Averages two opposite corners, which gives the middle of the rectangle wherever its pivot
    // lies, and converts it through the canvas above the target. The target must sit under a
    // canvas.
    static engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    // A drag across the carousel's centre by `dx` screen points in `steps` equal moves, a
    // frame each; released when `release`.
    void Drag(GachaBannerScroll& scroll, float dx, int steps, bool release = true) {
        // The start is read once, before the touch, and every move is measured from it, so the
        // last one lands dx away whatever the step count: a dx of -100 in 4 steps goes to -25,
        // -50, -75 and -100.
        const engine::Vec2 from = ScreenPoint(scroll.Owner());
        h.TouchDown(0, from);
        h.StepFrames(1);
        for (int step = 1; step <= steps; ++step) {
            h.TouchMove(0, from + engine::Vec2{dx * static_cast<float>(step) / steps, 0});
            h.StepFrames(1);
        }
        // Without the release finger 0 stays down, and the caller has to lift it with its own
        // TouchUp.
        if (release) {
            h.TouchUp(0, from + engine::Vec2{dx, 0});
            h.StepFrames(1);
        }
    }
    static std::vector<float> Positions(const GachaBannerScroll& scroll) {
        std::vector<float> positions;
        for (const auto& banner : scroll.BannerList()) {
            positions.push_back(banner->ScrollPos);
        }
        return positions;
    }
    // How far two places on a loop of `loop` lie apart, either way round.
    static float Apart(float a, float b, float loop) {
        // On a loop of 1.5 the places 1.4 and 0.1 differ by 1.3 one way and 0.2 the other, so the
        // answer is 0.2. The remainder first drops whole laps, which lets a place outside the loop
        // be compared too, such as -0.1 with 1.4.
        const float d = std::fmod(std::fabs(a - b), loop);
        return std::min(d, loop - d);
    }

    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    Data::GachaInfo info;
    engine::Ref<UIGachaMainView> view;
    std::vector<std::string> detailsAsked;
};

TEST_F(GachaBannerScrollTest, GachaCountsGiveTheirBannersLoopsAndSelection) {
    struct Case {
        int gachas;
        std::vector<int> indices;  // the banners' gachas, in creation order
        float loop;
        bool arrows;
    };
    // Two and three gachas are laid out twice, one and five once. The loop is a quarter per
    // banner, 6 banners giving 1.5 and 5 giving 1.25, except that a single banner still has a loop
    // of 1.0.
    const Case cases[] = {
        {1, {0}, 1.0f, false},
        {2, {0, 1, 0, 1}, 1.0f, true},
        {3, {0, 1, 2, 0, 1, 2}, 1.5f, true},
        {5, {0, 1, 2, 3, 4}, 1.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gachas);
        UIGachaMainView& main = Open(1, c.gachas, GachaType::scene);
        GachaBannerScroll& scroll = *main.sceneBannerScroll;
        std::vector<int> indices;
        for (const auto& banner : scroll.BannerList()) {
            indices.push_back(banner->Index);
            EXPECT_EQ(banner->Owner().Name(), banner->GachaId());
        }
        EXPECT_EQ(indices, c.indices);
        EXPECT_FLOAT_EQ(scroll.ScrollPosMax(), c.loop);
        EXPECT_EQ(scroll.leftArrow->Owner().ActiveInHierarchy(), c.arrows);
        EXPECT_EQ(scroll.rightArrow->Owner().ActiveInHierarchy(), c.arrows);
        EXPECT_EQ(scroll.Owner().GetComponent<engine::Image>()->Enabled(), c.arrows)
            << "the touch surface only where there is somewhere to go";
        ASSERT_NE(main.ActiveGachaData(), nullptr);
        // The first gacha in the centre, whichever banner the loop would put there.
        EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_0");
        EXPECT_NEAR(scroll.BannerList()[0]->ScrollPos, 0.5f, 1e-4f);
        for (const auto& banner : scroll.BannerList()) {
            // The visible stretch is half open with its centre at 0.5: a banner at 0 is shown and
            // one at exactly 1.0 is hidden.
            EXPECT_EQ(banner->Owner().ActiveSelf(), banner->ScrollPos >= 0 && banner->ScrollPos < 1)
                << "shown only on the visible stretch";
        }
        EXPECT_FALSE(main.charaBannerScroll->Owner().ActiveInHierarchy()) << "one type shown";
        engine::SceneObject::Destroy(&main.Owner());
        h.StepFrames(1);
    }
}

TEST_F(GachaBannerScrollTest, HalfAWidthDraggedMovesEveryBannerAndTheButtonsFollow) {
    UIGachaMainView& main = Open(1, 2, GachaType::scene);
    GachaBannerScroll& scroll = *main.sceneBannerScroll;
    scroll.Select(0);
    // Select lays the banners out from the centre in quarter steps and does not wrap them, so the
    // fourth stands at 1.25 although the loop is 1.0 long. The first move brings it onto the loop.
    EXPECT_EQ(Positions(scroll), (std::vector<float>{0.5f, 0.75f, 1.0f, 1.25f}));
    EXPECT_FALSE(scroll.BannerList()[2]->Owner().ActiveSelf()) << "1.0 is past the stretch";
    const float width = engine::RectTransform::Of(scroll.Owner()).GetRect().width;
    const std::vector<float> before = Positions(scroll);
    Drag(scroll, -width / 2, 4, false);
    const std::vector<float> after = Positions(scroll);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Half a width is worth 0.135 here. The fourth banner goes from 1.25 to 1.115, which is
        // 0.115 on this loop, so the places have to be compared around the loop and not as plain
        // numbers.
        EXPECT_LT(Apart(after[i], before[i] - 0.135f, 1.0f), 1e-4f) << i;
        EXPECT_TRUE(after[i] >= 0 && after[i] <= 1.0f) << "on the loop";
    }
    // A has moved to 0.365 and is 0.135 off the centre, while B at 0.615 is 0.115 off. The
    // selection follows the nearest banner during the drag and does not wait for the release.
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_1") << "B is nearest while still held";
    // B at 0.615 lies nearest; the release slides it into the centre, a step a frame.
    h.TouchUp(0, ScreenPoint(scroll.Owner()) + engine::Vec2{-width / 2, 0});
    h.StepFrames(1);
    EXPECT_TRUE(scroll.IsSliding());
    // B has 0.115 to go. At the pace of an arrow's slide, 0.25 in 25 frames, that is 12 frames, so
    // the 13 stepped since the release are enough.
    h.StepFrames(12);
    EXPECT_FALSE(scroll.IsSliding());
    EXPECT_NEAR(scroll.BannerList()[1]->ScrollPos, 0.5f, 0.01f);
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_1");
    // The centre banner is drawn on top, at full size at the centre of the carousel.
    engine::SceneObject& centre = scroll.BannerList()[1]->Owner();
    EXPECT_EQ(centre.SiblingIndex(), static_cast<int>(scroll.Owner().ChildCount()) - 1);
    EXPECT_NEAR(centre.GetTransform().LocalScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(ScreenPoint(centre).x, ScreenPoint(scroll.Owner()).x, 6.0f);
}

TEST_F(GachaBannerScrollTest, ADragEndingBetweenTwoBannersSnapsToTheEarlierOne) {
    UIGachaMainView& main = Open(1, 2, GachaType::scene);
    GachaBannerScroll& scroll = *main.sceneBannerScroll;
    scroll.Select(0);
    // A template's own drag scale makes half a width an exact half slot: A and B stand equally
    // near the centre, at 0.375 and 0.625.
    scroll.dragScale = 0.25f;
    const float width = engine::RectTransform::Of(scroll.Owner()).GetRect().width;
    // The shift is 0.25 times half a width, or 0.125, taking A from 0.5 to 0.375 and B from 0.75
    // to 0.625. A single move keeps the tie exact, where several small steps could round one
    // banner nearer to the centre.
    Drag(scroll, -width / 2, 1, false);
    EXPECT_EQ(Positions(scroll)[0], 0.375f);
    EXPECT_EQ(Positions(scroll)[1], 0.625f);
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_0");
    h.TouchUp(0, ScreenPoint(scroll.Owner()) + engine::Vec2{-width / 2, 0});
    h.StepFrames(30);
    EXPECT_NEAR(Positions(scroll)[0], 0.5f, 0.01f) << "A, first in the list, comes back";
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_0");
}

TEST_F(GachaBannerScrollTest, AnArrowSlidesOneBannerInTwentyFiveFramesAndIsDeafWhileSliding) {
    UIGachaMainView& main = Open(1, 3, GachaType::scene);
    GachaBannerScroll& scroll = *main.sceneBannerScroll;
    scroll.Select(0);
    const std::vector<float> before = Positions(scroll);
    EXPECT_FALSE(scroll.BannerList()[3]->Owner().ActiveSelf()) << "1.25 is hidden";
    h.Tap(0, ScreenPoint(scroll.rightArrow->Owner()));
    // The frames in which the banners move; a second tap lands while they do.
    int moving = 0;
    float last = Positions(scroll)[0];
    const engine::Vec2 arrow = ScreenPoint(scroll.rightArrow->Owner());
    bool pressed = false;
    bool released = false;
    // 100 frames are far more than one slide takes, so a second slide would show as extra moving
    // frames, 50 instead of 25. Frames before the click takes effect are not counted, since banner
    // 0 stands still in them.
    for (int frame = 0; frame < 100; ++frame) {
        // The second tap is pressed after two moving frames and lifted on the next pass, so both
        // halves fall inside the slide, which has 23 frames left at the press.
        if (moving == 2 && !pressed) {
            h.TouchDown(0, arrow);
            pressed = true;
        } else if (pressed && !released) {
            h.TouchUp(0, arrow);
            released = true;
        }
        h.StepFrames(1);
        moving += Positions(scroll)[0] != last ? 1 : 0;
        last = Positions(scroll)[0];
    }
    EXPECT_EQ(moving, 25) << "the second tap did not start another slide";
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT(Apart(Positions(scroll)[i], before[i] - 0.25f, 1.5f), 1e-4f) << i;
    }
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_1");
    EXPECT_FALSE(scroll.IsSliding());

    // At rest the arrow works again; the left one slides back. Banner 0 went from 0.25 past 0
    // to the end of the loop and comes back in at the start.
    h.Tap(0, ScreenPoint(scroll.leftArrow->Owner()));
    // The 30 frames beyond kReleaseFrames leave room for the 25 of the slide.
    h.StepFrames(chrome_test::kReleaseFrames + 30);
    EXPECT_NEAR(Positions(scroll)[0], 0.5f, 1e-4f);
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_0");
    h.Tap(0, ScreenPoint(scroll.leftArrow->Owner()));
    h.StepFrames(chrome_test::kReleaseFrames + 30);
    // Banner 5 lies five quarters after banner 0. With banner 0 at 0.5 that is 1.75, or 0.25 on
    // the loop of 1.5, and one more slide to the right brings it to 0.5.
    EXPECT_NEAR(Positions(scroll)[5], 0.5f, 1e-4f) << "the last banner wrapped to the centre";
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_2");
}

TEST_F(GachaBannerScrollTest, APageDotPerGachaLightsTheSelectedOneAndARefreshMakesThemAnew) {
    UIGachaMainView& main = Open(1, 3, GachaType::scene);
    const PageControl& pages = *main.scenePanel->pageControl;
    // The lit dot of each place, "*" lit and "." not.
    const auto lit = [&pages] {
        std::string dots;
        for (const auto& dot : pages.Images()) {
            dots += dot->GetSprite() == pages.selectedImage->GetSprite() ? '*' : '.';
        }
        return dots;
    };
    ASSERT_EQ(pages.Images().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The row is centred on the control: the three dots stand at minus one distance, zero and
        // plus one distance.
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(pages.Images()[i]->Owner()).AnchoredPosition().x,
                        (static_cast<float>(i) - 1) * pages.imageDistance);
    }
    EXPECT_EQ(lit(), "*..");
    h.Tap(0, ScreenPoint(main.sceneBannerScroll->rightArrow->Owner()));
    h.StepFrames(chrome_test::kReleaseFrames + 30);
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_1");
    EXPECT_EQ(lit(), ".*.");
    EXPECT_EQ(main.scenePanel->flickDescText->MessageMasterId(),
              "G_gacha_main_flick_desc_scene_gacha");

    // A refreshed list of two: two dots, the earlier three gone, the selection's lit.
    info.Setup(Gachas(GachaType::scene, 2, "scene_"), std::nullopt);
    // The panels are built from info, so info has to hold the new list first. ChangeGacha follows
    // because it picks among the rebuilt banners.
    main.SetupGachaPanels(info);
    main.ChangeGacha("scene_1");
    h.StepFrames(2);
    EXPECT_EQ(pages.Images().size(), 2u);
    // Old dots left behind would make this 2 + 3 + 2 = 7 children, which is why frames pass before
    // the count.
    EXPECT_EQ(pages.Owner().ChildCount(), 2u + 2u) << "the two templates and two dots";
    EXPECT_EQ(lit(), ".*");
}

TEST_F(GachaBannerScrollTest, ShowingATypeAnnouncesItsCarouselAndARefreshedListRebuildsIt) {
    UIGachaMainView& main = Open(2, 2, GachaType::scene);
    main.ChangeGacha("scene_1");
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_1");
    EXPECT_TRUE(main.sceneBannerScroll->Owner().ActiveInHierarchy());
    main.ChangeGacha("chara_1");
    EXPECT_EQ(main.ActiveGachaType(), GachaType::character);
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "chara_1");
    EXPECT_FALSE(main.sceneBannerScroll->Owner().ActiveInHierarchy());
    main.ChangeGachaType(GachaType::scene);
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_1") << "the scene carousel kept its place";
    main.ChangeGacha("no_such_gacha");
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_1");

    // A refreshed list with one scene gacha and no chara gacha: the scene carousel is rebuilt,
    // the chara one keeps what it showed.
    const std::vector<engine::Ref<GachaBanner>> oldBanners = main.sceneBannerScroll->BannerList();
    info.Setup(Gachas(GachaType::scene, 1, "scene_"), std::nullopt);
    main.SetupGachaPanels(info);
    h.StepFrames(1);
    for (const auto& banner : oldBanners) {
        EXPECT_FALSE(banner) << "the old banners are destroyed";
    }
    ASSERT_EQ(main.sceneBannerScroll->BannerList().size(), 1u);
    EXPECT_EQ(main.sceneBannerScroll->BannerList()[0]->ScrollPos, 0.5f);
    EXPECT_FALSE(main.sceneBannerScroll->leftArrow->Owner().ActiveInHierarchy());
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "scene_0");
    // The two chara gachas were laid out twice, so these 4 banners are those of the first setup; a
    // new list without chara gachas does not clear them.
    EXPECT_EQ(main.charaBannerScroll->BannerList().size(), 4u);
}

TEST_F(GachaBannerScrollTest, EachBannerShowsItsGachasPictureAndEndOfSale) {
    // The view is opened here and not through Open, because the end of sale and the failing
    // picture have to be in place before Initialize builds the banners.
    std::vector<GachaData> list = Gachas(GachaType::scene, 2, "scene_");
    list[1].salesEnd = Zavel::Common::Utility::DateTime::Parse("2030-12-31T14:59:59.000Z");
    info.Setup(list, std::nullopt);
    view = OnScreen<UIGachaMainView>(
        AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaMain));
    loads->missing.insert("Ids/Gacha/MainBanner/scene_1");
    view->Initialize(
        info, GachaType::scene, std::nullopt, [](const Data::GachaPaymentData&) {},
        [](const std::string&) {}, [] {});
    loads->ReleaseAll();
    h.StepFrames(1);
    for (const auto& banner : view->sceneBannerScroll->BannerList()) {
        const auto& sprite = banner->bannerImage->GetSprite();
        if (banner->Index == 0) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->name, "Ids/Gacha/MainBanner/scene_0");
            EXPECT_FALSE(banner->salesEndText->Owner().ActiveSelf());
        } else {
            EXPECT_EQ(sprite, nullptr) << "a picture that failed leaves the plate";
            EXPECT_TRUE(banner->salesEndText->Owner().ActiveSelf());
        }
    }
}

TEST_F(GachaBannerScrollTest, TheSwitchChangesTypeOnceBehindATouchBlock) {
    UIGachaMainView& main = Open(1, 2, GachaType::scene);
    GachaFooter& footer = *main.gachaFooter;
    EXPECT_FALSE(footer.animationPlayer->IsPlay()) << "the switch shows its end state at once";
    // Two quick taps: the second one's click comes while the first one's clip plays.
    const engine::Vec2 at = ScreenPoint(footer.switchButton->Owner());
    const int stops = stopper->StopCount();
    h.Tap(0, at);
    h.Tap(0, at);
    ASSERT_TRUE(h.StepUntil([&] { return footer.animationPlayer->IsPlay(); }, 30));
    EXPECT_EQ(stopper->StopCount(), stops + 1) << "touches wait while the clip plays";
    EXPECT_EQ(main.ActiveGachaType(), GachaType::scene) << "the panel waits for the clip";
    // The type changes after the clip has ended, and 60 frames outlast it.
    h.StepFrames(60);
    EXPECT_EQ(stopper->StopCount(), stops);
    // A second switch would have led back to scene, so ending on character shows that the second
    // tap had no effect.
    EXPECT_EQ(main.ActiveGachaType(), GachaType::character) << "switched once";
    EXPECT_EQ(footer.ActiveGachaType(), GachaType::character);
    EXPECT_TRUE(main.charaBannerScroll->Owner().ActiveInHierarchy());
    EXPECT_FALSE(main.sceneBannerScroll->Owner().ActiveInHierarchy());
    EXPECT_EQ(main.ActiveGachaData()->gachaId, "chara_0");
}

TEST_F(GachaBannerScrollTest, TheDetailButtonAsksForTheSelectedGachaAndNothingWithoutOne) {
    // Chara gachas only: the scene view opens with no gacha to explain.
    UIGachaMainView& main = Open(2, 0, GachaType::scene);
    // With the scene group empty there is no banner to select, and the view gives null rather than
    // falling back to a chara gacha.
    ASSERT_EQ(main.ActiveGachaData(), nullptr);
    const engine::Vec2 detail = ScreenPoint(main.gachaDetailButton->Owner());
    h.Tap(0, detail);
    h.StepFrames(20);
    EXPECT_TRUE(detailsAsked.empty()) << "no gacha, no page";
    // The screen stays usable: the switch still leads to the chara gachas, whose second
    // banner's page the button then asks for.
    h.Tap(0, ScreenPoint(main.gachaFooter->switchButton->Owner()));
    h.StepFrames(60);
    ASSERT_EQ(main.ActiveGachaType(), GachaType::character);
    main.ChangeGacha("chara_1");
    h.StepFrames(20);
    h.Tap(0, detail);
    h.StepFrames(20);
    // Comparing the whole list also shows that the first tap did not ask for anything late.
    EXPECT_EQ(detailsAsked, std::vector<std::string>{"chara_1"});
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha::UI
