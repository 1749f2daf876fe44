// The draw performances as the app's templates build them, played on the harness's manual
// clock and driven by drags and taps at screen points; the sounds are the null backend's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/Sounds/CueSheetNames.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Gacha/Performance/FlickChecker.h"
#include "Scenes/Gacha/Performance/SceneCardGrowthPerformance.h"
#include "Scenes/Gacha/Performance/SceneGachaResultPerformance.h"
#include "Scenes/Gacha/Performance/TapChecker.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/framework/SoundFixture.h"

namespace Zavel::Scenes::Gacha::Performance {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
namespace Json = Zavel::Common::Json;
using Response = GachaResultPerformance::Response;
using SoundCueName = GachaResultPerformance::SoundCueName;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Length in seconds of one step of the manual clock. Advance turns its seconds into a count of
// these, so every wait in the tests is a whole number of frames.
constexpr double kFrame = 1.0 / 60.0;

// Each flag is set together with its payload: the optional is emplaced before its fields are
// written, since writing through an empty one is undefined. With a flag false the payload stays
// empty, so a card never carries news its flag denies.
Data::GachaCharaCardData CharaCard(const std::string& id, bool isNew, bool bgm, bool medal) {
    Data::GachaCharaCardData card;
    card.cardId = id;
    card.name = "card_name_chara001";
    card.isNew = isNew;
    card.isGotSpecialBgm = bgm;
    if (bgm) {
        card.gotSpecialBgm.emplace();
        card.gotSpecialBgm->name = "bgm_chara005";
    }
    card.isChangedCharaMedal = medal;
    if (medal) {
        card.gotCharaMedal.emplace();
        card.gotCharaMedal->itemType = Data::ItemType::chara_exp;
        card.gotCharaMedal->itemId = "rank_exp_chara_001";
        card.gotCharaMedal->gotQty = 10;
    }
    return card;
}

// The id is clamped but the rarity is not: SceneCard(9) gets the id scene006 and keeps rarity 9,
// which is how the grading test gets an out-of-range rarity with an id from the normal run.
Data::GachaSceneCardData SceneCard(int rarity, bool rankUp = false) {
    Data::GachaSceneCardData card;
    card.cardId = "scene00" + std::to_string(std::clamp(rarity, 1, 6));
    card.name = "scene_card_name_scene001";
    card.rarity = rarity;
    card.isExpUp = rankUp;
    if (rankUp) {
        // One growth record from 1000 to 1200 in its last value; the rank-up test reads that 1200
        // back from the growth panel's text.
        Data::GrowthData growth;
        growth.from = {1, 0, 0, 1000};
        growth.to = {2, 100, 100, 1200};
        card.growthDataList = std::vector<Data::GrowthData>{growth};
    }
    return card;
}

// SoundSetUp is the first base, so it is constructed before ChromeFixture and destroyed after it.
// One fixture object serves all the cases looped over in a test, so counters and clip lists carry
// over from case to case unless they are cleared by hand.
struct GachaPerformanceTest : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    GachaPerformanceTest() {
        Json::OrderedMap<std::string, std::string> texts;
        // With this format a count of 2 reads as 2枚, the form the ticket award's texts are
        // compared with.
        texts.Set("G_gacha_performance_get_ticket_unit", "{0}枚");
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
        // Every cue of the draws, so that the backend records what starts.
        for (int cue = static_cast<int>(SoundCueName::zvl_se_menu_gacha_chara_effect_1);
             cue <= static_cast<int>(SoundCueName::zvl_se_menu_gacha_scene_flick_2); ++cue) {
            // The loop casts every integer between the two end cues back to the enum, so it relies
            // on the draws' cues lying in one unbroken run between them. Each gets a sheet of its
            // own holding the single cue, under the same sheet and cue names that Played puts
            // together.
            const auto name = static_cast<SoundCueName>(cue);
            sheets->downloaded[Sheet(name)] = framework_test::OneCueSheet(
                std::string(Zavel::Common::Sounds::CueSheetNames::CueName(name)), 3);
        }
    }
    // The body runs before the members are destroyed, so the loads are uninstalled while the
    // shared pointer still holds them.
    ~GachaPerformanceTest() override { chrome_test::RecordingLoads::Uninstall(); }

    static std::string Sheet(SoundCueName cue) {
        return Zavel::Common::Sounds::CueSheetNames::OwnSheetName(cue);
    }
    // Counts exact matches of sheet, slash and cue name among the recorded starts. The count
    // covers everything since the events were last cleared, not just the current case.
    static int Played(SoundCueName cue) {
        const auto starts = Starts();
        const std::string name =
            Sheet(cue) + "/" + std::string(Zavel::Common::Sounds::CueSheetNames::CueName(cue));
        return static_cast<int>(std::count(starts.begin(), starts.end(), name));
    }

    // Made by the loader from the app's template, with its loads delivered.
    template <class P>
    P* Make(AssetBundleItem item, const Response& res, bool presentBox = false) {
        // The callback writes to this local by reference, so it has to run before Make returns. If
        // it never ran, the pointer stays null, the cast gives null too, and the tests stop at
        // their ASSERT_NE.
        GachaResultPerformance* made = nullptr;
        GachaResultPerformance::Create(
            AssetPath(item), Screen(), res, presentBox, &checker, [this] { ++finishes; },
            [&made](GachaResultPerformance* p) { made = p; });
        // The recorded loads are let go only after Create has asked for them; the steps below then
        // give the checker up to its limit to report that it is finished.
        loads->ReleaseAll();
        EXPECT_TRUE(h.StepUntil([this] { return checker.IsFinish(); }, 10));
        // The helpers for taps, flicks and clips work on this member, so it is set even when the
        // cast to P fails and the caller gets null.
        performance = made;
        return dynamic_cast<P*>(made);
    }

    engine::Vec2 ScreenPoint(engine::SceneObject& object, engine::Vec2 offset = {}) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the
        // pivot. The offset is added in world units, before the canvas projects the point to the
        // screen.
        const auto c = engine::RectTransform::Of(object).WorldCorners();
        const engine::Vec3 centre{(c[0].x + c[2].x) / 2 + offset.x,
                                  (c[0].y + c[2].y) / 2 + offset.y, 0};
        return Screen().GetComponent<engine::Canvas>()->WorldToScreen(centre);
    }
    // Steps `seconds`, noting each clip as it starts.
    void Advance(double seconds) {
        // Adding a half rounds to the nearest frame. A quotient such as 0.3 / kFrame may come out
        // a hair under 18, and plain truncation would then lose a frame.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // One frame at a time, because Note sees just the clip playing at that moment; a clip
            // that began and ended within a longer step would go unrecorded.
            h.StepFrames(1, kFrame);
            Note();
        }
    }
    // Adds the current clip's name when it differs from the last one noted, or when the play time
    // has gone back, which means the same clip was started again. Start running from 0.5 s to 0.6
    // s adds nothing; Start at 0 s after 0.6 s adds a second Start.
    void Note() {
        auto* player =
            performance ? performance->Owner().GetComponent<engine::ClipPlayer>() : nullptr;
        const std::string now =
            player && player->CurrentClip() ? player->CurrentClip()->Name() : std::string();
        // The name is non-empty only when there is a player, so testing it first keeps
        // player->Time() from being reached through null.
        if (!now.empty() && (clips.empty() || clips.back() != now || player->Time() < lastTime)) {
            clips.push_back(now);
        }
        lastTime = player ? player->Time() : 0;
    }
    // Notes at once, so a clip the tap has already started is recorded before the next Advance
    // steps past its first frame.
    void TapScreen() {
        h.Tap(0, ScreenPoint(performance->Owner()));
        Note();
    }
    // A drag across most of the screen, or one of `length` screen points.
    void Flick(float length = 400) {
        const engine::Vec2 from = ScreenPoint(performance->Owner());
        h.TouchDown(0, from);
        h.StepFrames(1, kFrame);
        for (int i = 1; i <= 5; ++i) {
            h.TouchMove(0, from + engine::Vec2{length * static_cast<float>(i) / 5, 0});
            h.StepFrames(1, kFrame);
        }
        h.TouchUp(0, from + engine::Vec2{length, 0});
        h.StepFrames(1, kFrame);
        Note();
    }
    // The release frames let the button deliver its press before the caller looks at the result.
    // No clip is noted here.
    void PressSkip() {
        h.Tap(0, ScreenPoint(performance->skipButton->Owner()));
        h.StepFrames(chrome_test::kReleaseFrames, kFrame);
    }

    // The initialiser runs before the constructor's body, so the recording loads are in place
    // before any performance is created.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    Zavel::Common::Utility::LoadChecker checker;
    // Note tests this for null, but TapScreen, Flick and PressSkip use it directly and so need a
    // Make before them.
    engine::Ref<GachaResultPerformance> performance;
    // Raised by the finish callback given to each performance; a test that makes several resets it
    // itself.
    int finishes = 0;
    std::vector<std::string> clips;
    // The play time at the last Note, kept to tell a restarted clip from one that is still
    // running.
    double lastTime = 0;
};

