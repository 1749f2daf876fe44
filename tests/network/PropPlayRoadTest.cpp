// A prop reaches the play as the app goes: the stage setup's prop slot opens deck edit on the
// prop view, a tap equips the bell and Decide sends it; the setup opened again starts the stage,
// and the play opens with what the bell adds, five combos on the HUD and a second more on the
// clock, both from the server's start answer. Left alone, the play runs out and its own finish,
// five combos without an erasure, is one the server accepts.
#include "tests/network/PuzzleSetupServerFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Loading/LoadingManager.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Scenes/Common/PuzzleSetup/UIPropItem.h"
#include "Scenes/DeckEdit/DeckEditScene.h"
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/Parts/HudPart.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/UI/UIManager.h"
#include "Scenes/PuzzleResult/PuzzleResultSceneDataPack.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "engine/storage/files.h"
#include "tests/deckedit/PropCellShowing.h"
#include "tests/network/BellFixtures.h"
#include "tests/network/PackKeepingScene.h"
#include "tests/support/bundle_shelf.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace Zavel::Scenes::PuzzleSetup {
namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using Game::GameManagerSingle;
using EState = GameManagerSingle::EState;

constexpr std::int64_t kBell = Zavel::TestSupport::kBellSeq;
constexpr int kStageSeconds = 8;

struct PropPlayResult;
using ResultScene = Zavel::TestSupport::PackKeepingScene<PropPlayResult>;

class PropPlayRoadTest : public PuzzleSetupServerFixture {
protected:
    PropPlayRoadTest() : PuzzleSetupServerFixture(WithABellAndAShortStage()) {
        engine::SceneLoader& scenes = harness.GetRuntime().Scenes();
        DeckEdit::DeckEditScene::Register(scenes);
        scenes.Register(static_cast<int>(SceneBuildIndex::PuzzleResult), "PuzzleResult", [] {
            engine::SceneObject::Create("ResultScene")->AddComponent<ResultScene>();
        });
        ResultScene::received = nullptr;
        for (Dialog::AssetBundleItem item :
             {Dialog::AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              Dialog::AssetBundleItem::Scenes__DeckEdit__UITemplates__DeckSettingView,
              Dialog::AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__UIDeckEditBackground,
              Dialog::AssetBundleItem::Scenes__DeckEdit__UITemplates__CharaCardSettingView,
              Dialog::AssetBundleItem::Scenes__DeckEdit__UITemplates__SceneCardSettingView,
              Dialog::AssetBundleItem::
                  Scenes__DeckEdit__ExtraFooterButton__UITemplates__UIDeckEditExtraFooterButton,
              Dialog::AssetBundleItem::Scenes__DeckEdit__UITemplates__Prop__PropSettingView,
              Dialog::AssetBundleItem::Scenes__Common__Prop__UITemplates__DetailProp,
              Dialog::AssetBundleItem::Scenes__Common__Prop__UITemplates__UIPropImageLarge}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
    }

    // A new player holds a bell besides the starter props and may equip from the first level;
    // the first stage lasts eight seconds, so that its play runs out soon.
    static localserver::ServerOptions WithABellAndAShortStage() {
        localserver::ServerOptions options = PatchedFixtures(
            "prop_play_road_" + std::to_string(::getpid()), "cards.json",
            Zavel::TestSupport::kStarterProps, Zavel::TestSupport::kStarterPropsWithABell);
        const auto puzzle = options.fixtureFolder / "puzzle.json";
        std::string text = *engine::ReadAllText(puzzle);
        const std::string stage = R"("stage_name_001_01", "stageType": "normal", "puzzleSecond": )";
        const auto at = text.find(stage + "60,");
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) {
            text.replace(at, stage.size() + 3, stage + std::to_string(kStageSeconds) + ",");
        }
        engine::WriteAllText(puzzle, text);
        return options;
    }

    // The pixels of the last frame within the object's rectangle that are white, as the HUD
    // draws its digits.
    int WhitePixelsIn(engine::SceneObject& object) const {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        const auto* canvas = object.GetComponentInParent<engine::Canvas>();
        const engine::Vec2 low = canvas->WorldToScreen(corners[0]);
        const engine::Vec2 high = canvas->WorldToScreen(corners[2]);
        int white = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const engine::Color c = backend.PixelAt(x, y);
                white += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f ? 1 : 0;
            }
        }
        return white;
    }

    GameManagerSingle* Manager() {
        auto* object = harness.Find("GameScene");
        auto* scene = object ? object->GetComponent<Game::GameScene>() : nullptr;
        return scene ? dynamic_cast<GameManagerSingle*>(scene->GetGameManager()) : nullptr;
    }
    // Once the loading cover is gone, so that a tap is not eaten by it.
    bool PumpUntilUncovered(const std::function<bool()>& condition) {
        return Pump([&] {
            return condition() &&
                   Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
        });
    }
};

TEST_F(PropPlayRoadTest, ABellEquippedFromTheSetupStartsThePlayWithItsCombosAndSecond) {
    using DeckEdit::Prop::PropSettingViewController;
    PuzzleSetupPopup* popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(PumpUntilUncovered([] { return true; }));
    Tap(popup->setupDeckList->DeckPages().at(0)->propItem1->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit))
        << framework_test::NewestDialogBody();
    PropSettingViewController* view = nullptr;
    ASSERT_TRUE(PumpUntilUncovered([&] {
        return (view = engine::SceneObject::FindFirstActive<PropSettingViewController>());
    })) << framework_test::NewestDialogBody();
    harness.StepFrames(kReleaseFrames);
    const auto* bell = Zavel::TestSupport::PropCellShowing(*view, kBell);
    ASSERT_NE(bell, nullptr) << "the bell is listed";
    Tap(bell->Owner());
    Tap(view->decideButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap))
        << framework_test::NewestDialogBody();
    const auto sent = server.Log().EntriesFor("charaCard/changeProps");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(localserver::ToJsonText(localserver::Object(*sent[0].body)),
              R"({"charaCardId":"chara_card_001_01","propSeqs":[1,-1,-1]})");

    // The stage map opens the setup again on its way back.
    popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(PumpUntilUncovered([] { return true; }));
    Tap(popup->gameStartButton->Owner());
    // The answer comes in real time; the header's heart then flies on the frames' clock.
    ASSERT_TRUE(AdvanceWhenNoCallOut(0));
    ASSERT_TRUE(harness.StepUntil([] { return SceneManager::Instance()->IsSceneLoading(); }, 600))
        << framework_test::NewestDialogBody() << " starts " << Starts();
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Game)) << framework_test::NewestDialogBody();
    GameManagerSingle* manager = nullptr;
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(harness, [&] {
        manager = Manager();
        return manager && !SceneManager::Instance()->IsSceneLoading();
    }));
    ASSERT_TRUE(harness.StepUntil([&] { return manager->State() == EState::Move; }, 60 * 20));
    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "zavel_prop_play_start.png");

    const auto* abilities = manager->GetGameParam()->AbilityParams();
    ASSERT_NE(abilities, nullptr);
    EXPECT_EQ(abilities->GetStartComboNumBonus(), 5) << "the server's answer carried the bell";
    using Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberImageInt;
    using Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextInt;
    const auto* part = dynamic_cast<const Game::HudPart*>(manager->UIManager());
    ASSERT_TRUE(part && part->Hud());
    const Game::UI::UIManager* hud = part->Hud();
    const auto widget = [hud](std::string_view name) -> engine::SceneObject* {
        for (const auto& ui : hud->AllUIList()) {
            if (ui->BaseObject() && ui->BaseObject()->Name() == name) {
                return ui->BaseObject();
            }
        }
        return nullptr;
    };
    engine::SceneObject* combo = widget("ComboCount");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->ActiveInHierarchy()) << "the combo shows from the start";
    EXPECT_EQ(combo->GetComponentInChildren<UIDigitFixNumberImageInt>()->Value(), 5);
    EXPECT_GT(WhitePixelsIn(*combo), 20) << "the count is drawn";
    EXPECT_FLOAT_EQ(manager->GetLimitTime(), kStageSeconds + 1.0f);
    engine::SceneObject* time = widget("GaugeTime");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetComponentInChildren<UIDigitFixNumberTextInt>()->Value(), kStageSeconds + 1);

    // No finger on the board: the time runs out and the play reports the combos it started with.
    ASSERT_TRUE(
        harness.StepUntil([&] { return manager->State() == EState::FinishRequest; }, 60 * 30) ||
        Pump([&] { return manager->State() == EState::FinishRequest; }));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::PuzzleResult))
        << framework_test::NewestDialogBody();
    const auto finish = server.Log().EntriesFor("puzzle/finishGame");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(localserver::IntegerAt(*finish.front().body, "combo"), 5);
    const auto pack =
        std::dynamic_pointer_cast<PuzzleResult::PuzzleResultSceneDataPack>(ResultScene::received);
    ASSERT_NE(pack, nullptr) << "the server accepted the play's own finish";
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleSetup
