// Easy mode that the player's gems cannot pay, walked by taps against the local servers on a
// board whose first mass costs more than any new player holds. The easy button opens the gem
// shortage dialog with the gems missing at once, with no confirmation showing a balance below
// zero, and sends nothing; No keeps the mass's popup, Yes leads to the gem shop. A client that
// believes it holds enough sees the price and the balance after it, and is refused by the
// server, which charges nothing and leaves the mass as it was.
#include <gtest/gtest.h>

#include "tests/charastage/CharaStageRoad.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Common/Network/Http/Protocol/StagecharaLoadStageRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Shop/FuboGemShopManager.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaCardButton.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaSelectStageMain.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaMassPopup.h"
#include "engine/render/render_system.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::StagecharaStage {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Common::Dialog::CurrencyConsumeDialog;
using Zavel::TestSupport::ExpectPixel;

constexpr std::int64_t kPrice = 9999;
// The looks of the system dialog's Yes, No and OK buttons.
constexpr engine::Color kYesLook{0xf0 / 255.f, 0x8c / 255.f, 0x28 / 255.f, 1};
constexpr engine::Color kNoLook{0x46 / 255.f, 0x82 / 255.f, 0xc8 / 255.f, 1};
constexpr engine::Color kOkLook{0x3c / 255.f, 0xb3 / 255.f, 0x71 / 255.f, 1};

class CharaStageEasyShortageRoadTest : public CharaStageRoad {
protected:
    CharaStageEasyShortageRoadTest()
        : CharaStageRoad(
              "chara_stage_easy_shortage",
              PatchedFixtures("chara_easy_shortage_" + std::to_string(::getpid()), "puzzle.json",
                              R"("qty": 100}, "easyGemQty": 10})",
                              R"("qty": 100}, "easyGemQty": )" + std::to_string(kPrice) + "}")
                  .fixtureFolder),
          render(harness.GetRuntime(), std::move(owned)) {}

    static std::int64_t Gems() {
        return Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem();
    }

    // Mass 1's popup on the board, reached from home by taps.
    UIComponent::UIStagecharaMassPopup* OpenMassOne(StagecharaStageScene*& board) {
        StagecharaSelectStage::StagecharaSelectStageScene* select = EnterTheSelectFromHome();
        EXPECT_NE(select, nullptr);
        if (!select || !select->Main() || select->Main()->CardButtons().empty()) {
            return nullptr;
        }
        Tap(ScreenAt(select->Main()->CardButtons()[0]->Owner()));
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StagecharaStage));
        harness.StepFrames(2);
        board = Board();
        if (!board || !board->Main()) {
            ADD_FAILURE() << "the board opens";
            return nullptr;
        }
        EXPECT_TRUE(Idle());
        Tap(ScreenAt(*Mass(*board, "mass_001").Owner().Find("Active")));
        harness.StepFrames(75);
        EXPECT_TRUE(Settle([&] { return board->Main()->Popup() != nullptr; }));
        return board->Main()->Popup();
    }

    // The easy button's confirmation, with its two rows' texts.
    CurrencyConsumeDialog* Confirm(UIComponent::UIStagecharaMassPopup& popup,
                                   std::vector<std::string>& rows) {
        Tap(ScreenAt(*popup.Owner().Find("ButtonEasy")));
        CurrencyConsumeDialog* confirm = nullptr;
        EXPECT_TRUE(Settle([&] {
            confirm = engine::SceneObject::FindFirstActive<CurrencyConsumeDialog>();
            return confirm != nullptr;
        }));
        harness.StepFrames(kReleaseFrames);
        rows.clear();
        if (confirm) {
            for (auto* row :
                 confirm->Owner().GetComponentsInChildren<Common::Icon::UIItemQtyBeforeAfter>()) {
                rows.push_back(row->beforeAfterText->beforeText->GetViewText());
                rows.push_back(row->beforeAfterText->afterText->GetViewText());
            }
        }
        return confirm;
    }

    // Drawn in software, for the screenshots.
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render;

    static bool MassOneIsEasyAtTheServer(const Protocol::StagecharaLoadStageResponse& answer) {
        const auto* mass = answer.massResVoMap ? answer.massResVoMap->Find("mass_001") : nullptr;
        EXPECT_NE(mass, nullptr) << "the board holds mass 1";
        return mass && mass->isEasy;
    }
};

TEST_F(CharaStageEasyShortageRoadTest, TheGemsMissingAreToldAndNothingIsSpent) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StagecharaStageScene* board = nullptr;
    UIComponent::UIStagecharaMassPopup* popup = OpenMassOne(board);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsEasyButtonShown());
    const std::int64_t held = Gems();
    ASSERT_LT(held, kPrice);

    // The easy button tells at once how many gems are missing, with no confirmation of a spend
    // that cannot happen, and asks nothing of the server.
    const auto tapEasy = [&] {
        Tap(ScreenAt(*popup->Owner().Find("ButtonEasy")));
        EXPECT_TRUE(Settle([] { return framework_test::NewestSystemDialog() != nullptr; }));
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(engine::SceneObject::FindFirstActive<CurrencyConsumeDialog>(), nullptr);
    };
    tapEasy();
    EXPECT_EQ(framework_test::NewestDialogBody(),
              "ジェムが" + std::to_string(kPrice - held) + "個足りません\nジェムを購入しますか？");
    auto* shortage = framework_test::NewestSystemDialog();
    ASSERT_NE(shortage, nullptr);
    Shoot(backend, "zavel_chara_easy_shortage.png");
    // Beside their labels, in the buttons' lower halves.
    const engine::Vec2 besideTheLabel{-60, -15};
    ExpectPixel(backend, ScreenAt(shortage->buttonBottomRight->Owner()) + besideTheLabel, kYesLook,
                0.08f);
    ExpectPixel(backend, ScreenAt(shortage->buttonBottomLeft->Owner()) + besideTheLabel, kNoLook,
                0.08f);
    EXPECT_EQ(Sent("stagechara/massEasy"), 0u);

    // No: the mass's popup stays as it was, still offering easy mode.
    Tap(ScreenAt(shortage->buttonBottomLeft->Owner()));
    ASSERT_TRUE(Settle([] { return framework_test::NewestSystemDialog() == nullptr; }));
    ASSERT_EQ(board->Main()->Popup(), popup);
    EXPECT_TRUE(popup->IsEasyButtonShown());
    EXPECT_FALSE(Mass(*board, "mass_001").IsPartShown("EasyIcon"));
    EXPECT_EQ(Sent("stagechara/massEasy"), 0u);
    EXPECT_EQ(Gems(), held);

    // Yes leads to the gem shop, which asks the player's age first.
    tapEasy();
    ASSERT_NE(framework_test::NewestSystemDialog(), nullptr);
    Tap(ScreenAt(framework_test::NewestSystemDialog()->buttonBottomRight->Owner()));
    EXPECT_TRUE(Settle([] {
        return engine::SceneObject::FindFirstActive<Shop::FuboGemShopManager>() != nullptr;
    })) << "the gem shop opens";
    EXPECT_EQ(Sent("stagechara/massEasy"), 0u);
}

TEST_F(CharaStageEasyShortageRoadTest, TheServerRefusesAClientThatBelievesItHoldsEnough) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StagecharaStageScene* board = nullptr;
    UIComponent::UIStagecharaMassPopup* popup = OpenMassOne(board);
    ASSERT_NE(popup, nullptr);
    const std::int64_t held = Gems();
    const std::int64_t coins =
        Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboCoin();

    // The client's balance says enough; the server's does not.
    ASSERT_TRUE(Idle());
    chrome_test::ChromeFixture::SetBalance(coins, kPrice);
    harness.StepFrames(1);
    std::vector<std::string> rows;
    CurrencyConsumeDialog* confirm = Confirm(*popup, rows);
    ASSERT_NE(confirm, nullptr);
    // The confirmation names the server's price and what would be left.
    EXPECT_EQ(confirm->contentText->GetViewText(),
              "ジェム" + std::to_string(kPrice) + "個を使って\nイージーモードにしますか？");
    EXPECT_EQ(rows, (std::vector<std::string>{std::to_string(kPrice), "0"}));
    Tap(ScreenAt(confirm->decisionButton->Owner()));
    ASSERT_TRUE(Settle([&] { return Sent("stagechara/massEasy") == 1; }));
    ASSERT_TRUE(Settle([] { return framework_test::NewestDialogBody() == "ジェムが足りません"; }))
        << "the server's refusal is shown";
    harness.StepFrames(kReleaseFrames);
    Shoot(backend, "zavel_chara_easy_refused.png");
    auto* refusal = framework_test::NewestSystemDialog();
    ASSERT_NE(refusal, nullptr);
    ASSERT_NE(refusal->buttonBottomCenter, nullptr);
    const engine::Vec2 ok = ScreenAt(refusal->buttonBottomCenter->Owner());
    ExpectPixel(backend, ok + engine::Vec2{-60, -15}, kOkLook, 0.08f);
    Tap(ok);
    ASSERT_TRUE(Settle([] { return framework_test::NewestSystemDialog() == nullptr; }));
    EXPECT_FALSE(Mass(*board, "mass_001").IsPartShown("EasyIcon"));

    // The server charged nothing and kept the mass as it was; its answer brings its balance.
    const auto answer =
        Call<Protocol::StagecharaLoadStageRequest, Protocol::StagecharaLoadStageResponse>({kCard});
    ASSERT_TRUE(answer);
    EXPECT_FALSE(MassOneIsEasyAtTheServer(*answer));
    EXPECT_EQ(Gems(), held);
    EXPECT_EQ(Sent("stagechara/massEasy"), 1u);
}

}  // namespace
}  // namespace Zavel::Scenes::StagecharaStage