Response CharaDraw(std::vector<Data::GachaCharaCardData> cards) {
    Response res;
    res.gachaId = "gacha_0001";
    res.charaCardList = std::move(cards);
    return res;
}

Response SceneDraw(std::vector<Data::GachaSceneCardData> cards) {
    Response res;
    res.gachaId = "gacha_0002";
    res.sceneCardList = std::move(cards);
    return res;
}

// The two taps fall in different clips. The first lands about 0.3 s into Flick, which runs 1 s,
// and drops ConsumeTicket from the sequence; the second lands about 1.1 s into AppearCard1, ahead
// of the door's sound at 2 s.
TEST_F(GachaPerformanceTest, CharaDrawOpensWithAFlickAndATapInFlickLeavesOutTheTicket) {
    auto* chara =
        Make<GachaResultPerformance>(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime,
                                     CharaDraw({CharaCard("a", false, false, false)}));
    ASSERT_NE(chara, nullptr);
    chara->Play();
    Advance(1);
    Flick(5);
    Advance(1);
    // A single entry also shows that Start was not begun again by the short drag, since a restart
    // would have been noted as a second one.
    EXPECT_EQ(clips, std::vector<std::string>{"Start"}) << "a short drag opens nothing";
    EXPECT_TRUE(chara->flickChecker->Owner().ActiveSelf());
    Flick();
    Advance(0.3);
    EXPECT_FALSE(chara->flickChecker->Owner().ActiveSelf()) << "hidden once it is flicked";
    TapScreen();
    Advance(0.1);
    // AppearCard1's door opens at 2 s: a tap during the clip silences it.
    Advance(1);
    TapScreen();
    // Long enough for what is left of AppearCard1 and the 1.5 s of AppearCard2, whether or not the
    // tap shortened the first.
    Advance(4);
    EXPECT_EQ(clips, (std::vector<std::string>{"Start", "Flick", "AppearCard1", "AppearCard2"}));
    // Two drags were made and one sound is expected, so the short drag must stay silent as well.
    EXPECT_EQ(Played(SoundCueName::zvl_se_menu_gacha_chara_flick), 1);
    EXPECT_EQ(Played(SoundCueName::zvl_se_menu_gacha_chara_effect_1), 0) << "no ticket taken";
    EXPECT_EQ(Played(SoundCueName::zvl_se_menu_gacha_chara_effect_2), 0) << "the door silenced";
    EXPECT_EQ(finishes, 1) << "a plain copy passes without a tap";
}

// A plain copy finishes by itself, while a card with music or a medal needs two taps. The check
// before each tap proves that the performance did wait; the one after the loop proves that the
// last tap ended it, once.
TEST_F(GachaPerformanceTest, EachCharaCardTakesTheTapsItsNewsNeed) {
    struct Case {
        const char* name;
        Data::GachaCharaCardData card;
        int taps;
        std::vector<std::string> clips;
    };
    const std::vector<Case> cases{
        {"plain copy",
         CharaCard("a", false, false, false),
         0,
         {"Start", "Flick", "ConsumeTicket", "AppearCard1", "AppearCard2"}},
        {"new with music",
         CharaCard("b", true, true, false),
         2,
         {"Start", "Flick", "ConsumeTicket", "AppearCard1", "AppearCard2"}},
        {"medal change",
         CharaCard("c", false, false, true),
         2,
         {"Start", "Flick", "ConsumeTicket", "AppearCard1", "AppearCard2", "MedalChange"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both carry over from the previous case, and the checks below compare whole values.
        finishes = 0;
        clips.clear();
        auto* chara = Make<GachaResultPerformance>(
            AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime, CharaDraw({c.card}));
        ASSERT_NE(chara, nullptr);
        chara->Play();
        Advance(0.6);
        Flick();
        // Flick, ConsumeTicket, AppearCard1 and AppearCard2 run their whole lengths.
        Advance(1 + 1 + 2.5 + 1.5 + 0.2);
        for (int tap = 0; tap < c.taps; ++tap) {
            EXPECT_EQ(finishes, 0) << "before tap " << tap;
            TapScreen();
            // The medal card's first tap starts MedalChange, which gets a little longer to be
            // playing before the second tap arrives.
            Advance(c.card.isChangedCharaMedal && tap == 0 ? 0.2 : 0.1);
        }
        Advance(0.2);
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(clips, c.clips);
        // The finished screen goes, and a frame passes, before the next case builds its own; taps
        // are aimed at screen points, so two screens at once could compete for them.
        engine::SceneObject::Destroy(&chara->Owner());
        h.StepFrames(1);
    }
}

// Without a ticket the skip ends the performance at once. With one, the skip leads to the award,
// which holds the finish back until it is tapped.
TEST_F(GachaPerformanceTest, SkipFinishesOnceAndATicketIsStillAwarded) {
    struct Case {
        bool ticket;
        int finishesAtSkip;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.ticket);
        finishes = 0;
        Response res = SceneDraw({SceneCard(3), SceneCard(5)});
        res.isGotGachaTicket = c.ticket;
        res.gachaPlayCountToGetTicket = 10;
        // The ticket's data is filled in for both cases, so isGotGachaTicket alone decides whether
        // the award is shown.
        res.gotGachaTicket.emplace();
        // The quantity is what the player holds after the draw: 3 held with 1 just won gives 2
        // before and 3 after in the award's texts.
        res.gotGachaTicket->qty = 3;
        res.gotGachaTicket->gotQty = 1;
        res.gotGachaTicket->name = "G_item_name_gacha_ticket_02";
        auto* scene = Make<SceneGachaResultPerformance>(
            AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime, res);
        ASSERT_NE(scene, nullptr);
        scene->Play();
        Advance(0.6);
        Flick();
        Advance(0.5);
        PressSkip();
        EXPECT_EQ(finishes, c.finishesAtSkip);
        if (!c.ticket) {
            PressSkip();
            EXPECT_EQ(finishes, 1) << "the skip button is inert after its press";
            // This cue belongs to the first stage of a rarity 3 card, the first card of this draw,
            // so its absence shows the skip came before any stage played.
            EXPECT_EQ(Played(SoundCueName::zvl_se_menu_gacha_scene_effect_low_1), 0);
        } else {
            EXPECT_FALSE(scene->skipButton->Owner().ActiveSelf());
            EXPECT_EQ(scene->gotGachaTicketBeforeNumText->GetViewText(), "2枚");
            EXPECT_EQ(scene->gotGachaTicketAfterNumText->GetViewText(), "3枚");
            TapScreen();
            Advance(0.1);
            EXPECT_EQ(finishes, 1) << "after the tap on the award";
        }
        engine::SceneObject::Destroy(&scene->Owner());
        h.StepFrames(1);
    }
}

// The first half looks at the card backs just after the flick, the second at the stages of a
// single card. The expected images step by 10 / cards rounded down: 5 cards give a step of 2 and
// 0, 2, 4, 6, 8; 3 cards give 3 and 0, 3, 6.
TEST_F(GachaPerformanceTest, CardBacksSpreadOverTheImagesAndRarityGradesTheStages) {
    struct Case {
        int cards;
        std::vector<int> images;
    };
    for (const Case& c :
         {Case{10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{5, {0, 2, 4, 6, 8}}, Case{3, {0, 3, 6}}}) {
        SCOPED_TRACE(c.cards);
        std::vector<Data::GachaSceneCardData> cards(static_cast<std::size_t>(c.cards),
                                                    SceneCard(4));
        auto* scene = Make<SceneGachaResultPerformance>(
            AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime, SceneDraw(cards));
        ASSERT_NE(scene, nullptr);
        scene->Play();
        Advance(0.6);
        Flick();
        Advance(0.2);
        std::vector<int> enabled;
        for (std::size_t i = 0; i < scene->multiSceneCardImageList.size(); ++i) {
            const auto& image = scene->multiSceneCardImageList[i];
            if (image->Enabled()) {
                enabled.push_back(static_cast<int>(i));
                // The cards are all of rarity 4, whose back is the rare sprite.
                EXPECT_EQ(image->GetSprite(), scene->rareSceneCardBackSprite);
            }
        }
        EXPECT_EQ(enabled, c.images);
        engine::SceneObject::Destroy(&scene->Owner());
        h.StepFrames(1);
    }

    // Rarity picks the suffix of the three stage clips and the first stage's cue. Rarity 9 falls
    // back to the N grade and is reported as an error.
    struct Grade {
        int rarity;
        const char* suffix;
        SoundCueName first;
        int errors;
    };
    // The error count below reads logged messages, so logging has to be on before the draws are
    // made.
    engine::Log::SetEnabled(true);
    for (const Grade g : {Grade{3, "N", SoundCueName::zvl_se_menu_gacha_scene_effect_low_1, 0},
                          Grade{4, "R", SoundCueName::zvl_se_menu_gacha_scene_effect_middle_1, 0},
                          Grade{5, "SR", SoundCueName::zvl_se_menu_gacha_scene_effect_high_1, 0},
                          Grade{9, "N", SoundCueName::zvl_se_menu_gacha_scene_effect_low_1, 1}}) {
        SCOPED_TRACE(g.rarity);
        clips.clear();
        h.ClearLogs();
        // Rarities 3 and 9 share the same first cue and each expects it exactly once, so starts
        // kept from an earlier grade would spoil the count.
        Backend().ClearEvents();
        auto* scene = Make<SceneGachaResultPerformance>(
            AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime,
            SceneDraw({SceneCard(g.rarity)}));
        ASSERT_NE(scene, nullptr);
        scene->Play();
        Advance(0.6);
        Flick();
        // One second each for Single and the three stages, plus a margin that leaves the card
        // waiting for its tap.
        Advance(1 + 1 + 1 + 1 + 0.2);
        const std::string suffix = g.suffix;
        EXPECT_EQ(clips, (std::vector<std::string>{"SceneStart", "Single", "Anime01" + suffix,
                                                   "Anime02" + suffix, "Anime03" + suffix}));
        EXPECT_EQ(Played(g.first), 1);
        const auto errors = h.LogsOfType(engine::LogType::Error);
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const engine::LogMessage& m) {
                                    // Counting by this phrase keeps unrelated errors out of the
                                    // result.
                                    return m.condition.find("outside 1-5") != std::string::npos;
                                }),
                  g.errors)
            << "reported once";
        TapScreen();
        Advance(0.1);
        EXPECT_EQ(finishes > 0, true);
        finishes = 0;
        engine::SceneObject::Destroy(&scene->Owner());
        h.StepFrames(1);
    }
}

