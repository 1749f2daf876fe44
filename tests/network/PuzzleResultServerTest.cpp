// The stage-map result against the local server: a finished play's answer opens the real result
// scene, a driver taps Next and OK (or Retry) at screen points, and the one "stageMap/info" the
// button sends names the stage to reopen only for Retry; the stage map gets that answer.
#include <gtest/gtest.h>

// The Game headers name Common:: from within Zavel::Scenes: before Zavel::Scenes::Common exists.
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/State/GameManagerStateFinishRequestStagemap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Network/Http/Protocol/CharaCardDetailRequest.h"
#include "Common/Network/Http/Protocol/CharaCardDetailResponse.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/CharaCard/UICharaCardLevelUnlockConfirm.h"
#include "Scenes/Common/CharaCard/UIUserCharaCardIcon.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"
#include "Scenes/PuzzleResult/PuzzleResultScene.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/network/StagemapFinishResult.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::PuzzleResult {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Game::GameManager;
using Game::GameManagerStateFinishRequest;
using Game::GameManagerStateFinishRequestStagemap;

// Stands in for the stage map so that a test can see what the result scene hands over. It loads
// nothing and only keeps the data pack it is initialised with.
class StageMapScene : public SceneBase {
public:
    // Static, so a test can read the pack without finding the scene object. It also outlives a
    // test, so it is set back to null before each new opening; otherwise an old pack would pass
    // for a new answer.
    static inline std::shared_ptr<SceneDataPack> received;
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override { received = dataPack; }
};

// The screen point at the middle of an object, taken from two opposite corners so that the pivot
// does not matter. The offset is added after the conversion and so counts in screen pixels, with
// positive y upwards. The object must stand under a canvas, because the lookup's result is used
// unchecked.
engine::Vec2 ScreenPoint(engine::SceneObject& object, engine::Vec2 offset = {0, 0}) {
    const auto corners = engine::RectTransform::Of(object).WorldCorners();
    const engine::Vec2 centre = object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
        (corners[0] + corners[2]) * 0.5f);
    return {centre.x + offset.x, centre.y + offset.y};
}

// Whether some pixel within the object's rectangle has about this colour (a text's glyphs).
bool AnyPixelNear(const engine::SoftwareBackend& backend, engine::SceneObject& object,
                  engine::Color colour) {
    const engine::Vec2 centre = ScreenPoint(object);
    // The size is taken in the canvas's own units and walked as pixels around the centre, so this
    // fits objects of a fixed size on a canvas drawn at one unit to the pixel.
    const engine::Vec2 size = engine::RectTransform::Of(object).SizeDelta();
    for (int y = int(centre.y - size.y / 2); y < int(centre.y + size.y / 2); ++y) {
        for (int x = int(centre.x - size.x / 2); x < int(centre.x + size.x / 2); ++x) {
            const engine::Color c = backend.PixelAt(x, y);
            // Each channel may differ by just under 0.03, about 7 steps of 255. This lets rounding
            // pass while glyph edges blended with the background are mostly passed over; one full
            // pixel of the colour is enough.
            if (std::abs(c.r - colour.r) < 0.03f && std::abs(c.g - colour.g) < 0.03f &&
                std::abs(c.b - colour.b) < 0.03f) {
                return true;
            }
        }
    }
    return false;
}

class PuzzleResultServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    // Leaves every test with a booted runtime, the templates of the result screen on the shelf and
    // a started play, so that a test can call Finish at once. The scenes are registered before
    // Boot, and the shelf is filled before any scene asks for a template.
    PuzzleResultServerTest() {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::Splash), "Splash", [] {
            engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
        });
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::StageMap), "StageMap", [] {
            engine::SceneObject::Create("StageMap")->AddComponent<StageMapScene>();
        });
        PuzzleResultScene::Register(runtime.Scenes());
        StandInScenes::Register(runtime.Scenes());
        // Drops the pack that an earlier test in the same process may have left behind.
        StageMapScene::received = nullptr;
        Register();
        harness.Boot();
        harness.StepFrames(2);
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf, Dialog::AssetPath(
                       Dialog::AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker));
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf, Dialog::AssetPath(
                       Dialog::AssetBundleItem::Scenes__PuzzleResult__UITemplates__PuzzleResult));
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf, Dialog::AssetPath(
                       Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header));
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__GrowthConfirmDialog,
              Dialog::AssetBundleItem::
                  Scenes__Common__CharaCard__UITemplates__UICharaCardLevelUnlockConfirm,
              Dialog::AssetBundleItem::
                  Scenes__Common__ItemQtyBeforeAfter__UITemplates__UIItemQtyBeforeAfter,
              Dialog::AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__ResultEffectPopup,
              Dialog::AssetBundleItem::Scenes__DeckEdit__UITemplates__UICharaCardPortraitMedium}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        // The first Finish of a test reports this play. The extra parentheses keep the comma
        // between the template arguments from splitting the macro's argument.
        EXPECT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
            Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1, std::nullopt, 0))));
        // A test of several rounds makes a new manager each time the stage map has opened, since
        // Finish dereferences this pointer for its next state.
        manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // The play's finish sent and answered, and the result scene open on its answer.
    void Finish(std::int64_t score) { Finish(Zavel::TestSupport::StagemapFinishResult(score)); }
    // Drives the finish state by hand up to the open result scene. The assertions inside leave
    // only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well. With
    // expectView false the scene and its controller must still arrive, but the view may be null.
    void Finish(Protocol::PuzzleFinishGameRequest result, bool expectView = true) {
        PassPlayTime();
        // Kept in a member because the state has to live on while the frames below are pumped. The
        // request is captured by value, so the callback does not depend on this function's
        // parameter. The second callback gives the high score details on the spot, with just the
        // deck's card filled in.
        finish = std::make_unique<GameManagerStateFinishRequestStagemap>(
            *manager, [result] { return result; },
            [](const Protocol::PuzzleFinishGameResponse&) {
                Protocol::ProfileHighScoreInfoResponse details;
                details.highScoreDeckData.emplace().charaCardId = "chara_card_001_01";
                return details;
            },
            Protocol::Data::StageData{});
        // The test makes the state's updates itself: one after the start, then frames until the
        // answer has brought the state to End, then one more before the result scene is awaited.
        finish->StartState();
        finish->UpdateState(0);
        ASSERT_TRUE(
            Pump([&] { return finish->State() == GameManagerStateFinishRequest::EState::End; }));
        finish->UpdateState(0);
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::PuzzleResult));
        auto* scene = engine::SceneObject::FindFirstActive<PuzzleResultScene>();
        ASSERT_NE(scene, nullptr);
        // A plain pointer into the open result scene. Each Finish sets it anew, and it must not be
        // used once the stage map has opened.
        controller = scene->sceneController.Get();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(!expectView || controller->puzzleResult) << "the view arrived";
    }
    UIComponents::UIPuzzleResult& View() { return *controller->puzzleResult; }
    // A missing component counts as not shown, so this can be polled before the view is complete.
    // A button that is active itself but lies under a hidden parent is not shown either.
    bool Shown(engine::Component* component) {
        return component && component->Owner().ActiveInHierarchy();
    }
    // Taps the middle of the object as it is laid out now, then runs enough frames for the release
    // to be handled, so that the next tap starts afresh. The caller has to wait until the target
    // is shown.
    void TapAt(engine::SceneObject& target) {
        harness.Tap(0, ScreenPoint(target));
        harness.StepFrames(chrome_test::kReleaseFrames);
    }
    // Counts from the log's last Clear, so a test of several rounds clears the log first to see
    // one round's requests alone.
    std::vector<localserver::LoggedRequest> StageMapRequests() {
        return server.Log().EntriesFor("stageMap/info");
    }

    Zavel::TestSupport::BundleShelf shelf;
    GameManager* manager = nullptr;
    std::unique_ptr<GameManagerStateFinishRequestStagemap> finish;
    PuzzleResultController* controller = nullptr;
    // The order of these three members matters. The backend is made first, the reference is bound
    // to it, and only then does the render system take ownership. The pointer is null from then
    // on, while the reference still reaches the same object for reading pixels.
    std::unique_ptr<engine::SoftwareBackend> ownedBackend =
        std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *ownedBackend;
    engine::RenderSystem render{harness.GetRuntime(), std::move(ownedBackend)};
};

