// Deck edit in the app against the local server, by taps at screen points: the area frame's
// card button opens the full editor on the default deck; the arrows page through the decks, a
// deck is renamed in place, its card chosen from the grid and decided, and the footer's back
// makes the deck on display the default on the way home. The server keeps what it was sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"
#include "Scenes/DeckEdit/DeckEditScene.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckSettingViewController.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardFilteredRaritySaveData.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSettingViewController.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardCell.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_grant.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/player.h"
#include "tools/localserver/player_state.h"
#include "tools/localserver/server.h"
#include "tools/localserver/sqlite_database.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace fs = std::filesystem;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr int kReleaseFrames = 20;
constexpr const char* kSecondCard = "chara_card_002_01";
// The reference screen's points (origin lower-left) of the deck page on display, the arrows,
// the pager's dots, the grid's first cell and Decide, as the templates place them.
constexpr engine::Vec2 kNameEdit{530, 868};
constexpr engine::Vec2 kCharaCard{320, 678};
constexpr engine::Vec2 kSceneCardSlot1{105, 363};
constexpr engine::Vec2 kSceneCardSlot2{225, 363};
constexpr engine::Vec2 kPropSlot1{355, 363};
constexpr engine::Vec2 kPropSlot3{555, 363};
constexpr engine::Vec2 kRightArrow{618, 588};
constexpr engine::Vec2 kInputField{320, 548};
constexpr engine::Vec2 kInputDecision{450, 418};
constexpr engine::Vec2 kDecide{470, 128};
constexpr engine::Vec2 kBackground{8, 900};
constexpr engine::Color kSecondCardColour{0xA0 / 255.f, 0xC8 / 255.f, 1, 1};
constexpr engine::Color kPagerOn{0.95f, 0.55f, 0.2f, 1};
constexpr engine::Color kEquippedMark{0.3f, 0.6f, 0.35f, 1};
constexpr engine::Color kStarterColour{1, 0xB0 / 255.f, 0xA0 / 255.f, 1};

engine::Vec2 PagerDot(int index) {
    return {240.0f + 40.0f * static_cast<float>(index), 238};
}
engine::Vec2 GridCell(std::size_t index) {
    return {120.0f + 200.0f * static_cast<float>(index % 3),
            868.0f - 160.0f * static_cast<float>(index / 3)};
}

fs::path DataFolder() {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("deck_edit_road_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

localserver::ServerOptions OnData(const fs::path& folder) {
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.dataFolder = folder;
    return options;
}

class DeckEditRoadTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    DeckEditRoadTest() : DeckEditRoadTest(DataFolder()) {}
    explicit DeckEditRoadTest(const fs::path& folder)
        : LocalServerFixture(OnData(folder)), data(folder) {
        PrepareAppInBareScene();
        DeckEditScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        Register();
        harness.Boot();
        harness.StepFrames(2);
        for (AssetBundleItem item :
             {AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              AssetBundleItem::Scenes__AreaMap__AreaFrame__UITemplates__AreaFrame,
              AssetBundleItem::Scenes__DeckEdit__UITemplates__DeckSettingView,
              AssetBundleItem::Scenes__DeckEdit__UITemplates__CharaCardSettingView,
              AssetBundleItem::Scenes__DeckEdit__UITemplates__SceneCardSettingView}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, AssetPath(item));
        }
    }

    // The server reads its players from the database on every call, so what is put into the
    // stored state between calls is the player's from the next one: a player home after the
    // introduction, holding `cardId` too when one is given.
    void StorePlayer(const std::string& cardId = "",
                     const std::function<void(localserver::CardStore&)>& editStore = {}) {
        const localserver::Fixtures fixtures =
            localserver::Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
        localserver::Database database(data / localserver::kPlayersDatabase);
        localserver::Statement select(database, "SELECT user_no, state FROM player");
        ASSERT_TRUE(select.Step());
        localserver::Player player;
        localserver::ReadPlayerState(select.Text(1), player);
        player.introductionProgress = localserver::IntroductionProgress::completed;
        if (!cardId.empty()) {
            ASSERT_EQ(localserver::AddCardToStore(player, fixtures, cardId),
                      localserver::CardGrant::added);
        }
        if (editStore) {
            localserver::CardStore store = localserver::ReadCardStore(player, fixtures);
            editStore(store);
            localserver::WriteCardStore(player, store);
        }
        localserver::Statement(database, "UPDATE player SET state = ? WHERE user_no = ?")
            .Bind(1, localserver::PlayerStateJson(player))
            .Bind(2, select.Integer(0))
            .Run();
    }

    // The home's frame on the bare scene, and a tap on its card button.
    void OpenFromTheAreaFrame() {
        engine::SceneObject* canvas =
            SceneCanvas::Create("HomeCanvas", SceneCamera::Create({0.9f, 0.9f, 0.9f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        Scenes::Common::PlaceTemplate<AreaMap::AreaMapFrame>(
            AssetPath(AssetBundleItem::Scenes__AreaMap__AreaFrame__UITemplates__AreaFrame), nullptr,
            *canvas, [](AreaMap::AreaMapFrame& frame) {
                frame.Initialize(
                    std::make_shared<AreaMap::ToAreaSceneDataPack>(Protocol::AreaMapInfoResponse{}),
                    nullptr);
            });
        ASSERT_TRUE(Pump([] { return Find<AreaMap::AreaMapFrame>() != nullptr; }));
        harness.StepFrames(2);
        auto* frame = Find<AreaMap::AreaMapFrame>();
        Tap(ScreenPoint(frame->cardButton->Owner()));
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit))
            << framework_test::NewestDialogBody() << Logged("deckEdit/loadScene") << " scene "
            << static_cast<int>(SceneManager::Instance()->ActiveScene());
        ASSERT_TRUE(Pump([] { return Find<DeckSettingViewController>() != nullptr; }));
        harness.StepFrames(kReleaseFrames);
    }

    // The stage setup's way in: the scene on one view alone, on slot `slotNo`; what it finishes
    // with lands in `finished`, and the opener leaves for the area map.
    void OpenSingleView(SettingViewType view, int slotNo,
                        std::optional<DeckEditFinishData>& finished) {
        const auto answer =
            Call<Protocol::DeckEditSceneLoadRequestData, Protocol::DeckEditSceneLoadResponseData>(
                {});
        ASSERT_TRUE(answer);
        DeckEditDisplayOption option = DeckEditDisplayOption::CreateForFromStagemap("stagemap_001");
        option.DefaultView = view;
        option.SelectedSlotNo = slotNo;
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::DeckEdit,
            std::make_shared<DeckEditSceneDataPack>(
                std::make_shared<Protocol::DeckEditSceneLoadResponseData>(*answer),
                [&finished](const DeckEditFinishData& finish) {
                    // As an opener does: a scene change of its own, refused while one runs.
                    finished = finish;
                    SceneManager::Instance()->LoadScene(SceneBuildIndex::AreaMap);
                },
                option));
    }

    static engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    void Tap(engine::Vec2 at) {
        harness.Tap(0, at);
        harness.StepFrames(kReleaseFrames);
    }
    template <class T>
    static T* Find() {
        return engine::SceneObject::FindFirstActive<T>();
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& entry : server.Log().Entries()) {
            if (entry.path.rfind("deckEdit/deck/", 0) == 0) {
                paths.push_back(
                    entry.path + " " +
                    (entry.body ? localserver::ToJsonText(localserver::Object(*entry.body)) : ""));
            }
        }
        return paths;
    }
    std::size_t Logged(const char* path) { return server.Log().EntriesFor(path).size(); }
    void Shot(const std::string& name, const std::function<void(engine::SoftwareBackend&)>& check) {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend* backend = owned.get();
        engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
        harness.StepFrames(1);
        backend->SaveScreenshot(::testing::TempDir() + name);
        check(*backend);
    }

    fs::path data;
    Zavel::TestSupport::BundleShelf shelf;
};

TEST_F(DeckEditRoadTest, RenameAndChooseTheCardOfDeckTwoThenLeaveWithItAsTheDefault) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto* view = Find<DeckSettingViewController>();
    EXPECT_EQ(view->DisplayKey().Number, 1) << "the default deck first";

    // Two quick taps on the arrow slide one page.
    harness.Tap(0, kRightArrow);
    harness.StepFrames(2);
    harness.Tap(0, kRightArrow);
    harness.StepFrames(kReleaseFrames * 3);
    EXPECT_EQ(view->DisplayKey().Number, 2);
    EXPECT_EQ(view->DisplayDeck().CharaCard, nullptr) << "deck 2 starts empty";

    Tap(kNameEdit);
    ASSERT_NE(Find<Scenes::Common::Dialog::TextInputDialog>(), nullptr);
    Tap(kInputField);
    engine::Keyboard::InjectText("のかいはつ");
    harness.StepFrames(1);
    Tap(kInputDecision);
    ASSERT_TRUE(Pump([&] { return Find<Scenes::Common::Dialog::TextInputDialog>() == nullptr; }));
    EXPECT_EQ(view->DisplayDeck().DeckName, "デッキ2のかいはつ");

    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    auto* grid = Find<CharaCardSettingViewController>();
    ASSERT_EQ(grid->Cards().size(), 2u);
    std::size_t second = 0;
    while (grid->Cards()[second]->CardId != kSecondCard) {
        ++second;
    }
    Tap(GridCell(second));
    EXPECT_EQ(grid->EquippedCharaCard()->CardId, kSecondCard);
    Tap(kDecide);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    ASSERT_NE(view->DisplayDeck().CharaCard, nullptr);
    EXPECT_EQ(view->DisplayDeck().CharaCard->CardId, kSecondCard);
    Shot("zavel_deck_edit_deck2.png", [](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, kBackground, kSecondCardColour);
        Zavel::TestSupport::ExpectPixel(shot, PagerDot(1), kPagerOn);
    });

    auto* footer = Find<Scenes::Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(ScreenPoint(footer->leftButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{
                  R"(deckEdit/deck/changeName {"deckNo":2,"name":"デッキ2のかいはつ"})",
                  R"(deckEdit/deck/changeCharaCard {"deckNo":2,"charaCardId":"chara_card_002_01"})",
                  R"(deckEdit/deck/changeDefault {"deckNo":2})"}));
    EXPECT_EQ(Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
                  Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId),
              kSecondCard);
    const auto stored =
        Call<Protocol::DeckEditSceneLoadRequestData, Protocol::DeckEditSceneLoadResponseData>({});
    ASSERT_TRUE(stored && stored->userData && stored->userData->decks);
    EXPECT_EQ((*stored->userData->decks)[1].charaCardId, kSecondCard);
    EXPECT_EQ((*stored->userData->decks)[1].deckName, "デッキ2のかいはつ");
    EXPECT_EQ(stored->userData->user->defaultDeckNo, 2);

    // The next visit opens on the new default, as the server keeps it.
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    view = Find<DeckSettingViewController>();
    EXPECT_EQ(view->DisplayKey().Number, 2);
    EXPECT_EQ(view->DisplayDeck().DeckName, "デッキ2のかいはつ");
    ASSERT_NE(view->DisplayDeck().CharaCard, nullptr);
    EXPECT_EQ(view->DisplayDeck().CharaCard->CardId, kSecondCard);
}

// The name input in turn: unchanged, emptied, twelve kana, and a thirteenth cut while typing.
// Only the twelve kana are sent; the empty name is told and the input stays for another try.
TEST_F(DeckEditRoadTest, ADeckNameIsCheckedBeforeItIsSent) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer());
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto* view = Find<DeckSettingViewController>();
    const std::string twelveKana = "あいうえおかきくけこさし";
    const struct {
        const char* name;
        int erased;
        std::string typed;
        std::string told;  // the dialog shown over the input, if any
        bool stillOpen;
        std::string deckName;
    } cases[] = {
        {"unchanged", 0, "", "", false, "デッキ1"},
        {"emptied", 4, "", "名前を入力してください", true, "デッキ1"},
        {"twelve kana", 0, twelveKana, "", false, twelveKana},
        {"a thirteenth is cut: unchanged", 0, "す", "", false, twelveKana},
    };
    for (const auto& c : cases) {
        if (Find<Scenes::Common::Dialog::TextInputDialog>() == nullptr) {
            Tap(kNameEdit);
        }
        ASSERT_NE(Find<Scenes::Common::Dialog::TextInputDialog>(), nullptr) << c.name;
        Tap(kInputField);
        for (int i = 0; i < c.erased; ++i) {
            engine::Keyboard::InjectKey(engine::EditKey::Backspace);
        }
        engine::Keyboard::InjectText(c.typed);
        harness.StepFrames(1);
        Tap(kInputDecision);
        EXPECT_TRUE(Pump([&] {
            return c.stillOpen ? framework_test::NewestSystemDialog() != nullptr
                               : Find<Scenes::Common::Dialog::TextInputDialog>() == nullptr;
        })) << c.name;
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(framework_test::NewestDialogBody(), c.told) << c.name;
        if (!c.told.empty()) {
            Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
        }
        EXPECT_EQ(Find<Scenes::Common::Dialog::TextInputDialog>() != nullptr, c.stillOpen)
            << c.name;
        EXPECT_EQ(view->DisplayDeck().DeckName, c.deckName) << c.name;
    }
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{R"(deckEdit/deck/changeName {"deckNo":1,"name":")" +
                                        twelveKana + R"("})"}));
}

// Until the scene-card and prop views come, their slots tell what opens them and send nothing.
TEST_F(DeckEditRoadTest, LockedSlotsTellTheirConditions) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer());
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    const struct {
        const char* name;
        engine::Vec2 at;
        std::string body;
    } cases[] = {
        {"a locked prop slot: its own condition", kPropSlot3, "ランク3で解放"},
        {"an open prop slot with the function locked: the function's", kPropSlot1, "ランク2で解放"},
        {"a locked scene-card slot", kSceneCardSlot2, "ランク10で解放"},
    };
    for (const auto& c : cases) {
        Tap(c.at);
        EXPECT_EQ(framework_test::NewestDialogBody(), c.body) << c.name;
        auto* dialog = framework_test::NewestSystemDialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        Tap(ScreenPoint(dialog->buttonBottomCenter->Owner()));
    }
    EXPECT_EQ(Find<CharaCardSettingViewController>(), nullptr);
    EXPECT_TRUE(Paths().empty());

    // The grid opened from deck 1 marks its card as the one equipped.
    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    Shot("zavel_deck_edit_grid.png", [](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, GridCell(0) + engine::Vec2{-84, 60}, kEquippedMark);
        Zavel::TestSupport::ExpectPixel(shot, GridCell(0) + engine::Vec2{0, -20}, kStarterColour);
    });
}

// The stage setup's scene-card and prop slots open single views; with the slots and the
// equip function locked they leave as soon as the scene is open, send nothing and save the
// default deck's card for the loading screen.
TEST_F(DeckEditRoadTest, ALockedSingleViewLeavesAtOnceWithoutARequest) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        store.sceneCardSlots = {"locked", "locked"};
    }));
    for (SettingViewType view : {SettingViewType::SceneCard, SettingViewType::Prop}) {
        Zavel::Common::SavePrefs::SavePrefs::Set(
            Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId, std::string("none"));
        std::optional<DeckEditFinishData> finished;
        ASSERT_NO_FATAL_FAILURE(OpenSingleView(view, 2, finished));
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap)) << static_cast<int>(view);
        ASSERT_TRUE(finished);
        EXPECT_EQ(finished->LastDisplayDeckNo, 1);
        EXPECT_EQ(finished->DefaultDeckNo, 0) << "the default was not sent";
        EXPECT_EQ(Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
                      Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId),
                  "chara_card_001_01");
        EXPECT_TRUE(Paths().empty());
    }
}

// The stage setup's scene-card slot opens the view alone on that slot; Decide sends the new
// card and leaves for the opener with the finish data.
TEST_F(DeckEditRoadTest, TheStageSetupsSceneCardSlotOpensTheViewAlone) {
    ASSERT_NO_FATAL_FAILURE(
        StorePlayer("", [](localserver::CardStore& store) { store.sceneCards["scene003"]; }));
    std::optional<DeckEditFinishData> finished;
    ASSERT_NO_FATAL_FAILURE(OpenSingleView(SettingViewType::SceneCard, 1, finished));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    auto* view = Find<SceneCardSettingViewController>();
    EXPECT_TRUE(view->DisplaySlot().GetSlotAt(0).IsSelected);
    const auto& ids = view->DisplayedCardIds();
    const auto at = std::find(ids.begin(), ids.end(), "scene003") - ids.begin();
    const auto cells = view->Owner().GetComponentsInChildren<UISceneCardCell>();
    Tap(ScreenPoint(cells.at(static_cast<std::size_t>(at))->Owner()));
    Tap(ScreenPoint(view->decideButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->LastDisplayDeckNo, 1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{
                           R"(deckEdit/deck/changeSceneCard {"deckNo":1,)"
                           R"("sceneCardId1":"scene003","sceneCardId2":"scene002"})"}));
}

// Deck 1's scene-card slot 1 opens the scene-card view on it: a rarity switched off hides its
// cards (the last one shown stays on), a card tapped goes into the selected slot in place of
// the one there, and Decide sends the slots, which the deck view then shows. Back, or the
// same cards put back, sends nothing; the filter is kept on the device.
TEST_F(DeckEditRoadTest, ASceneCardGoesIntoTheSelectedSlot) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        store.sceneCards["scene003"];  // rarity 4; scene001 is 3 and scene002 2
    }));
    Zavel::Common::SavePrefs::SavePrefs::Set(
        Zavel::Common::SavePrefs::SaveKey::SceneCardFilteredRarity, std::string("broken"));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Tap(kSceneCardSlot1);
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    auto* view = Find<SceneCardSettingViewController>();
    const auto shown = [&view] {
        std::vector<std::string> ids = view->DisplayedCardIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const auto cellOf = [&](const std::string& id) {
        const auto& ids = view->DisplayedCardIds();
        const auto at = std::find(ids.begin(), ids.end(), id) - ids.begin();
        const auto cells = view->Owner().GetComponentsInChildren<UISceneCardCell>();
        return cells.at(static_cast<std::size_t>(at));
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene001", "scene002", "scene003"}))
        << "an unreadable stored filter shows every rarity";

    Tap(ScreenPoint(view->rarityButtons[3]->Owner()));
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene001", "scene002"}));
    for (int rarity : {1, 2, 3, 5}) {
        Tap(ScreenPoint(view->rarityButtons[static_cast<std::size_t>(rarity - 1)]->Owner()));
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{})) << "every rarity but 5 off, none of 5 held";
    EXPECT_FALSE(view->emptyObject->ActiveSelf()) << "the empty text is for no cards at all";
    Tap(ScreenPoint(view->rarityButtons[4]->Owner()));  // the last one shown: stays on
    for (int rarity : {4, 3}) {
        Tap(ScreenPoint(view->rarityButtons[static_cast<std::size_t>(rarity - 1)]->Owner()));
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene001", "scene003"}))
        << "the last rarity shown stayed on";

    // Slot 1 (selected, holding scene001) takes scene003; scene001 leaves it.
    Tap(ScreenPoint(cellOf("scene003")->Owner()));
    EXPECT_EQ(view->DisplaySlot().GetContentAt(0)->CardId, "scene003");
    Shot("zavel_deck_edit_scene_cards.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(view->slotButtons[0]->Owner()) + engine::Vec2{-130, 0},
            DeckEditLook::CellChosen);
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(view->slotButtons[1]->Owner()) + engine::Vec2{-130, 0},
            DeckEditLook::Locked);
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(cellOf("scene003")->Owner()) + engine::Vec2{-92, 0},
            DeckEditLook::CellChosen);
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(view->rarityButtons[1]->Owner()) + engine::Vec2{-45, 0},
            DeckEditLook::PagerOff);
    });
    EXPECT_FALSE(cellOf("scene001")->equippedMark->ActiveSelf());
    EXPECT_TRUE(cellOf("scene003")->equippedMark->ActiveSelf());
    Tap(ScreenPoint(view->decideButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Paths(), (std::vector<std::string>{
                           R"(deckEdit/deck/changeSceneCard {"deckNo":1,)"
                           R"("sceneCardId1":"scene003","sceneCardId2":"scene002"})"}));
    ASSERT_NE(Find<DeckSettingViewController>(), nullptr);
    EXPECT_EQ(
        Find<DeckSettingViewController>()->DisplayDeck().SceneCardSlotSet.GetContentAt(0)->CardId,
        "scene003");
    EXPECT_EQ(Zavel::Common::SavePrefs::SavePrefs::Get<SceneCardFilteredRaritySaveData>(
                  Zavel::Common::SavePrefs::SaveKey::SceneCardFilteredRarity)
                  ->DisplaySceneCardRarity,
              (std::vector<int>{5, 4, 3}));

    // Removed and put back, or left by back: nothing is sent.
    for (bool viaBack : {false, true}) {
        Tap(kSceneCardSlot1);
        ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
        harness.StepFrames(2);
        view = Find<SceneCardSettingViewController>();
        Tap(ScreenPoint(view->removeButtons[0]->Owner()));
        EXPECT_TRUE(view->DisplaySlot().GetSlotAt(0).IsEmpty);
        if (!viaBack) {
            Tap(ScreenPoint(cellOf("scene003")->Owner()));
            EXPECT_EQ(view->DisplaySlot().GetContentAt(0)->CardId, "scene003")
                << "the slot stayed selected";
        }
        Tap(ScreenPoint((viaBack ? view->backButton : view->decideButton)->Owner()));
        ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(Paths().size(), 1u) << (viaBack ? "back" : "the same cards");
    }
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit
