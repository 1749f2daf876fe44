// The stage-map result scene's fixed sequence on the frames' clock: its steps in order for each
// kind of stage, the popups and which of them speaks, a tap that skips only the running phase,
// and the buttons that end it. Taps go in at screen points.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Master/MasterManager.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/PlayerLvUp/UIPlayerLvUpPopup.h"
#include "Scenes/PuzzleResult/HighScoreRewardPopup/UIHighScoreRewardPopup.h"
#include "Scenes/PuzzleResult/HighScoreUpdate/UIHighScoreUpdatePopup.h"
#include "Scenes/PuzzleResult/PuzzleResultScene.h"
#include "Scenes/PuzzleResult/TotalChallengeBoost/UITotalChallengeBoostDialog.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ResultFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::PuzzleResult {
namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using HighScoreUpdate::UIHighScoreUpdatePopup;
using Zavel::Common::User::UserManager;
using Zavel::Common::User::Data::UserCharaCardVoiceData;
using Notices = Zavel::Scenes::Common::Notice::NoticeManager;
using StageType = PuzzleResultController::StageType;
using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;

// One id ties the data together: the party member, the high-score deck, the owned voice and the
// voice sheet's path all use it. The number is also written out in the sheet's path below, so the
// two must change together.
const std::string kCard = "1001";
const std::string kVoiceSheet = "Ids/CharaCard/1001/Sounds/Voice/AddDownload/zvl_vo_highscore_1001";

// Builds an answer that leads to no popup: the fields for level-up, rankings and use points stay
// unset, and each test fills in the ones it wants. Score and bonus add up to 1000 + 234 = 1234,
// the value the score display must end on.
PuzzleResultSceneDataPack::Response Answer(StageType type, bool isClear) {
    PuzzleResultSceneDataPack::Response response;
    response.stagemapId = "stagemap_001";
    response.stagemapName = "map_name";
    response.stageData.emplace();
    response.stageData->stageMaster.emplace();
    response.stageData->stageMaster->stageId = "stage_001_01";
    response.stageData->stageMaster->stageType = type;
    response.stageData->challengeList.emplace();
    response.isClear = isClear;
    response.score = 1000;
    response.scoreBonus = 234;
    response.highScore = 1234;
    response.partyMemberList.emplace(1);
    response.partyMemberList->front().charaCardId = kCard;
    return response;
}

std::shared_ptr<PuzzleResultSceneDataPack> Pack(PuzzleResultSceneDataPack::Response response) {
    PuzzleResultSceneDataPack::DetailResponse details;
    details.highScoreDeckData.emplace();
    // The deck names the same card as the party, the one for which the fixture provides a voice.
    details.highScoreDeckData->charaCardId = kCard;
    return std::make_shared<PuzzleResultSceneDataPack>(std::move(response), std::move(details),
                                                       PuzzleResultSceneDataPack::StageData{});
}

struct PuzzleResultSequenceTest : chrome_test::ResultFixture {
    Zavel::TestSupport::BundleShelf shelf;
    // What the driver saw, in order: popups by kind and the Next and OK buttons.
    std::vector<std::string> trace;

    PuzzleResultSequenceTest() {
        OfferResultSceneSheets();
        // The card's voice entry and the cue sheet below belong together: the high-score popup
        // must find both for the voice starts to be counted.
        UserManager::Instance().UserVoiceData()->Update(
            {UserCharaCardVoiceData::Data(kCard, VoiceType::highscore, {0b1})});
        sheets->inBuild[kVoiceSheet] = framework_test::OneCueSheet("zvl_vo_highscore_1001_00", 0.2);
        // The reward texts carry made-up prefixes and bare placeholders, so a dialog's text shows
        // which message was picked and with what values: "heart:{0}/{1}/{2}" becomes
        // "heart:ヴェマーラ/100/3".
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
            {{"card_name_1001", "ヴェマーラ"},
             {"ranking_name_1", "週間ランキング"},
             {"G_SceneCard_UsePoint_ItemGet_001", "gem:{0}/{1}/{2}"},
             {"G_CharaCard_UsePoint_ItemGet_003", "heart:{0}/{1}/{2}"},
             {"G_CharaCard_UsePoint_ItemGet_001", "voice:{0}/{1}"},
             {"scene_name_7", "夏の思い出"},
             {"G_friendList_dialog_main_apply", "apply:{0}"}});
        for (
            auto item :
            {Dialog::AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker,
             Dialog::AssetBundleItem::
                 Scenes__PuzzleResult__HighScoreUpdate__UITemplates__HighScoreUpdate,
             Dialog::AssetBundleItem::
                 Scenes__PuzzleResult__HighScoreRewardPopup__UITemplates__HighScoreRewardPopup,
             Dialog::AssetBundleItem::Scenes__PlayerLvUp__UITemplates__PlayerLvUp,
             Dialog::AssetBundleItem::
                 Scenes__PuzzleResult__TotalChallengeBoost__UITemplates__TotalChallengeBoostDialog,
             Dialog::AssetBundleItem::
                 Scenes__Common__Dialog__UsePointUpResultDialog__UITemplates__UsePointUpResultDialog,
             Dialog::AssetBundleItem::Scenes__Friend__UITemplates__FriendDialog}) {
            // The scene looks these templates up by asset path while it runs, so they have to be
            // on the shelf before a test opens it.
            ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        PuzzleResultScene::Register(h.GetRuntime().Scenes());
        StandInScenes::Register(h.GetRuntime().Scenes());
    }

    // Looked up afresh on each call, since the tests that loop open a new scene each round. It
    // gives null while no result scene is active, which the loop in Open() relies on.
    PuzzleResultController* Controller() {
        auto* scene = engine::SceneObject::FindFirstActive<PuzzleResultScene>();
        return scene ? scene->sceneController.Get() : nullptr;
    }
    // Only valid once Open() has passed, as neither the controller nor its view is checked here.
    UIComponents::UIPuzzleResult& View() { return *Controller()->puzzleResult; }
    bool Active(engine::Component* component) {
        // A null component counts as not shown, so the tests can ask about widgets that may not be
        // there.
        return component && component->Owner().ActiveInHierarchy();
    }
    // One frame with every held load handed over.
    void Frame() {
        // Released before the step, so the frame can already use what was handed over. Loads
        // requested during that frame wait for the next call.
        loads->ReleaseAll();
        h.StepFrames(1);
    }

    // The scene through the real change, its loads handed over as they come.
    void Open(std::shared_ptr<PuzzleResultSceneDataPack> pack) {
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::PuzzleResult, std::move(pack),
            Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
        // Waits at most 600 frames for three things: the change has ended, the controller exists
        // and its view has arrived. The controller is tested before it is dereferenced, and the
        // order of the conditions keeps that so.
        for (int i = 0; i < 600 && (SceneManager::Instance()->IsSceneLoading() || !Controller() ||
                                    !Controller()->puzzleResult);
             ++i) {
            Frame();
        }
        // A failed ASSERT only leaves this helper, not the test that called it. Callers therefore
        // wrap Open() in ASSERT_NO_FATAL_FAILURE, or they would go on to use a missing view.
        ASSERT_NE(Controller(), nullptr);
        ASSERT_TRUE(Controller()->puzzleResult) << "the view arrived";
        ASSERT_FALSE(SceneManager::Instance()->IsSceneLoading());
    }

    // Answers every popup with its OK as soon as it takes taps, until `done`; each popup once.
    bool DriveUntil(const std::function<bool()>& done, int frames = 60 * 30) {
        // Remembers the popup tapped last. It can stay active for a while as it closes, and
        // without this it would be tapped again on each turn.
        engine::Object* answered = nullptr;
        for (int i = 0; i < frames; ++i) {
            // Asked before each turn, so a test can also use `done` to watch the screen frame by
            // frame. A turn that taps does not ask again until the tap is over.
            if (done()) {
                return true;
            }
            engine::SceneObject* ok = nullptr;
            engine::Object* popup = nullptr;
            if (auto* high = engine::SceneObject::FindFirstActive<UIHighScoreUpdatePopup>()) {
                popup = high;
                // Noted only once it is fully shown, since the kind is read from which of its
                // parts are active.
                if (Shown(*high)) {
                    ok = &high->okBUtton->Owner();
                    Note(popup, HighScoreKind(*high));
                }
            } else if (auto* lv =
                           engine::SceneObject::FindFirstActive<PlayerLvUp::UIPlayerLvUpPopup>()) {
                popup = lv;
                if (Shown(*lv)) {
                    ok = &lv->okButton->Owner();
                    Note(popup, "LvUp");
                }
            } else if (auto* reward = engine::SceneObject::FindFirstActive<
                           HighScoreRewardPopup::UIHighScoreRewardPopup>()) {
                popup = reward;
                ok = &reward->okButton->Owner();
                // The ranking reward is noted as soon as it is active, without the fade check the
                // other two get. Its tap still waits for the OK button.
                Note(popup, "RankingReward");
            }
            // Its OK may come in with the popup's own timeline.
            if (ok && popup != answered && ok->ActiveInHierarchy()) {
                answered = popup;
                Tap(ScreenPoint(*ok), chrome_test::kReleaseFrames);
                continue;
            }
            Frame();
        }
        // One last look, for a state that was reached on the final turn.
        return done();
    }
    // Called on every turn while a popup is up, but it adds an entry only when the popup object
    // changes. Two ranking popups in a row are two objects and give "Ranking" twice.
    void Note(engine::Object* popup, const std::string& kind) {
        if (popup != noted) {
            noted = popup;
            trace.push_back(kind);
        }
    }
    engine::Object* noted = nullptr;
    static bool Shown(engine::Component& popup) {
        // A popup that is still fading, or that does not take input yet, is not shown. One without
        // a CanvasGroup counts as shown from the start.
        auto* group = popup.Owner().GetComponent<engine::CanvasGroup>();
        return !group || (group->Alpha() == 1 && group->Interactable());
    }
    static std::string HighScoreKind(UIHighScoreUpdatePopup& popup) {
        // All three kinds share one popup class, so the active root tells them apart. The card
        // kind is what remains, and its name text is active only if the answer brought the card's
        // name.
        if (popup.playerHighScoreRoot->ActiveSelf()) {
            return "Player";
        }
        if (popup.rankingHighScoreRoot->Owner().ActiveSelf()) {
            return "Ranking";
        }
        return popup.fuboHighScoreRoot->charaCardNameText->Owner().ActiveSelf() ? "Fubo(named)"
                                                                                : "Fubo";
    }
    bool NextShown() { return Active(View().footer->nextButton.Get()); }
    bool OkShown() { return Active(View().footer->okButton.Get()); }
    void TapNext() { Tap(ScreenPoint(View().footer->nextButton->Owner()), 2); }
    // Where a tap hits an object of a camera canvas: the view's and the popups'.
    static engine::Vec2 ScreenPoint(engine::SceneObject& object) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (10, 20) and (30,
        // 60) give (20, 40). The canvas then turns this world point into a screen point for Tap.
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        return object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    // Counts over all the events recorded so far, so a test clears them first if it wants only its
    // own starts.
    static int VoiceStarts() {
        int count = 0;
        for (const engine::SoundEvent& e : Backend().Events()) {
            count += e.kind == engine::SoundEventKind::Start && e.sheet == kVoiceSheet ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PuzzleResultSequenceTest, EachKindOfStageShowsItsPanelsInOrderAndEndsOnItsButtons) {
    struct Case {
        const char* name;
        StageType type;
        bool isClear;
        bool bossFirst;
        bool normalAtEnd;
        // Cumulative stages show their own list in place of the star row.
        bool starRow;
    };
    // A boss stage begins on the boss panel. When it is cleared the normal panel takes over, and
    // after a failure the boss panel stays, so exactly one of the two is active at the end in each
    // case.
    for (const Case& c : {Case{"normal cleared", StageType::normal, true, false, true, true},
                          Case{"mid boss failed", StageType::mid_boss, false, false, true, false},
                          Case{"boss failed", StageType::boss_normal, false, true, false, true},
                          Case{"boss cleared", StageType::boss_scene, true, true, true, false},
                          Case{"viewer, reported", StageType::viewer, true, false, true, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Open(Pack(Answer(c.type, c.isClear))));
        UIComponents::UIPuzzleResult& view = View();
        EXPECT_EQ(Controller()->IsBossStage(), c.bossFirst);
        // The first frame of each widget on screen.
        std::vector<std::pair<std::string, engine::Component*>> widgets{
            {"panel", c.bossFirst ? static_cast<engine::Component*>(view.uiBossPanel.Get())
                                  : view.uiNomalPanel.Get()},
            {"score", view.uiScore.Get()},
            {"icon", view.resultIcon.Get()},
            {"challenges", view.challengeList.Get()},
            {"cumulative", view.totalChallengeList.Get()},
            {"reward", view.playerRewardResult.Get()},
            {"footer", view.footer.Get()},
        };
        std::vector<std::string> order;
        ASSERT_TRUE(DriveUntil([&] {
            for (auto& [name, widget] : widgets) {
                if (widget && Active(widget)) {
                    order.push_back(name);
                    // Cleared once recorded, so each name enters `order` a single time. Widgets
                    // that appear in the same frame are recorded in the order of the table.
                    widget = nullptr;
                }
            }
            return NextShown();
        }));
        std::vector<std::string> expected{"panel", "score", "icon", "reward", "footer"};
        // Index 3 lies between "icon" and "reward". Since the whole list is compared, the test
        // also fails if both the star row and the cumulative list come up.
        expected.insert(expected.begin() + 3, c.starRow ? "challenges" : "cumulative");
        EXPECT_EQ(order, expected);
        EXPECT_EQ(Active(view.uiNomalPanel.Get()), c.normalAtEnd);
        EXPECT_EQ(Active(view.uiBossPanel.Get()), c.bossFirst && !c.isClear);
        EXPECT_EQ(view.uiScore->DispScore(), 1234) << "score and bonus, counted up";
        EXPECT_FALSE(Active(view.puzzleMemberResult.Get())) << "the party waits for Next";
        EXPECT_EQ(Notices::Instance()->GetState(), Notices::State::Pause);

        // The second phase starts only with this tap; the party's results and the closing buttons
        // belong to it.
        TapNext();
        ASSERT_TRUE(DriveUntil([&] { return OkShown(); }));
        EXPECT_TRUE(Active(view.puzzleMemberResult.Get()));
        EXPECT_FALSE(NextShown());
        EXPECT_EQ(Active(view.footer->retryButton.Get()), !c.isClear) << "Retry after a failure";
        EXPECT_EQ(Notices::Instance()->GetState(), Notices::State::Play) << "notices at the end";
        EXPECT_TRUE(trace.empty()) << "no popup without its data";
    }
}

TEST_F(PuzzleResultSequenceTest, PopupsFollowInTheirOrderAndOnlyTheFirstHighScoreSpeaks) {
    using Data = Zavel::Common::Network::Http::Protocol::Data::RankingRankUpdateData;
    Data ranking;
    ranking.nameMsgId = "ranking_name_1";
    ranking.afterRank = 3;
    struct Case {
        const char* name;
        bool player;
        int rankings;
        bool fubo;
        bool usePointData;
        std::vector<std::string> popups;
    };
    // The level-up and ranking reward data are set in each case, so those two popups frame the
    // list and only the high-score popups between them vary.
    for (const Case& c : {
             Case{"every popup",
                  true,
                  2,
                  true,
                  true,
                  {"LvUp", "Player", "Ranking", "Ranking", "Fubo(named)", "RankingReward"}},
             Case{"rankings only",
                  false,
                  2,
                  false,
                  false,
                  {"LvUp", "Ranking", "Ranking", "RankingReward"}},
             Case{"card without its use points",
                  false,
                  0,
                  true,
                  false,
                  {"LvUp", "Fubo", "RankingReward"}},
         }) {
        SCOPED_TRACE(c.name);
        // The trace belongs to the fixture and would otherwise still hold the popups of the case
        // before.
        trace.clear();
        auto answer = Answer(StageType::normal, true);
        answer.playerLevelupRewardData.emplace().scorePercent = 5;
        answer.isNewPlayerHighScore = c.player;
        if (c.rankings > 0) {
            // Both entries are copies of the same ranking, so the test shows that each entry gets
            // a popup of its own, even with equal data.
            answer.rankingRankUpdateDataList.emplace(static_cast<std::size_t>(c.rankings), ranking);
        }
        answer.isNewCharaCardHighScore = c.fubo;
        // The card's name comes only with the use-point data. Without it the high-score popup
        // still opens but hides the name, which the trace shows as "Fubo" in place of
        // "Fubo(named)".
        if (c.usePointData) {
            auto& usePoint = answer.charaCardUsePointUpData.emplace();
            usePoint.charaCardId = kCard;
            usePoint.charaCardNameMsgId = "card_name_1001";
        }
        answer.rankingScoreRewardDataList.emplace(1);
        ASSERT_NO_FATAL_FAILURE(Open(Pack(answer)));
        // Drops the starts of earlier cases, so that the single voice counted below is this
        // round's own.
        Backend().ClearEvents();
        ASSERT_TRUE(DriveUntil([&] { return NextShown(); }));
        EXPECT_EQ(trace, c.popups);
        EXPECT_EQ(VoiceStarts(), 1) << "the first high-score popup speaks, the others do not";
    }
}

TEST_F(PuzzleResultSequenceTest, ATapSkipsOnlyTheRunningPhaseAndNoPopup) {
    // A failed stage, so that Retry has to appear at the end even though the first phase was
    // skipped.
    auto answer = Answer(StageType::normal, false);
    answer.playerLevelupRewardData.emplace().coinLimit = 100;
    ASSERT_NO_FATAL_FAILURE(Open(Pack(answer)));
    UIComponents::UIPuzzleResult& view = View();
    // A skip needs a running phase, so the tap waits until the first panel has come in.
    for (int i = 0; i < 60 && !Active(view.uiNomalPanel.Get()); ++i) {
        Frame();
    }
    ASSERT_TRUE(Active(view.uiNomalPanel.Get())) << "the panel step runs";
    ASSERT_TRUE(Controller()->IsPossibleSkipAnimation());
    Tap({320, 900}, 1);
    EXPECT_TRUE(view.IsSkipAnimation());

    // Every later step of the phase jumps to its end; the level-up popup still waits 0.3 s.
    int frames = 0;
    for (; frames < 120 && !Active(view.footer.Get()); ++frames) {
        Frame();
    }
    // Thirty frames are half a second, far less than the unskipped steps may take. The score must
    // still stand at its final value and not where the count was cut off.
    EXPECT_LT(frames, 30) << "phase one ended at once";
    EXPECT_EQ(view.uiScore->DispScore(), 1234);
    int wait = 0;
    for (; wait < 120 && !engine::SceneObject::FindFirstActive<PlayerLvUp::UIPlayerLvUpPopup>();
         ++wait) {
        Frame();
    }
    // At 60 frames a second 0.3 s is 18 frames. The bound is 17 because the loop before may
    // already have used one of them; the upper bound only rules out a much longer wait.
    EXPECT_GE(wait, 17) << "0.3 s before the level-up popup";
    EXPECT_LT(wait, 40);

    // A tap beside the open popup reaches the blocker, which no longer skips.
    auto* popup = engine::SceneObject::FindFirstActive<PlayerLvUp::UIPlayerLvUpPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Controller()->IsPossibleSkipAnimation());
    Tap({20, 20}, 5);
    EXPECT_TRUE(engine::SceneObject::FindFirstActive<PlayerLvUp::UIPlayerLvUpPopup>());

    ASSERT_TRUE(DriveUntil([&] { return NextShown(); }));
    EXPECT_FALSE(view.IsSkipAnimation()) << "the skip does not reach the party";
    TapNext();
    int memberFrames = 0;
    for (; memberFrames < 120 && !OkShown(); ++memberFrames) {
        Frame();
    }
    // Had the skip carried over, the OK button would come almost at once. More than 15 frames show
    // that the member list was animated.
    EXPECT_GT(memberFrames, 15) << "the member list played its clip";
    EXPECT_TRUE(OkShown());
    EXPECT_TRUE(Active(view.footer->retryButton.Get()));
}

TEST_F(PuzzleResultSequenceTest, AfterTheGrowthEachCardRewardThenTheFriendQuestionWaits) {
    using Zavel::Common::Network::Http::Protocol::Data::ItemType;
    using Zavel::Common::Network::Http::Protocol::Data::SceneCardUsePointUpData;
    auto answer = Answer(StageType::normal, true);
    // The chara card's rewards come first; one this build cannot word is reported and passed.
    auto& chara = answer.charaCardUsePointUpData.emplace();
    chara.charaCardId = kCard;
    chara.charaCardNameMsgId = "card_name_1001";
    chara.rewardDatas.emplace();
    // Heart and voice have a text, while the background music between them has none. The voice
    // dialog must therefore follow the heart's directly, which shows that the gap does not stop
    // the list.
    for (const auto& [point, type] :
         {std::pair{100, ItemType::heart}, std::pair{200, ItemType::chara_card_bgm},
          std::pair{300, ItemType::chara_card_voice}}) {
        auto& reward = chara.rewardDatas->emplace_back();
        reward.usePoint = point;
        reward.itemData.emplace().itemType = type;
        reward.itemData->qty = 3;
    }
    // A card without rewards must not bring a dialog. It is placed first to show that the card
    // after it still gets its own.
    SceneCardUsePointUpData without;
    without.sceneCardId = "scene_6";
    SceneCardUsePointUpData with;
    with.sceneCardId = "scene_7";
    with.sceneCardNameMsgId = "scene_name_7";
    with.rewardDatas.emplace();
    for (std::int64_t point : {100, 200}) {
        auto& reward = with.rewardDatas->emplace_back();
        reward.usePoint = point;
        reward.itemData.emplace().itemType = ItemType::gem;
        // The quantity follows from the point, 100 giving 10 and 200 giving 20, so the two gem
        // dialogs have different texts and their order can be checked.
        reward.itemData->qty = static_cast<std::int32_t>(point / 10);
    }
    answer.sceneCardUsePointUpDataList = std::vector{without, with};
    answer.friendData.emplace().nicknameText = "ともだち";
    ASSERT_NO_FATAL_FAILURE(Open(Pack(answer)));
    ASSERT_TRUE(DriveUntil([&] { return NextShown(); }));
    TapNext();

    std::vector<std::string> dialogs;
    Friend::FriendDialog* question = nullptr;
    // A loop of its own, because DriveUntil neither answers nor records this dialog. It runs for
    // up to 1200 turns and ends when the friend question appears.
    for (int i = 0; i < 60 * 20 && question == nullptr; ++i) {
        if (auto* reward = engine::SceneObject::FindFirstActive<Dialog::UsePointUpResultDialog>()) {
            // Read before the tap, which closes the dialog. The tap's release frames let it go, so
            // the next turn does not record the same one again.
            dialogs.push_back(reward->mainText->GetText());
            EXPECT_FALSE(OkShown());
            Tap(ScreenPoint(reward->okButton->Owner()), chrome_test::kReleaseFrames);
            continue;
        }
        Frame();
        question = engine::SceneObject::FindFirstActive<Friend::FriendDialog>();
    }
    EXPECT_EQ(dialogs,
              (std::vector<std::string>{"heart:ヴェマーラ/100/3", "voice:ヴェマーラ/300",
                                        "gem:夏の思い出/100/10", "gem:夏の思い出/200/20"}));
    ASSERT_NE(question, nullptr) << "the friend application asks";
    EXPECT_EQ(question->userNameText->GetViewText(), "ともだち");
    EXPECT_EQ(question->messageText->GetViewText(), "apply:ともだち");
    // Half a second without an answer, to show that the sequence really stands still behind the
    // question.
    h.StepFrames(30);
    EXPECT_FALSE(OkShown()) << "the result waits for the answer";
    Tap(ScreenPoint(question->cancelButton->Owner()), chrome_test::kReleaseFrames);
    ASSERT_TRUE(DriveUntil([&] { return OkShown(); }, 120)) << "cancel ends the wait";
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Friend::FriendDialog>(), nullptr);
    EXPECT_FALSE(Active(View().footer->retryButton.Get())) << "no Retry after a clear";
}

TEST_F(PuzzleResultSequenceTest, ACumulativeStagesOfferShowsItsButtonAndMayOpenItsDialogFirst) {
    using TotalChallengeBoost::UITotalChallengeBoostDialog;
    // Both rounds carry the same offer and differ only in whether its dialog opens unasked. The
    // button in the challenge list must be there either way.
    for (const bool isPopup : {true, false}) {
        SCOPED_TRACE(isPopup ? "offered at once" : "offered by its button");
        auto answer = Answer(StageType::mid_boss, true);
        answer.challengeBoost.emplace();
        answer.challengeBoost->boostRate = 50;
        answer.challengeBoost->gemQty = 30;
        answer.challengeBoost->isPopup = isPopup;
        ASSERT_NO_FATAL_FAILURE(Open(Pack(std::move(answer))));
        UITotalChallengeBoostDialog* dialog = nullptr;
        ASSERT_TRUE(DriveUntil([&] {
            dialog = engine::SceneObject::FindFirstActive<UITotalChallengeBoostDialog>();
            // Stops at whichever comes first. Waiting for Next alone would run out of frames when
            // the dialog is open, since DriveUntil does not answer that dialog.
            return dialog != nullptr || NextShown();
        }));
        EXPECT_TRUE(Active(View().totalChallengeList->boostButton.Get())) << "the offer's button";
        ASSERT_EQ(dialog != nullptr, isPopup);
        if (dialog) {
            EXPECT_FALSE(NextShown()) << "Next waits for the dialog";
            // The dialog is active before it has faded in, so the tap waits until it takes input.
            ASSERT_TRUE(DriveUntil([&] { return Shown(*dialog); }));
            Tap(ScreenPoint(dialog->cancelButton->Owner()), chrome_test::kReleaseFrames);
            ASSERT_TRUE(DriveUntil([&] { return NextShown(); })) << "a cancel goes on to Next";
        }
        EXPECT_EQ(engine::SceneObject::FindFirstActive<UITotalChallengeBoostDialog>(), nullptr);
        TapNext();
        // Both ways must lead on to the party and its OK button, so that neither a declined offer
        // nor an unopened one holds up the end.
        ASSERT_TRUE(DriveUntil([&] { return OkShown(); }));
    }
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleResult
