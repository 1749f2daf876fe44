// Matching against the local server: the app's matching scene, opened by the scene change, waits
// with three other players' clients, shows who waits, follows matching_done into the room and
// hands the room with its open connection to the MultiGame scene.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/WebSocket/WebSocketClient.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/MultiGame/MultiGameMembers.h"
#include "Scenes/MultiGame/ToMultiGameSceneDataPack.h"
#include "Scenes/MultiMatching/MatchingController.h"
#include "Scenes/MultiMatching/MultiMatchingScene.h"
#include "Scenes/MultiMatching/ToMultiMatchingSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/wait_until.h"

namespace Zavel::Scenes::MultiMatching {
namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using MultiGame::ToMultiGameSceneDataPack;
using PuzzleUser = ToMultiGameSceneDataPack::PuzzleUser;
using Step = MatchingController::Step;

// Where the room play would start: keeps the pack it was opened with.
class ReceivingScene : public SceneBase {
public:
    // Static because the scene object is created inside the registration callback, where a test
    // has no handle on it. It is shared by every test of the process, so the fixture clears it
    // before and after each one, and null then means that the play was not opened in this test.
    static inline std::shared_ptr<SceneDataPack> received;
    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override {
        received = dataPack;
        co_return;
    }
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
};

std::int32_t OwnUserNo() {
    return Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
}

// Halves the sum of two opposite world corners to get the rectangle's centre, then converts it
// through the canvas above the object. The object must sit under a Canvas, since the lookup result
// is used directly. The result serves both for taps and for reading pixels.
engine::Vec2 ScreenPoint(engine::SceneObject& object) {
    const auto corners = engine::RectTransform::Of(object).WorldCorners();
    return object.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                        0.5f);
}

class MultiMatchingServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    MultiMatchingServerTest() {
        PrepareAppInBareScene();
        engine::Runtime& runtime = harness.GetRuntime();
        // Loading the MultiGame index builds a ReceivingScene instead of the real play, so a
        // successful match ends with its pack stored in `received`.
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::MultiGame), "MultiGame", [] {
            engine::SceneObject::Create("MultiGame")->AddComponent<ReceivingScene>();
        });
        MultiMatchingScene::Register(runtime.Scenes());
        StandInScenes::Register(runtime.Scenes());
        ReceivingScene::received = nullptr;
        harness.Boot();
        harness.StepFrames(2);
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf, Dialog::AssetPath(
                       Dialog::AssetBundleItem::Scenes__MultiMatching__UITemplates__MainCanvas));
    }
    // The pack holds engine objects: it goes while the engine is still there.
    ~MultiMatchingServerTest() override { ReceivingScene::received = nullptr; }

    // Another player's client, signed in and waiting in matching; it outlives scene changes.
    MatchingController* OtherPlayerWaiting() {
        Register();
        userNos.push_back(OwnUserNo());
        engine::SceneObject* object = engine::SceneObject::Create("OtherPlayer");
        object->KeepAcrossScenes();
        auto* controller = object->AddComponent<MatchingController>();
        // The callback counts room announcements in the fixture: with three such clients in one
        // room, `otherRoomInfos` ends at 3.
        controller->StartMatching(
            nullptr, {}, [this](const MatchingController::RoomInfo&) { ++otherRoomInfos; });
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(Pump([&] { return controller->GetStep() == Step::Matching; }));
        return controller;
    }

    // Requests the scene change and then pumps until the scene is open. The matching client starts
    // with the scene, so the player must be registered, and any fault or port change made, before
    // this call. The result is null if no such scene is active, which the callers assert against.
    MultiMatchingScene* OpenMatching() {
        SceneManager::Instance()->LoadScene(SceneBuildIndex::MultiMatching,
                                            std::make_shared<ToMultiMatchingSceneDataPack>());
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::MultiMatching));
        return engine::SceneObject::FindFirstActive<MultiMatchingScene>();
    }

    // Rows are numbered from 1. A missing row gives "(none)" instead of an empty string, so a
    // check that a row was cleared fails if the row is not there at all. The canvas is looked up
    // on each call, so a wait that calls this repeatedly reads the current text.
    std::string MemberText(int number) {
        auto* canvas = engine::SceneObject::FindFirstActive<MultiMatchingScene>()->canvas.Get();
        engine::SceneObject* text =
            canvas->Find("MultiMatchingMain/Member_" + std::to_string(number));
        return text ? std::string(text->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()
                                      ->GetText())
                    : "(none)";
    }

    // Whether a text's row shows any dark (text) pixel on the software renderer.
    bool RowHasText(int number) {
        auto* canvas = engine::SceneObject::FindFirstActive<MultiMatchingScene>()->canvas.Get();
        engine::SceneObject& text =
            *canvas->Find("MultiMatchingMain/Member_" + std::to_string(number));
        const engine::Vec2 centre = ScreenPoint(text);
        // Scans a single line of 501 pixels through the middle of the row. A red value under 0.5
        // counts as text; the panel's red is 0.85 and the surroundings' 0.93, so neither is
        // mistaken for it. A frame must have been drawn since the text changed.
        for (int dx = -250; dx <= 250; ++dx) {
            const engine::Color c =
                backend.PixelAt(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y));
            if (c.r < 0.5f) {
                return true;
            }
        }
        return false;
    }

    Zavel::TestSupport::BundleShelf shelf;
    // The order of these three members matters, because members are initialised as declared.
    // `backend` has to bind to the object while `ownedBackend` still holds it; `render` then takes
    // ownership and leaves `ownedBackend` null. The reference stays valid for as long as `render`
    // keeps the backend.
    std::unique_ptr<engine::SoftwareBackend> ownedBackend =
        std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *ownedBackend;
    engine::RenderSystem render{harness.GetRuntime(), std::move(ownedBackend)};
    std::vector<std::int32_t> userNos;
    int otherRoomInfos = 0;
};