// The tap goes from Anime01SR straight to Anime03SR, so Anime02SR never appears in the clips, and
// the growth panel is already in its final state when the card comes to rest.
TEST_F(GachaPerformanceTest, ATapInTheFirstStageCompletesTheRankUpAtOnce) {
    auto* scene = Make<SceneGachaResultPerformance>(
        AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime,
        SceneDraw({SceneCard(5, true)}));
    ASSERT_NE(scene, nullptr);
    scene->Play();
    Advance(0.6);
    Flick();
    Advance(1.1);  // the card back
    TapScreen();   // in Anime01SR
    Advance(1.1);  // Anime03SR plays its whole length
    EXPECT_EQ(clips, (std::vector<std::string>{"SceneStart", "Single", "Anime01SR", "Anime03SR"}));
    SceneCardGrowthPerformance& growth = *scene->growthPerformance;
    EXPECT_TRUE(growth.Owner().ActiveSelf());
    EXPECT_TRUE(growth.rankUp->ActiveSelf()) << "completed without a wait";
    EXPECT_FALSE(growth.expUp->ActiveSelf());
    EXPECT_EQ(growth.afterUsePointMax->GetViewText(), "1200");
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*growth.expGauge->gaugeImage).SizeDelta().x,
                    growth.expGauge->gaugeMaxWidth);
    // The growth would take 3 in full, more than the 1.1 s stepped since the tap, so the final
    // values above cannot come from its running to the end.
    EXPECT_FLOAT_EQ(growth.TotalAnimationTime(), 3);
    EXPECT_EQ(finishes, 0) << "the card waits for its tap";
    {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        // Taken before the move, since the render system then owns the backend. The pointer holds
        // until render is destroyed at the end of this block.
        engine::SoftwareBackend* shot = owned.get();
        engine::RenderSystem render(h.GetRuntime(), std::move(owned));
        // A frame has to be drawn after the render system exists, or there would be nothing to
        // save or sample.
        h.StepFrames(1, kFrame);
        shot->SaveScreenshot(::testing::TempDir() + "zavel_gacha_scene_rank_up.png");
        // The full gauge near its right end, and the rank-up sign.
        // The pixel at a fraction `fx` across the object, halfway up.
        const auto at = [&](engine::SceneObject& object, float fx) {
            // The fraction runs from corner 0 to corner 2, left to right: 0.95 falls just inside
            // the gauge's right edge, 0.5 in the middle of the sign.
            const auto c = engine::RectTransform::Of(object).WorldCorners();
            const engine::Vec3 world{c[0].x + (c[2].x - c[0].x) * fx, (c[0].y + c[2].y) / 2, 0};
            const engine::Vec2 p = Screen().GetComponent<engine::Canvas>()->WorldToScreen(world);
            return shot->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        const engine::Color fill = at(*growth.expGauge->gaugeImage, 0.95f);
        EXPECT_NEAR(fill.r, 0.95f, 0.05f);
        EXPECT_NEAR(fill.b, 0.3f, 0.05f);
        const engine::Color sign = at(*growth.rankUp, 0.5f);
        EXPECT_NEAR(sign.g, 0.75f, 0.05f);
    }
    TapScreen();
    Advance(0.1);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha::Performance
