/*
 * Draws one payment choice as a button, or a reason why there is none, and remembers which of the
 * two is on screen so that a repeated setup returns early. The choice is kept in `shown` and the
 * reason in `disabledMsgId`; setting up one clears the other, and Hide clears both, so the next
 * setup draws afresh. A press hands on whatever `shown` holds at that moment.
 */
#include "Scenes/Gacha/UI/GachaPlayButton.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::UI {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData;

bool sameMethod(const GachaPaymentMethodData& a, const GachaPaymentMethodData& b) {
    return a.paymentType == b.paymentType && a.itemType == b.itemType && a.itemId == b.itemId &&
           a.itemQty == b.itemQty && a.lotteryCnt == b.lotteryCnt && a.isEnable == b.isEnable;
}

}  // namespace

// Of the gacha only the id is compared, not its other fields, while sameMethod covers the method's
// quantities and its enabled flag. An inactive button never matches, so Setup brings it back.
bool GachaPlayButton::shows(const GachaRecord& gacha, const PaymentMethod& method,
                            std::int32_t own) const {
    return shown && Owner().ActiveSelf() && shown->GachaData().gachaId == gacha.gachaId &&
           shown->OwnItemQty() == own && sameMethod(shown->Method(), method);
}

void GachaPlayButton::Setup(const GachaRecord& gacha, const PaymentMethod& method,
                            std::int32_t ownItemQty, const PlayHandler& handler) {
    if (shows(gacha, method, ownItemQty)) {
        // The handler of this call is dropped too: the one stored when the choice was built stays
        // in force.
        return;
    }
    shown.emplace(gacha, method, ownItemQty);
    onPress = handler;
    Owner().SetActive(true);
    showDisabled(false);
    if (drawText) {
        const char* drawMsgId =
            isPlayMore ? "G_gacha_common_button_play_more" : "G_gacha_common_button_play";
        // Daily wins over both texts above, so a daily draw reads the same with `isPlayMore` set.
        if (method.paymentType ==
            Zavel::Common::Network::Http::Protocol::Data::GachaPaymentType::daily) {
            drawMsgId = "G_gacha_common_button_play_daily_gacha";
        }
        drawText->SetTextFromMessageMasterIdFormat(drawMsgId, shown->PlayCount());
    }
    // Free counts as priced. When GetPriceText gives nothing, the text is left empty and the flag
    // turns false, which disables the button below even if the method is enabled and has draws.
    bool priced = true;
    if (shown->ItemQty() == 0) {
        priceText->SetTextFromMessageMasterId("G_gacha_common_button_free");
    } else {
        const std::optional<std::string> price = shown->GetPriceText();
        priceText->SetText(price.value_or(""));
        priced = price.has_value();
    }
    showItemIcon(*shown);
    // A method the player cannot pay with at all (bad data) is shown but disabled.
    button->SetInteractable(method.isEnable && method.lotteryCnt > 0 && priced);
    engine::Ref<GachaPlayButton> self(this);
    button->SetOnClickAction([self] {
        if (self && self->shown && self->onPress) {
            self->onPress(*self->shown);
        }
    });
}

void GachaPlayButton::showItemIcon(const Data::GachaPaymentData& payment) {
    if (!itemIconImage) {
        return;
    }
    using SpriteCache::TargetSprite;
    using Zavel::Common::Network::Http::Protocol::Data::ItemType;
    std::optional<TargetSprite> target;
    // A price of 0 needs no picture, whatever the item.
    bool visible = payment.ItemQty() != 0;
    switch (payment.Method().itemType) {
        case ItemType::gacha_ticket:
            target = TargetSprite::GachaTicket;
            break;
        case ItemType::coin:
            // The paid coin goes without a picture.
            target = TargetSprite::Coin;
            visible = visible && !payment.IsPaidCoin();
            break;
        case ItemType::gem:
            // The paid gem's sprite is already at hand, so `target` stays empty and no request
            // goes out, yet the image is shown.
            if (payment.IsPaidGem()) {
                itemIconImage->SetSprite(paidGemIconSprite);
            } else {
                target = TargetSprite::Gem;
            }
            break;
        default:
            // No item but these pays for a draw: the button is disabled, without a picture.
            visible = false;
            break;
    }
    itemIconImage->Owner().SetActive(visible);
    // A hidden image requests nothing: a paid coin has a target but is not visible, so it ends
    // here.
    if (visible && target) {
        SpriteCache::GachaSpriteManager::Instance().RequestSprite(
            *target, payment.Method().itemId, nullptr,
            Zavel::Scenes::Common::SetSpriteOnArrival(itemIconImage));
    }
}

void GachaPlayButton::SetupDisableButton(const char* disableTextMsgId) {
    if (!shown && disabledMsgId == disableTextMsgId && Owner().ActiveSelf()) {
        return;
    }
    // With `shown` kept, a later Setup for the same choice would pass for a repeat and leave the
    // button disabled.
    shown.reset();
    onPress = nullptr;
    Owner().SetActive(true);
    showDisabled(true);
    disabledMsgId = disableTextMsgId;
    if (disableText) {
        disableText->SetTextFromMessageMasterId(disableTextMsgId);
    }
    button->SetInteractable(false);
}

void GachaPlayButton::showDisabled(bool disabled) {
    if (!disabled) {
        disabledMsgId = nullptr;
    }
    if (drawText) {
        drawText->Owner().SetActive(!disabled);
    }
    priceText->Owner().SetActive(!disabled);
    // The icon is only hidden here, not brought back: whether it returns depends on the payment,
    // which showItemIcon decides later in Setup.
    if (itemIconImage && disabled) {
        itemIconImage->Owner().SetActive(false);
    }
    if (disableImage) {
        disableImage->SetActive(disabled);
    }
    if (disableText) {
        disableText->Owner().SetActive(disabled);
    }
}

void GachaPlayButton::SetButtonSize(float width, float height) {
    engine::RectTransform::Of(Owner()).SetSizeDelta({width, height});
    if (disableImage) {
        engine::RectTransform::Of(*disableImage).SetSizeDelta({width, height});
    }
}

// `onPress` stays set, but without `shown` a press hands on nothing.
void GachaPlayButton::Hide() {
    Owner().SetActive(false);
    shown.reset();
    disabledMsgId = nullptr;
}

void GachaPlayButton::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    drawText = map.Remap(drawText);
    priceText = map.Remap(priceText);
    itemIconImage = map.Remap(itemIconImage);
    disableImage = map.Remap(disableImage);
    disableText = map.Remap(disableText);
}

}  // namespace Zavel::Scenes::Gacha::UI
