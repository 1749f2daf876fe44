// The gem shop in the running app against the local server and the test store: opened from
// the settings header's gem button, the age band, the products and one purchase, all by taps
// at screen points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Loading/LoadingManager.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Shop/FuboGemShopManager.h"
#include "Scenes/Shop/ShopTemplates.h"
#include "Scenes/Shop/UIAgeVerificationButton.h"
#include "Scenes/Shop/UIShopAgeVerificationDialog.h"
#include "Scenes/Shop/UIShopFuboGemDialog.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/SettingAppFixture.h"
#include "tests/network/StoreOnTheDevice.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::Scenes::Shop {
namespace {

using Header = Scenes::Common::Header::Header;

constexpr engine::Vec2 kYes{450, 408};
constexpr engine::Vec2 kNo{190, 408};

class GemShopScreensTest : public Zavel::TestSupport::StoreOnTheDevice,
                           public Zavel::TestSupport::SettingAppFixture {
protected:
    GemShopScreensTest() {
        server.Api().TrustStoreKey(
            *localserver::StoreReceiptKey::FromBase64(store->PublicKeyBase64()));
        for (auto item :
             {AssetBundleItem::
                  Scenes__Shop__ShopAgeVerificationDialog__UITemplates__ShopAgeVerificationDialog,
              AssetBundleItem::Scenes__Shop__ShopFuboGem__UITemplates__ShopFuboGemDialog}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf,
                                                       Scenes::Common::Dialog::AssetPath(item));
        }
    }

    static UIShopAgeVerificationDialog* AgeDialog() { return Find<UIShopAgeVerificationDialog>(); }
    static UIShopFuboGemDialog* Products() { return Find<UIShopFuboGemDialog>(); }
    static std::vector<std::string> Shown(
        const std::vector<engine::Ref<UIShopFuboGemItemBase>>& views) {
        std::vector<std::string> ids;
        for (const auto& view : views) {
            ids.push_back(view->Data().productId);
        }
        return ids;
    }
    // The settings scene's own header, found before the shop adds its own.
    Header* SettingsHeader() {
        if (!settingsHeader) {
            settingsHeader = Find<Header>();
        }
        return settingsHeader.Get();
    }
    // A message with its one argument put in.
    std::string MessageWith(const char* id, const std::string& argument) {
        std::string text = Message(id);
        text.replace(text.find("{0}"), 3, argument);
        return text;
    }
    void TapGemButton() {
        ASSERT_NE(SettingsHeader(), nullptr);
        Tap(ScreenCentreOf(SettingsHeader()->fuboGemPlusButton->Owner()));
        ASSERT_TRUE(Pump([] { return AgeDialog() != nullptr; }));
        harness.StepFrames(2);
    }
    void TapBand(engine::Ref<UIAgeVerificationButton> UIShopAgeVerificationDialog::*band) {
        Tap(ScreenCentreOf((AgeDialog()->*band)->Owner()));
    }
    bool ListShown() {
        return Pump([] { return Products() && Products()->IsListShown(); });
    }
    static bool NoRequestRunning() {
        return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
    }

    engine::Ref<Header> settingsHeader;
};

TEST_F(GemShopScreensTest, ClosingTheAgeDialogEndsTheShopAndNoKeepsTheDialog) {
    OpenSettings();
    TapGemButton();
    EXPECT_EQ(AgeDialog()->buttonAgeLow->textPrice->GetViewText(),
              Message("G_shop_age_verification_0006"));
    Tap(ScreenCentreOf(AgeDialog()->buttonClose->Owner()));
    harness.StepFrames(5);
    EXPECT_EQ(AgeDialog(), nullptr);
    EXPECT_EQ(Find<FuboGemShopManager>(), nullptr) << "the header's manager is gone with it";
    EXPECT_TRUE(server.Log().EntriesFor("gemshop/list").empty());

    TapGemButton();
    TapBand(&UIShopAgeVerificationDialog::buttonAgeMiddle);
    ASSERT_EQ(framework_test::NewestDialogBody(), Message("G_shop_age_verification_0007"));
    Tap(kNo);
    EXPECT_NE(AgeDialog(), nullptr) << "No only closes the question";
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_TRUE(server.Log().EntriesFor("gemshop/list").empty());
}

// A second opening while the first runs is refused, and its caller is not left waiting.
TEST_F(GemShopScreensTest, ASecondOpenRunsItsCloseCallbackAtOnce) {
    OpenSettings();
    auto* manager = FuboGemShopManager::Create();
    int first = 0;
    int second = 0;
    manager->Open([&] { ++first; }, false);
    manager->Open([&] { ++second; }, false);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(Pump([] { return AgeDialog() != nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(first, 0);
    Tap(ScreenCentreOf(AgeDialog()->buttonClose->Owner()));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    engine::SceneObject::Destroy(&manager->Owner());

    // A manager gone while it blocks touches for the store leaves the screen usable.
    auto* stopper = Zavel::Common::Touch::TouchStopper::Instance();
    auto* gone = FuboGemShopManager::Create();
    gone->Open({}, false);
    ASSERT_EQ(stopper->StopCount(), 1);
    engine::SceneObject::Destroy(&gone->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(stopper->StopCount(), 0);
}

TEST_F(GemShopScreensTest, ABandThenASaleSetBoughtFromTheSettingsHeader) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    OpenSettings();
    SettingsHeader();
    const std::string deviceId = *Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
        Zavel::Common::SavePrefs::SaveKey::DeviceId);
    const std::int64_t paidBefore = PaidGemsOf(deviceId);
    TapGemButton();
    TapBand(&UIShopAgeVerificationDialog::buttonAgeMiddle);
    Tap(kYes);
    ASSERT_TRUE(ListShown());
    ASSERT_TRUE(Pump(NoRequestRunning));
    harness.StepFrames(2);
    EXPECT_EQ(AgeDialog(), nullptr);
    auto* dialog = Products();
    EXPECT_EQ(Shown(dialog->SaleItems()), std::vector<std::string>{"gem_set_1000"});
    EXPECT_EQ(Shown(dialog->NormalItems()),
              (std::vector<std::string>{"gem_pack_100", "gem_pack_500"}));
    const auto& sale = static_cast<UIShopFuboGemItemSale&>(*dialog->SaleItems()[0]);
    EXPECT_EQ(sale.textTotalCount->GetViewText(), MessageWith("G_shop_dialog_0004", "1,200"));
    EXPECT_EQ(sale.textBonusCount->GetViewText(), MessageWith("G_shop_fubojem_dialog_0004", "200"));
    EXPECT_EQ(sale.textSaleSetCount->GetViewText(), MessageWith("G_shop_dialog_0002", "1"));
    EXPECT_TRUE(sale.imageBonusBand->Owner().ActiveSelf());
    EXPECT_FALSE(dialog->NormalItems()[0]->imageBonusBand->Owner().ActiveSelf());
    EXPECT_EQ(dialog->NormalItems()[0]->textBonusCount->GetViewText(), "");
    auto* inner = dialog->Owner().GetComponentInChildren<Header>();
    ASSERT_NE(inner, nullptr) << "the shop shows the balances";
    EXPECT_FALSE(inner->fuboGemPlusButton->IsInteractable());

    harness.StepFrames(1);
    // A sale plate and a normal pack's plate beside their texts.
    Zavel::TestSupport::ExpectPixel(*backend,
                                    ScreenCentreOf(sale.Owner()) + engine::Vec2{-255, -45},
                                    ShopTemplateLook::kSaleColor);
    Zavel::TestSupport::ExpectPixel(
        *backend, ScreenCentreOf(dialog->NormalItems()[1]->Owner()) + engine::Vec2{-255, -45},
        ShopTemplateLook::kNormalColor);

    Tap(ScreenCentreOf(dialog->SaleItems()[0]->Owner()));
    ASSERT_TRUE(Pump([this] {
        return framework_test::NewestDialogBody().find(Message("G_item_name_gem_set_1000")) !=
               std::string::npos;
    })) << framework_test::NewestDialogBody();
    const auto checks = server.Log().EntriesFor("gemshop/check");
    ASSERT_EQ(checks.size(), 1u);
    ASSERT_TRUE(checks[0].body);
    EXPECT_EQ(localserver::TextAt(*checks[0].body, "ageVerificationType"), "middle");
    ASSERT_TRUE(Pump(NoRequestRunning));
    harness.StepFrames(5);
    const std::int64_t paidAfter = PaidGemsOf(deviceId);
    EXPECT_EQ(paidAfter, paidBefore + 1000);
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    EXPECT_EQ(user->PaidFuboGem(), paidAfter) << "the client and the server agree";
    EXPECT_EQ(SettingsHeader()->fuboGemText->GetViewText(),
              std::to_string(user->GetTotalFuboGem()));

    Tap(kOk);
    ASSERT_TRUE(Pump([this] { return server.Log().EntriesFor("gemshop/list").size() >= 2; }));
    ASSERT_TRUE(ListShown());
    EXPECT_TRUE(dialog->SaleItems().empty()) << "the set reached its limit";
    EXPECT_EQ(Shown(dialog->NormalItems()),
              (std::vector<std::string>{"gem_pack_100", "gem_pack_500"}));
    Tap(ScreenCentreOf(dialog->buttonClose->Owner()));
    harness.StepFrames(3);
    EXPECT_EQ(Products(), nullptr);
    EXPECT_EQ(Find<FuboGemShopManager>(), nullptr);
}

}  // namespace
}  // namespace Zavel::Scenes::Shop
