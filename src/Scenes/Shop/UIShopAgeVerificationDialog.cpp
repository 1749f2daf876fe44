/*
 * Asks for an age band and reports the answer through one callback. Create clones the template,
 * and Init must follow to set the texts and wire the buttons. A tap on a band goes through
 * confirm, whose yes leads to close with that band, while the close button goes to close directly
 * with none.
 */
#include "Scenes/Shop/UIShopAgeVerificationDialog.h"

#include <stdexcept>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Shop/UIAgeVerificationButton.h"

namespace Zavel::Scenes::Shop {

using Scenes::Common::Dialog::AssetBundleItem;

UIShopAgeVerificationDialog* UIShopAgeVerificationDialog::Create() {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        AssetBundleItem::
            Scenes__Shop__ShopAgeVerificationDialog__UITemplates__ShopAgeVerificationDialog);
    auto* dialog = instance->GetComponent<UIShopAgeVerificationDialog>();
    if (!dialog) {
        // The clone already exists here, so it is destroyed before the throw; otherwise it would
        // stay behind with no owner.
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the age verification template holds no dialog");
    }
    return dialog;
}

void UIShopAgeVerificationDialog::Init(Callback callback) {
    closeCallback = std::move(callback);
    textTitle->SetTextFromMessageMasterId("G_shop_age_verification_title_0001");
    textMain->SetTextFromMessageMasterId("G_shop_age_verification_0009");
    // The button actions can run after the dialog is gone, so they hold a reference they can test
    // instead of a bare this.
    engine::Ref<UIShopAgeVerificationDialog> self = this;
    buttonClose->SetOnClickAction([self] {
        if (self) {
            self->close(AgeVerificationType::none);
        }
    });
    struct Band {
        engine::Ref<UIAgeVerificationButton> button;
        AgeVerificationType band;
        const char* ageText;
        const char* priceText;
    };
    const Band bands[] = {
        {buttonAgeHigh, AgeVerificationType::high, "G_shop_age_verification_0001",
         "G_shop_age_verification_0004"},
        {buttonAgeMiddle, AgeVerificationType::middle, "G_shop_age_verification_0002",
         "G_shop_age_verification_0005"},
        {buttonAgeLow, AgeVerificationType::low, "G_shop_age_verification_0003",
         "G_shop_age_verification_0006"},
    };
    for (const Band& b : bands) {
        // The band is captured by value because the array and the loop variable end with Init,
        // long before a tap.
        b.button->Init(b.ageText, b.priceText, [self, band = b.band] {
            if (self) {
                self->confirm(band);
            }
        });
    }
}

// No only closes the question: the dialog stays for another choice.
void UIShopAgeVerificationDialog::confirm(AgeVerificationType band) {
    engine::Ref<UIShopAgeVerificationDialog> self = this;
    Zavel::Common::Dialog::SystemDialog::CreateYesNoDialogFromMessageMasterId(
        "G_shop_age_verification_0007",
        [self, band] {
            if (self) {
                self->close(band);
            }
        },
        {});
}

// Only reports the answer. The dialog does not destroy itself here, so taking it off the screen is
// left to whoever gave the callback.
void UIShopAgeVerificationDialog::close(AgeVerificationType band) {
    if (closeCallback) {
        closeCallback(band);
    }
}

void UIShopAgeVerificationDialog::OnCloned(const engine::CloneMap& map) {
    textTitle = map.Remap(textTitle);
    textMain = map.Remap(textMain);
    buttonClose = map.Remap(buttonClose);
    buttonAgeHigh = map.Remap(buttonAgeHigh);
    buttonAgeMiddle = map.Remap(buttonAgeMiddle);
    buttonAgeLow = map.Remap(buttonAgeLow);
}

}  // namespace Zavel::Scenes::Shop