TEST_F(PuzzleResultServerTest, NextThenOkOrRetryLeaveForTheStageMapWithTheRightStage) {
    // A score of 15000 clears the stage and 900 fails it. Retry is offered only after a failure,
    // so three cases cover each button that can be pressed: OK after a clear, and both buttons
    // after a failure.
    struct Case {
        const char* name;
        std::int64_t score;
        bool isClear;
        bool retry;
    };
    for (const Case& c :
         {Case{"cleared, OK", 15000, true, false}, Case{"failed, Retry", 900, false, true},
          Case{"failed, OK", 900, false, false}}) {
        SCOPED_TRACE(c.name);
        // Leaves only this round's requests in the log; without it the check for exactly one stage
        // map request would fail from the second round on.
        server.Log().Clear();
        ASSERT_NO_FATAL_FAILURE(Finish(c.score));
        // Read before any further frame is stepped, because the number counts up while the outcome
        // plays and has reached the full score by the time Next appears.
        EXPECT_EQ(controller->puzzleResult->uiScore->DispScore(), 0) << "the count starts at 0";
        // The limit is 1200 frames, or 20 seconds of play at 60 frames a second. It is a bound for
        // failure only; the wait ends on the frame that shows the button.
        ASSERT_TRUE(
            harness.StepUntil([&] { return Shown(View().footer->nextButton.Get()); }, 60 * 20))
            << "the outcome played to the Next button";
        EXPECT_EQ(View().uiScore->DispScore(), c.score);
        if (c.isClear) {
            // The outcome on the software renderer: the stage's panel on the result's blue.
            harness.StepFrames(1);
            // The picture is for looking at when a check fails. The checks themselves read the
            // backend's pixels, so one frame is stepped first to have the current state drawn.
            backend.SaveScreenshot(
                (std::filesystem::temp_directory_path() / "zavel_puzzle_result_outcome.png")
                    .string());
            using Zavel::TestSupport::ExpectPixel;
            const engine::Vec2 panel = ScreenPoint(View().uiNomalPanel->Owner());
            ExpectPixel(backend, {panel.x - 250, panel.y}, {0.88f, 0.93f, 0.98f, 1});
            // The result icon keeps to the name band: the panel's top right stays the panel's.
            ExpectPixel(backend, {panel.x + 200, panel.y + 100}, {0.88f, 0.93f, 0.98f, 1});
            const engine::Vec2 icon = ScreenPoint(View().resultIcon->Owner());
            // Compares centres: the icon's must lie more than 150 pixels above the panel's, which
            // together with the pixel check before it shows that the icon does not cover the
            // panel's corner.
            EXPECT_GT(icon.y, panel.y + 150) << "above the panel (screen y runs up)";
            ExpectPixel(backend, {8, panel.y},
                        Zavel::Scenes::Common::ColorConstants::BackgroundBlue);
        }
        TapAt(View().footer->nextButton->Owner());
        ASSERT_TRUE(
            harness.StepUntil([&] { return Shown(View().footer->okButton.Get()); }, 60 * 20));
        // OK is there in every case, so the wait above ends on it, and Retry is then checked in
        // both directions: present after a failure, absent after a clear.
        EXPECT_EQ(Shown(View().footer->retryButton.Get()), !c.isClear);
        // True for the third case alone, where both buttons are up, so each plate is read once.
        if (!c.isClear && !c.retry) {
            // The final footer on the software renderer: the OK and Retry plates.
            harness.StepFrames(1);
            backend.SaveScreenshot(
                (std::filesystem::temp_directory_path() / "zavel_puzzle_result_footer.png")
                    .string());
            namespace Parts = Dialog::TemplateParts;
            using Zavel::TestSupport::ExpectPixel;
            ExpectPixel(backend, ScreenPoint(View().footer->okButton->Owner(), {-90, 0}),
                        Parts::OkColor);
            ExpectPixel(backend, ScreenPoint(View().footer->retryButton->Owner(), {-90, 0}),
                        Parts::CancelColor);
            // The member list covers the steps before it: the gap under a row (rows are 110
            // high, 8 apart) shows the background, not the challenge stars beneath.
            const auto& rows = View().puzzleMemberResult->Members();
            ASSERT_FALSE(rows.empty());
            // A row reaches 55 below its centre and the gap runs on to 63, so 59 below is the
            // middle of the gap. Were the list's background missing, the step beneath would show
            // through here.
            ExpectPixel(backend, ScreenPoint(rows[0]->Owner(), {-110, -59}),
                        Zavel::Scenes::Common::ColorConstants::BackgroundBlue);
        }
        // Reaching the last footer must not ask for the stage map yet; the request belongs to the
        // button tapped next.
        EXPECT_TRUE(StageMapRequests().empty());

        TapAt(c.retry ? View().footer->retryButton->Owner() : View().footer->okButton->Owner());
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
        const auto requests = StageMapRequests();
        ASSERT_EQ(requests.size(), 1u);
        ASSERT_TRUE(requests.front().body.has_value());
        EXPECT_EQ(localserver::TextAt(*requests.front().body, "stagemapId"), "stagemap_001");
        EXPECT_EQ(localserver::TextAt(*requests.front().body, "openPuzzleSetupStageId"),
                  c.retry ? "stage_001_01" : "");
        const auto pack = std::dynamic_pointer_cast<Zavel::Scenes::StageMap::StageMapDataPack>(
            StageMapScene::received);
        // The cast gives null both when no pack came and when the pack is of another type, so this
        // one check covers both.
        ASSERT_NE(pack, nullptr) << "the stage map got the answer";
        // Sets up the next round: the old pack is dropped, and a new manager and a newly started
        // play stand ready for Finish. This runs after the last case too, where nothing uses it.
        StageMapScene::received = nullptr;
        manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        EXPECT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
            Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1, std::nullopt, 0))));
    }
}

