#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/Utility/DateTime.h"
#include "Scenes/Gacha/GachaController.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"

namespace gacha_test {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

inline Protocol::Data::GachaPaymentMethodData Method(Protocol::Data::GachaPaymentType kind,
                                                     Protocol::Data::ItemType item,
                                                     const std::string& itemId, int price,
                                                     int draws) {
    Protocol::Data::GachaPaymentMethodData method;
    method.paymentType = kind;
    method.itemType = item;
    method.itemId = itemId;
    method.itemQty = price;
    method.lotteryCnt = draws;
    method.isEnable = true;
    return method;
}

// A "gacha/list" answer of three chara gachas paid in gems (single, multi, daily) and three
// scene gachas paid in coins or tickets (single, a cut multi, ticket, a sales end), with the
// player's tickets: every button of both panels has something to show.
inline Protocol::GachaListResponse ThreeOfEachType() {
    using Protocol::Data::GachaPaymentType;
    using Protocol::Data::GachaType;
    using Protocol::Data::ItemType;
    Protocol::GachaListResponse answer;
    auto& list = answer.gachaList.emplace();
    for (int no = 1; no <= 6; ++no) {
        Protocol::Data::GachaData& gacha = list.emplace_back();
        gacha.gachaId = "gacha_000" + std::to_string(no);
        gacha.name = "G_gacha_name_000" + std::to_string(no);
        if (no <= 3) {
            gacha.type = GachaType::character;
            gacha.paymentSingle =
                Method(GachaPaymentType::single, ItemType::gem, "gem_free", 300, 1);
            gacha.paymentMulti =
                Method(GachaPaymentType::multi, ItemType::gem, "gem_free", 3000, 10);
            gacha.paymentDaily = Method(GachaPaymentType::daily, ItemType::gem, "gem_paid", 50, 1);
        } else {
            gacha.type = GachaType::scene;
            gacha.paymentSingle =
                Method(GachaPaymentType::single, ItemType::coin, "coin_free", 1000, 1);
            gacha.paymentMulti =
                Method(GachaPaymentType::multi, ItemType::coin, "coin_free", 10000, 10);
            gacha.paymentTicket =
                Method(GachaPaymentType::ticket, ItemType::gacha_ticket, "gacha_ticket_01", 1, 1);
            gacha.canRetail = true;
            gacha.rewardTicketId = "gacha_ticket_01";
            gacha.countToGetTicket = 10;
            gacha.salesEnd = Zavel::Common::Utility::DateTime::Parse("2030-01-31T14:59:59.000Z");
        }
    }
    Protocol::Data::UserItem tickets;
    tickets.itemId = "gacha_ticket_01";
    tickets.qty = 3;
    answer.itemMap.emplace().Set(tickets.itemId, tickets);
    return answer;
}

// The Gacha scene's main view placed by its controller from a "gacha/list" answer, its
// template and banner pictures handed over, on the reference screen.
struct GachaMainOnScreen : chrome_test::ChromeFixture {
    ~GachaMainOnScreen() override { chrome_test::RecordingLoads::Uninstall(); }

    Zavel::Scenes::Gacha::UI::UIGachaMainView& Open(Protocol::GachaListResponse answer,
                                                    Protocol::Data::GachaType shown) {
        auto* controller = engine::SceneObject::Create("GachaScene")
                               ->AddComponent<Zavel::Scenes::Gacha::GachaController>();
        controller->mainParent =
            Zavel::Common::Extensions::CreateStretchedChild("MainParent", Screen());
        controller->Initialize(std::make_shared<Zavel::Scenes::Gacha::GachaSceneDataPack>(
                                   std::move(answer), [] {}, shown),
                               nullptr);
        loads->ReleaseAll();
        h.StepFrames(2);
        return *controller->gachaMainView;
    }

    // The centre of an object of the screen canvas, in screen points: where a tap hits it.
    static engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }

    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
};

}  // namespace gacha_test