TEST_F(MultiMatchingServerTest, FourPlayersMeetInOneRoomAndThePlayGetsTheOpenRoom) {
    OtherPlayerWaiting();
    OtherPlayerWaiting();
    OtherPlayerWaiting();
    // The player registers last, so the current user is the one whose scene opens, not one of the
    // three waiting clients.
    Register();
    const std::int32_t self = OwnUserNo();
    // Added last because the player joins last, which makes `userNos` the full expected order for
    // the room.
    userNos.push_back(self);
    ASSERT_NE(OpenMatching(), nullptr);

    // The room forms as the fourth joins; the last matching list names all four, longest
    // waiting first.
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::MultiGame));
    // The cast gives null both when no pack arrived and when it is of another type, so the next
    // assertion covers both.
    const auto pack = std::dynamic_pointer_cast<ToMultiGameSceneDataPack>(ReceivingScene::received);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->MemberList().size(), 4u);
    std::vector<std::int32_t> inRoom;
    for (const PuzzleUser& member : pack->MemberList()) {
        inRoom.push_back(member.userNo);
    }
    EXPECT_EQ(inRoom, userNos) << "room order is matching order";
    EXPECT_GT(pack->PuzzleSecond(), 0);
    EXPECT_FALSE(pack->BigBlockId().empty());
    ASSERT_NE(pack->WebSocketClient(), nullptr);
    EXPECT_TRUE(pack->WebSocketClient()->IsConnected())
        << "the room connection goes open " << static_cast<int>(pack->WebSocketClient()->State());
    // The other clients hear of the room over their own connections, possibly after the player's
    // scene has already changed, so their count is waited for.
    EXPECT_TRUE(Pump([&] { return otherRoomInfos == 3; }));
    EXPECT_TRUE(Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance()
                    .Dialogs()
                    .empty());
}

TEST_F(MultiMatchingServerTest, WaitingMembersAreShownAndTheRestCleared) {
    OtherPlayerWaiting();
    Register();
    const std::int32_t self = OwnUserNo();
    ASSERT_NE(OpenMatching(), nullptr);
    // Two members are too few to form the room here, so the scene stays open. The second row is
    // the one to wait for, since it fills only when the list holds both players.
    ASSERT_TRUE(Pump([&] { return !MemberText(2).empty(); }));
    // Compares the number and the two spaces after it, and leaves the rest of the row unchecked.
    // For user 12 the first four characters must be "12" and two spaces, so a row for user 123
    // would not pass.
    EXPECT_EQ(MemberText(1).substr(0, std::to_string(userNos[0]).size() + 2),
              std::to_string(userNos[0]) + "  ");
    EXPECT_EQ(MemberText(2).substr(0, std::to_string(self).size() + 2),
              std::to_string(self) + "  ");
    EXPECT_EQ(MemberText(3), "");
    EXPECT_EQ(MemberText(4), "");

    // On the software renderer: the two names drawn on the panel, the empty rows bare.
    harness.StepFrames(1);
    auto* canvas = engine::SceneObject::FindFirstActive<MultiMatchingScene>()->canvas.Get();
    const engine::Vec2 panel = ScreenPoint(*canvas->Find("MultiMatchingMain/Backdrop"));
    using Zavel::TestSupport::ExpectPixel;
    // Samples the panel left of its centre, then a point near the screen's left edge at the same
    // height, which must show the colour around the panel.
    ExpectPixel(backend, {panel.x - 280, panel.y}, {0.85f, 0.92f, 0.98f, 1});
    ExpectPixel(backend, {4, panel.y}, {0.93f, 0.90f, 0.84f, 1});
    EXPECT_TRUE(RowHasText(1));
    EXPECT_TRUE(RowHasText(2));
    EXPECT_FALSE(RowHasText(3));
}

// Nothing listens on the matching port: one dialog with the close code, and its OK goes to
// the Title scene.
TEST_F(MultiMatchingServerTest, AFailedConnectionEndsInOneDialogToTheTitle) {
    namespace Manager = Zavel::Common::Dialog::Implement::DialogManager;
    Register();
    auto settings = Zavel::Common::Network::Http::HttpSettings::Current();
    // Only the matching port changes, and it does so after Register and before the scene opens, so
    // sign-in is unaffected and the matching connection alone is refused.
    settings.matchingServerPort = 1;
    Zavel::Common::Network::Http::HttpSettings::SetCurrent(settings);
    MultiMatchingScene* scene = OpenMatching();
    ASSERT_NE(scene, nullptr);
    // Must be a reference: the wait below reads it again after every frame, and a copy would never
    // show the new dialog.
    const auto& dialogs = Manager::DialogManager::Instance().Dialogs();
    // The refused attempts come back in real time; the retries between them wait on the clock.
    ASSERT_TRUE(engine::loopback::WaitUntil(
        [&] {
            harness.StepFrames(1);
            return !dialogs.empty();
        },
        20));
    // Thirty further frames give a second dialog the chance to appear, so the count of one below
    // also rules out a late repeat.
    harness.StepFrames(30);
    ASSERT_EQ(dialogs.size(), 1u);
    auto* dialog =
        dynamic_cast<Zavel::Common::Dialog::ButtonReplaceDialog*>(dialogs[0].Dialog.Get());
    ASSERT_NE(dialog, nullptr);
    const std::string body = dialog->textBody->GetText();
    // `rfind` with position 0 matches only at the very start, so the body has to begin with this
    // prefix. The code's value is left open and appears in the failure message.
    EXPECT_EQ(body.rfind("code : ", 0), 0u) << body;
    EXPECT_NE(body.find("\n通信エラー\nタイトルに戻ります。"), std::string::npos) << body;
    EXPECT_EQ(scene->GetMatchingController()->GetStep(), Step::Failed);
    harness.Tap(0, ScreenPoint(dialog->buttonBottomCenter->Owner()));
    EXPECT_TRUE(harness.StepUntil(
        [] {
            auto* scenes = SceneManager::Instance();
            return scenes->ActiveScene() == SceneBuildIndex::Title && !scenes->IsSceneLoading();
        },
        600));
}

// A declined entry has the game API's own dialog; its OK leaves for the Title with no second
// dialog, and matching never starts.
TEST_F(MultiMatchingServerTest, ADeclinedEntryLeavesForTheTitleAfterItsOwnDialog) {
    namespace Manager = Zavel::Common::Dialog::Implement::DialogManager;
    Register();
    // Set before matching opens, because opening it is what sends the entry. The last field,
    // "refused", is the text the dialog is expected to show.
    SetFault("multi/entry=error:SHOW_MESSAGE:S1003:refused");
    MultiMatchingScene* scene = OpenMatching();
    ASSERT_NE(scene, nullptr);
    const auto& dialogs = Manager::DialogManager::Instance().Dialogs();
    ASSERT_TRUE(Pump([&] { return !dialogs.empty(); }));
    auto* dialog =
        dynamic_cast<Zavel::Common::Dialog::ButtonReplaceDialog*>(dialogs[0].Dialog.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textBody->GetText(), "refused");
    harness.StepFrames(30);
    harness.Tap(0, ScreenPoint(dialog->buttonBottomCenter->Owner()));
    EXPECT_TRUE(harness.StepUntil(
        [] {
            auto* scenes = SceneManager::Instance();
            return scenes->ActiveScene() == SceneBuildIndex::Title && !scenes->IsSceneLoading();
        },
        600));
    // Checked once the Title is open, so an extra dialog raised by the matching scene on the way
    // out would be seen here.
    EXPECT_TRUE(dialogs.empty());
}

// A room whose members leave the player out cannot be played: the same one road to the Title,
// and the play is never opened.
TEST_F(MultiMatchingServerTest, ARoomWithoutThePlayerEndsInOneDialogToTheTitle) {
    namespace Manager = Zavel::Common::Dialog::Implement::DialogManager;
    OtherPlayerWaiting();
    OtherPlayerWaiting();
    OtherPlayerWaiting();
    Register();
    MultiMatchingScene* scene = OpenMatching();
    ASSERT_NE(scene, nullptr);
    // The entry answer carries the player's number; the room, a few frames later, no longer
    // names it.
    ASSERT_TRUE(Pump([&] { return scene->GetMatchingController()->MultiEntryInfo().has_value(); }));
    auto user = Zavel::Common::User::UserManager::Instance().UserData();
    const std::optional<std::int64_t> none;
    // Replaces the player's number with one the room does not list. The introduction progress is
    // passed back as it was, and the other arguments are empty.
    user->Update(999999, std::nullopt, std::nullopt, std::nullopt, none, none, none, none, none,
                 none, none, none, std::nullopt, std::nullopt, none, none, std::nullopt,
                 user->CurrentIntroductionProgress());
    const auto& dialogs = Manager::DialogManager::Instance().Dialogs();
    ASSERT_TRUE(Pump([&] { return !dialogs.empty(); }));
    harness.StepFrames(30);
    ASSERT_EQ(dialogs.size(), 1u);
    auto* dialog =
        dynamic_cast<Zavel::Common::Dialog::ButtonReplaceDialog*>(dialogs[0].Dialog.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textBody->GetText(), MatchingController::UnexpectedErrorText);
    // The dialog alone must not change the scene; leaving waits for the tap on OK.
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::MultiMatching);
    harness.Tap(0, ScreenPoint(dialog->buttonBottomCenter->Owner()));
    EXPECT_TRUE(harness.StepUntil(
        [] {
            auto* scenes = SceneManager::Instance();
            return scenes->ActiveScene() == SceneBuildIndex::Title && !scenes->IsSceneLoading();
        },
        600));
    EXPECT_EQ(ReceivingScene::received, nullptr);
}

// The card id serves as a label, so the order of placed members can be read back as short strings.
PuzzleUser Member(std::int32_t userNo, const char* card) {
    PuzzleUser member;
    member.userNo = userNo;
    member.charaCardId = card;
    return member;
}

TEST(MultiGameMembersTest, ThePlayerComesFirstAndTheOthersFollowInRoomOrder) {
    // The room is rotated, not sorted: the player, third in the list, moves to the front, "d"
    // follows, and the order then wraps round to "a" and "b".
    const auto placed = MultiGame::PlayMembers(
        {Member(11, "a"), Member(12, "b"), Member(7, "self"), Member(14, "d")}, 7);
    ASSERT_TRUE(placed);
    std::vector<std::string> cards;
    for (const auto& member : *placed) {
        cards.push_back(member.charaCardId);
    }
    EXPECT_EQ(cards, (std::vector<std::string>{"self", "d", "a", "b"}));
}

TEST(MultiGameMembersTest, RoomsThePlayCannotBeBuiltFromAreRefused) {
    // Five members are refused even though the player is among them, while a player alone is
    // accepted. In the case with a userNo of 0, that member stands at index 1, counted from zero,
    // so it matches a `self` of 1.
    const struct {
        std::vector<PuzzleUser> members;
        std::int32_t self;
        bool placed;
    } cases[] = {
        {{Member(11, "a"), Member(12, "b")}, 7, false},  // without the player
        {{}, 7, false},
        {{Member(1, "a"), Member(2, "b"), Member(3, "c"), Member(7, "d"), Member(5, "e")},
         7,
         false},
        {{Member(11, "a"), Member(0, "self")}, 1, true},  // a userNo of 0 is its position
        {{Member(7, "self")}, 7, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MultiGame::PlayMembers(c.members, c.self).has_value(), c.placed)
            << c.members.size() << " members";
    }
}

}  // namespace
}  // namespace Zavel::Scenes::MultiMatching