// A result view whose download is broken: the player is told once and gets back to the stage map.
TEST_F(PuzzleResultServerTest, AViewThatDoesNotLoadIsReportedAndLeadsBackToTheStageMap) {
    // Puts empty content in place of the template that the constructor shelved under the same
    // path. It has to happen before Finish, which opens the scene that loads it.
    shelf.Write(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__PuzzleResult__UITemplates__PuzzleResult),
        {});
    ASSERT_NO_FATAL_FAILURE(Finish(Zavel::TestSupport::StagemapFinishResult(900), false));
    EXPECT_EQ(controller->puzzleResult, nullptr);
    ASSERT_TRUE(Pump([] { return !framework_test::NewestDialogBody().empty(); }));
    EXPECT_EQ(framework_test::NewestDialogBody(),
              "結果を表示できませんでした\nステージ選択に戻ります");
    // The way back waits for the player: while the message stands, nothing has been asked of the
    // server.
    EXPECT_TRUE(StageMapRequests().empty());

    // A fixed point where the message's button lies: the middle of the 640 pixel width, and 160
    // pixels below the screen's middle at 568, as y runs up.
    harness.Tap(0, {320, 408});
    harness.StepFrames(chrome_test::kReleaseFrames);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    ASSERT_EQ(StageMapRequests().size(), 1u);
    EXPECT_EQ(localserver::TextAt(*StageMapRequests().front().body, "openPuzzleSetupStageId"), "");
    // One report, whatever the frames since; it travels on its own, so it is waited for.
    const auto reported = [this] {
        // Counts only the reports whose message names the result screen, so other errors the
        // client may log do not disturb the number. An entry without a message is passed over.
        const auto reports = server.Log().EntriesFor("client/error/log");
        return std::count_if(
            reports.begin(), reports.end(), [](const localserver::LoggedRequest& entry) {
                const auto message = localserver::TextAt(*entry.body, "message");
                return message && message->find("リザルト画面") != std::string::npos;
            });
    };
    // First waits for the report to arrive, then gives a possible second one 30 frames to follow.
    // Checking straight after the first would not notice a report sent again on later frames.
    ASSERT_TRUE(Pump([&] { return reported() > 0; }));
    harness.StepFrames(30);
    EXPECT_EQ(reported(), 1);
}

// The variant stage's clear passes two of the main card's use-point rewards: after the growth
// each opens in turn, the result waits for each OK, and only then shows its own OK.
TEST_F(PuzzleResultServerTest, AfterTheGrowthTheMainCardsUsePointRewardsOpenInTurn) {
    chrome_test::ChromeFixture::ShelveTemplate(
        shelf,
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__Dialog__UsePointUpResultDialog__UITemplates__UsePointUpResultDialog));
    chrome_test::ChromeFixture::ShelveTemplate(
        shelf,
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__CharaCard__CharaCardUsePointUpResultDialog__IconCharaCardS__UITemplates__CharaCardS));
    // Follows the constructor's start of another stage, so that the finish below is for the stage
    // started last.
    ASSERT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
        Protocol::PuzzleStartGameRequest("stagemap_902", "stage_902_03", 1, std::nullopt, 0))));
    // The helper takes just a score, so the map and the stage are set here to match the start
    // above, and no chests are reported.
    auto result = Zavel::TestSupport::StagemapFinishResult(5000);
    result.stagemapId = "stagemap_902";
    result.stageId = "stage_902_03";
    result.chestList.clear();
    ASSERT_NO_FATAL_FAILURE(Finish(std::move(result)));
    ASSERT_TRUE(harness.StepUntil([&] { return Shown(View().footer->nextButton.Get()); }, 60 * 20));
    TapAt(View().footer->nextButton->Owner());

    namespace Manager = Zavel::Common::Dialog::Implement::DialogManager;
    // The kinds of dialog in the order they were met, and the dialog tapped last. A tapped dialog
    // may still be found while it closes; comparing it with the last one keeps it from being
    // recorded or tapped again.
    std::vector<std::string> seen;
    engine::Object* answered = nullptr;
    // Each pass either answers one dialog or steps one frame, until the result's own OK is shown.
    // The bound of 1800 passes only ends a run in which that button never comes.
    for (int i = 0; i < 60 * 30 && !Shown(View().footer->okButton.Get()); ++i) {
        engine::SceneObject* ok = nullptr;
        engine::Object* dialog = nullptr;
        // The item's dialog is looked for in the scene and goes first. Only when there is none is
        // the top of the dialog manager's stack considered, and a dialog of another type there is
        // left alone.
        if (auto* item = engine::SceneObject::FindFirstActive<Dialog::UsePointUpResultDialog>()) {
            dialog = item;
            ok = &item->okButton->Owner();
            if (dialog != answered) {
                seen.push_back("item");
            }
        } else if (!Manager::DialogManager::Instance().Dialogs().empty()) {
            auto* plain = dynamic_cast<Zavel::Common::Dialog::ButtonReplaceDialog*>(
                Manager::DialogManager::Instance().Dialogs().back().Dialog.Get());
            if (plain != nullptr && plain != answered) {
                dialog = plain;
                ok = &plain->buttonBottomCenter->Owner();
                seen.push_back("new stage");
            }
        }
        if (dialog != nullptr && dialog != answered && ok->ActiveInHierarchy()) {
            EXPECT_FALSE(Shown(View().footer->okButton.Get())) << "the result waits";
            if (auto* item = dynamic_cast<Dialog::UsePointUpResultDialog*>(dialog)) {
                // The icon comes some frames after the dialog. It is awaited before the tap, since
                // the tap closes the dialog that the pointer leads to.
                EXPECT_TRUE(Pump([item] {
                    return item->itemImage->Owner()
                               .GetComponentInChildren<
                                   Zavel::Scenes::Common::CharaCard::UIUserCharaCardIcon>() !=
                           nullptr;
                })) << "the card's small icon, shown once its pictures are in";
            }
            answered = dialog;
            TapAt(*ok);
            continue;
        }
        harness.StepFrames(1);
    }
    // Compares kinds and order together. The check after it is needed because the loop may also
    // have ended by running out of passes.
    EXPECT_EQ(seen, (std::vector<std::string>{"item", "new stage"}));
    EXPECT_TRUE(Shown(View().footer->okButton.Get()));
}

// Takes the place of the header's shops and counts the requests for the coin shop, so the test can
// tell that it was offered without opening one.
struct CoinShop : Zavel::Scenes::Common::Header::HeaderShops {
    int coinShops = 0;
    void OpenCoinTradeShopDialog() override { ++coinShops; }
};

// A card that reaches its level cap shows the unlock mark; a tap asks for the card's detail
// and shows the confirmation (the card, both caps, the coins before and after), OK raises the
// cap for the server's price and hides the mark. With too few coins for the next cap the
// shortage is told, the confirmation closed, the coin shop offered and nothing sent.
TEST_F(PuzzleResultServerTest, TheLevelCapMarkRaisesTheCapForItsPriceOrTellsTheShortage) {
    auto shop = std::make_shared<CoinShop>();
    Zavel::Scenes::Common::Header::HeaderShops::Set(shop);
    namespace Manager = Zavel::Common::Dialog::Implement::DialogManager;
    using Zavel::Common::Dialog::ButtonReplaceDialog;
    using Zavel::Scenes::Common::DeckEdit::GrowthConfirmDialog;
    // Gives the top dialog only once more dialogs are open than the given number, so one that
    // stood there before is not taken for the new one. A top dialog of another type gives null,
    // which lets callers poll with it.
    const auto topDialog = [](std::size_t below) -> ButtonReplaceDialog* {
        const auto& dialogs = Manager::DialogManager::Instance().Dialogs();
        return dialogs.size() > below
                   ? dynamic_cast<ButtonReplaceDialog*>(dialogs.back().Dialog.Get())
                   : nullptr;
    };
    const auto topConfirm = [](std::size_t below) -> GrowthConfirmDialog* {
        const auto& dialogs = Manager::DialogManager::Instance().Dialogs();
        return dialogs.size() > below
                   ? dynamic_cast<GrowthConfirmDialog*>(dialogs.back().Dialog.Get())
                   : nullptr;
    };
    // Reads the client's own total afresh at each call, so a value from before a purchase has to
    // be stored by the caller.
    const auto coins = [] {
        return Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboCoin();
    };
    struct Case {
        const char* name;
        // Plays answered before the one shown: 150 experience each, up to the cap.
        int quietPlays;
        std::int64_t price;
        bool raised;
    };
    // The cases build on each other and must keep this order. The first raises the cap to 8 and
    // spends 800 coins; the second then plays the same card up to that cap and finds fewer than
    // 2000 coins left.
    for (const Case& c : {Case{"800 coins for level 8, enough", 2, 800, true},
                          Case{"2,000 for level 10, short", 2, 2000, false}}) {
        SCOPED_TRACE(c.name);
        // Each pass finishes the play that is open and starts the next, so one is still open for
        // Finish below. With two quiet plays and the one shown, a round brings the card up to 3 x
        // 150 = 450 experience.
        for (int i = 0; i < c.quietPlays; ++i) {
            PassPlayTime();
            ASSERT_TRUE(
                (Call<Protocol::PuzzleFinishGameRequest, Protocol::PuzzleFinishGameResponse>(
                    Zavel::TestSupport::StagemapFinishResult(900))));
            ASSERT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
                Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1, std::nullopt,
                                                 0))));
        }
        ASSERT_NO_FATAL_FAILURE(Finish(900));
        ASSERT_TRUE(
            harness.StepUntil([&] { return Shown(View().footer->nextButton.Get()); }, 60 * 20));
        TapAt(View().footer->nextButton->Owner());
        ASSERT_TRUE(
            harness.StepUntil([&] { return Shown(View().footer->okButton.Get()); }, 60 * 20));
        // A reference into the result view, good until the stage map opens at the end of the
        // round. The main card is the first in the member list.
        auto& lock = *View().puzzleMemberResult->Members().front()->fuboExp->fuboExpLock;
        ASSERT_TRUE(lock.unLockRoot->ActiveInHierarchy()) << "the main card stands at its cap";
        server.Log().Clear();

        // The number of dialogs before the tap, which the two lookups above measure against for
        // the rest of the round.
        const std::size_t open = Manager::DialogManager::Instance().Dialogs().size();
        TapAt(*lock.unLockRoot);
        ASSERT_TRUE(Pump([&] { return topConfirm(open) != nullptr; }))
            << "details asked: " << server.Log().EntriesFor("charaCard/detail/one").size();
        EXPECT_EQ(server.Log().EntriesFor("charaCard/detail/one").size(), 1u);
        // Held as a Ref, unlike the plain pointers around it, because it turns false when the
        // dialog is destroyed; the checks for its closing rest on that.
        engine::Ref<GrowthConfirmDialog> confirm = topConfirm(open);
        EXPECT_NE(confirm->topText->GetViewText().find(std::to_string(c.price)), std::string::npos)
            << "the server's price: " << confirm->topText->GetViewText();
        // Taken before OK is tapped: the row's two numbers, the coins left after the purchase and
        // the size of the shortage are all worked out from it.
        const std::int64_t before = coins();
        auto* content = confirm->Owner()
                            .GetComponentInChildren<
                                Zavel::Scenes::Common::CharaCard::UICharaCardLevelUnlockConfirm>();
        ASSERT_NE(content, nullptr);
        auto* thumbnail =
            content->cardArea
                ->GetComponentInChildren<Zavel::Scenes::DeckEdit::UICharaCardThumbnail>();
        ASSERT_NE(thumbnail, nullptr) << "the card's thumbnail";
        EXPECT_TRUE(thumbnail->levelLockIconObject->ActiveSelf()) << "the card at its cap";
        // Both caps are joined with a space so that their digits cannot run together into another
        // number. The search then finds the new cap anywhere in the pair.
        const std::string caps = content->beforeAfterText->beforeText->GetViewText() + " " +
                                 content->beforeAfterText->afterText->GetViewText();
        EXPECT_NE(caps.find(c.raised ? "8" : "10"), std::string::npos) << caps;
        auto* coinRow =
            content->coinQtyArea
                ->GetComponentInChildren<Zavel::Scenes::Common::Icon::UIItemQtyBeforeAfter>();
        ASSERT_NE(coinRow, nullptr);
        EXPECT_EQ(coinRow->beforeAfterText->beforeText->GetViewText(), std::to_string(before));
        // When the coins fall short this is a negative number, and the row is expected to show it
        // as such: 1500 coins against a price of 2000 would read -500.
        EXPECT_EQ(coinRow->beforeAfterText->afterText->GetViewText(),
                  std::to_string(before - c.price));
        harness.StepFrames(30);
        if (c.raised) {
            // The confirmation on the software renderer: its frame, its OK plate, and the new
            // cap written in the colour of a changed value.
            backend.SaveScreenshot(
                (std::filesystem::temp_directory_path() / "zavel_level_unlock_confirm.png")
                    .string());
            using Zavel::TestSupport::ExpectPixel;
            namespace Parts = Dialog::TemplateParts;
            ExpectPixel(backend, ScreenPoint(confirm->Owner(), {-280, 0}), Parts::FrameColor);
            ExpectPixel(backend, ScreenPoint(confirm->okButton->Owner(), {-100, 0}),
                        Parts::OkColor);
            // The place of a glyph's strokes is not known beforehand, so the whole rectangle of
            // the text is searched instead of one point.
            EXPECT_TRUE(AnyPixelNear(backend, content->beforeAfterText->afterText->Owner(),
                                     {0, 88 / 255.f, 102 / 255.f, 1}));
        }
        // The same tap serves both cases; whether the cap is raised or the shortage told depends
        // on the coins alone.
        TapAt(confirm->okButton->Owner());
        if (c.raised) {
            // The unlock effect: a tap skips its play, OK closes it and only then the result
            // hears of the raised cap.
            using Zavel::Scenes::Common::DeckEdit::CardResultEffectPopup;
            CardResultEffectPopup* effect = nullptr;
            ASSERT_TRUE(Pump([&] {
                effect = engine::SceneObject::FindFirstActive<CardResultEffectPopup>();
                return effect != nullptr;
            })) << "the answer opens the effect";
            ASSERT_TRUE(harness.StepUntil([&] { return effect->IsSkippable(); }, 60 * 5))
                << "the effect reaches its unlock";
            // The effect opens on the server's answer, so the cap is already raised there, yet the
            // mark must stay until the effect is closed.
            EXPECT_TRUE(Shown(&lock)) << "not before the effect's OK";
            harness.Tap(0, {320, 900});
            harness.StepFrames(chrome_test::kReleaseFrames);
            ASSERT_TRUE(harness.StepUntil([&] { return Shown(effect->okButton.Get()); }, 60 * 5));
            EXPECT_TRUE(Shown(&lock));
            {
                // The effect at its end on the software renderer: the level gauge filled to
                // the card's standing from its left end, its base past the fill.
                constexpr engine::Color kGaugeFill{0.3f, 0.85f, 0.4f, 1};
                constexpr engine::Color kGaugeBase{0.2f, 0.2f, 0.25f, 1};
                engine::Image& fill = *effect->levelGaugeImage;
                const float amount = fill.FillAmount();
                const auto corners = engine::RectTransform::Of(fill.Owner()).WorldCorners();
                auto* canvas = fill.Owner().GetComponentInParent<engine::Canvas>();
                // The corners give the gauge's full width, whatever its fill, and a share between
                // 0 and 1 is turned into a point at half its height. With a fill of 0.4, the
                // checks below read at 0.2 for the fill and at 0.7 for the base, the middle of
                // each part.
                const engine::Vec2 left = canvas->WorldToScreen(corners[0]);
                const engine::Vec2 right = canvas->WorldToScreen(corners[2]);
                const auto at = [&](float share) {
                    return engine::Vec2{left.x + (right.x - left.x) * share,
                                        (left.y + right.y) * 0.5f};
                };
                harness.StepFrames(2);
                backend.SaveScreenshot(
                    (std::filesystem::temp_directory_path() / "zavel_level_unlock_effect.png")
                        .string());
                // A full gauge would leave no base to read: the second point would fall on the
                // right edge.
                ASSERT_LT(amount, 1.0f) << "a card at a raised cap has room to grow";
                // A fill this narrow offers no dependable pixel in its middle, so then only the
                // base is checked.
                if (amount > 0.05f) {
                    Zavel::TestSupport::ExpectPixel(backend, at(amount / 2), kGaugeFill);
                }
                Zavel::TestSupport::ExpectPixel(backend, at((amount + 1) / 2), kGaugeBase);
            }
            TapAt(effect->okButton->Owner());
            ASSERT_TRUE(Pump([&] { return !Shown(&lock); }))
                << "the mark goes once the cap is raised";
            EXPECT_EQ(server.Log().EntriesFor("charaCard/unlockLevel").size(), 1u);
            EXPECT_EQ(coins(), before - c.price);
            EXPECT_FALSE(confirm) << "the confirmation closes";
            // The store holds the next cap.
            const auto stored =
                Call<Protocol::CharaCardDetailRequest, Protocol::CharaCardDetailResponse>(
                    Protocol::CharaCardDetailRequest("chara_card_001_01", {}));
            // Each step is checked before the limit is read through it. The detail is asked from
            // the server anew, so it shows what was stored and not what the client remembers.
            ASSERT_TRUE(stored && stored->detail && stored->detail->userInfo &&
                        stored->detail->userInfo->cardLevel);
            EXPECT_EQ(stored->detail->userInfo->cardLevel->limit, 8);
        } else {
            // Frames alone are stepped here, with no wait for an answer, as the client tells the
            // shortage from the coins it knows; the log check below confirms that no unlock was
            // sent.
            ASSERT_TRUE(harness.StepUntil([&] { return topDialog(open) != nullptr; }, 60 * 10));
            ButtonReplaceDialog* shortage = topDialog(open);
            EXPECT_FALSE(confirm) << "the confirmation closes";
            // The message names the missing coins, not the price: with 1500 in hand and a price of
            // 2000 it says 500.
            EXPECT_EQ(shortage->textBody->GetViewText(),
                      "コインが" + std::to_string(c.price - before) +
                          "枚足りません\nコインを交換しますか？");
            harness.StepFrames(30);
            TapAt(shortage->buttonBottomRight->Owner());
            // The count covers both rounds, so it also shows that the round with enough coins did
            // not offer the shop.
            EXPECT_EQ(shop->coinShops, 1);
            EXPECT_TRUE(server.Log().EntriesFor("charaCard/unlockLevel").empty());
            EXPECT_TRUE(Shown(&lock)) << "the cap stays";
        }
        TapAt(View().footer->okButton->Owner());
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
        manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        EXPECT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
            Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1, std::nullopt, 0))));
    }
    // The shops are set for the whole process, so the counting one is taken out again before other
    // tests run.
    Zavel::Scenes::Common::Header::HeaderShops::Set(nullptr);
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleResult
