#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "Common/Loading/LoadingManager.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Shop/UIAgeVerificationButton.h"
#include "Scenes/Shop/UIShopAgeVerificationDialog.h"
#include "Scenes/Shop/UIShopFuboGemDialog.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/SettingAppFixture.h"
#include "tests/network/StoreOnTheDevice.h"
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::TestSupport {

// A signed-in player on the settings screen, with the test store on the device and a server
// that trusts it, who opens the gem shop by taps on the settings header's gem button.
class GemShopAppFixture : public StoreOnTheDevice, public SettingAppFixture {
protected:
    using Header = Scenes::Common::Header::Header;
    using AgeDialogView = Scenes::Shop::UIShopAgeVerificationDialog;
    using ProductDialog = Scenes::Shop::UIShopFuboGemDialog;

    // The age question's buttons.
    static constexpr engine::Vec2 kYes{450, 408};
    static constexpr engine::Vec2 kNo{190, 408};

    GemShopAppFixture() { prepareShop(); }
    GemShopAppFixture(const std::filesystem::path& ledger, localserver::ServerOptions options)
        : StoreOnTheDevice(ledger), SettingAppFixture(std::move(options)) {
        prepareShop();
    }

    void prepareShop() {
        server.Api().TrustStoreKey(
            *localserver::StoreReceiptKey::FromBase64(store->PublicKeyBase64()));
        for (auto item :
             {AssetBundleItem::
                  Scenes__Shop__ShopAgeVerificationDialog__UITemplates__ShopAgeVerificationDialog,
              AssetBundleItem::Scenes__Shop__ShopFuboGem__UITemplates__ShopFuboGemDialog,
              AssetBundleItem::
                  Scenes__Information__InformationDetails__UITemplates__InformationDetailsPopup}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf,
                                                       Scenes::Common::Dialog::AssetPath(item));
        }
    }

    static AgeDialogView* AgeDialog() { return Find<AgeDialogView>(); }
    static ProductDialog* Products() { return Find<ProductDialog>(); }
    // The settings scene's own header, found before the shop adds its own.
    Header* SettingsHeader() {
        if (!settingsHeader) {
            settingsHeader = Find<Header>();
        }
        return settingsHeader.Get();
    }
    void TapGemButton() {
        ASSERT_NE(SettingsHeader(), nullptr);
        Tap(ScreenCentreOf(SettingsHeader()->fuboGemPlusButton->Owner()));
        ASSERT_TRUE(Pump([] { return AgeDialog() != nullptr; }));
        harness.StepFrames(2);
    }
    void TapBand(engine::Ref<Scenes::Shop::UIAgeVerificationButton> AgeDialogView::*band) {
        Tap(ScreenCentreOf((AgeDialog()->*band)->Owner()));
    }
    bool ListShown() {
        return Pump([] { return Products() && Products()->IsListShown(); });
    }
    static bool NoRequestRunning() {
        return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
    }
    // Taps a product, confirms the success dialog naming `nameId` and waits for the list the
    // server answers next.
    void BuyByTap(engine::SceneObject& view, const char* nameId) {
        const std::size_t lists = server.Log().EntriesFor("gemshop/list").size();
        Tap(ScreenCentreOf(view));
        ASSERT_TRUE(Pump([this, nameId] {
            return framework_test::NewestDialogBody().find(Message(nameId)) != std::string::npos;
        })) << framework_test::NewestDialogBody();
        ASSERT_TRUE(Pump(NoRequestRunning));
        harness.StepFrames(5);
        Tap(kOk);
        ASSERT_TRUE(
            Pump([this, lists] { return server.Log().EntriesFor("gemshop/list").size() > lists; }));
        ASSERT_TRUE(ListShown());
    }
    // Through the settings header's gem button and the middle band to the shown products.
    void OpenProducts() {
        OpenSettings();
        SettingsHeader();
        TapGemButton();
        TapBand(&AgeDialogView::buttonAgeMiddle);
        Tap(kYes);
        ASSERT_TRUE(ListShown());
        ASSERT_TRUE(Pump(NoRequestRunning));
        harness.StepFrames(2);
    }

    engine::Ref<Header> settingsHeader;
};

}  // namespace Zavel::TestSupport
