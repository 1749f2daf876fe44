/*
 * Takes the player through raising the prop limit for gems. OpenDialog first turns away a limit
 * already at its maximum, then a price the gems cannot pay, and only then builds the before and
 * after rows and the confirmation. The confirmation's callback leads to sendExtension, which sends
 * the step and the price, shows the result and hands the new holdings to the caller. Nothing is
 * kept between calls: what the later steps need travels in the captured lambdas.
 */
#include "Scenes/DeckEdit/Prop/PropQtyExtendService.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/PropExtendQtyLimitRequest.h"
#include "Common/Network/Http/Protocol/PropExtendQtyLimitResponse.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Header/GemShortageDialog.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"
#include "Scenes/DeckEdit/Prop/PropUserModel.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

namespace ExtendProtocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Dialog::SystemDialog;

// The sums are held in 64 bits while a row takes int, so a value out of range is pinned to the
// nearest end instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int clampedToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void sendExtension(const PropQtyExtendService::PropQtyExtendData& qtyExtendData,
                   std::function<void(const PropQtyExtendService::PropUserData&)> onComplete,
                   std::function<void()> onError) {
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = std::move(onError);
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        ExtendProtocol::PropExtendQtyLimitRequest, ExtendProtocol::PropExtendQtyLimitResponse>(
        {qtyExtendData.extendSize, qtyExtendData.costGemQty},
        [onComplete =
             std::move(onComplete)](const ExtendProtocol::PropExtendQtyLimitResponse& response) {
            // An answer without the holdings is the server's fault: nothing changes.
            if (!response.updated) {
                // Leaves before the result dialog is made, so `onComplete` does not run on this
                // path.
                return;
            }
            // A copy, because the OK tap comes after this handler has returned and the response is
            // only borrowed here.
            const PropQtyExtendService::PropUserData updated = *response.updated;
            const std::array<engine::FormatArg, 1> limit{updated.propQtyLimit};
            SystemDialog::CreateOkDialog(PropTextDataFactory::Instance()
                                             .CreateText(PropMsgId::G_prop_extend_result_msg, limit)
                                             .c_str(),
                                         [onComplete, updated] {
                                             // Calling an empty std::function throws, so the test
                                             // lets a caller pass none.
                                             if (onComplete) {
                                                 onComplete(updated);
                                             }
                                         });
        },
        std::move(option));
}

}  // namespace

void PropQtyExtendService::OpenDialog(const PropUserData& propUser,
                                      const PropQtyExtendData& qtyExtendData,
                                      std::function<void(const PropUserData& updated)> onComplete,
                                      std::function<void()> onError) {
    const auto& texts = PropTextDataFactory::Instance();
    if (propUser.propQtyLimit >= qtyExtendData.limitMax) {
        SystemDialog::CreateOkDialog(
            texts.CreateText(PropMsgId::G_prop_extend_limit_over_msg).c_str(), nullptr);
        return;
    }
    const PropUserModel holdings(propUser);
    // The balance after paying 0 is what the player holds now.
    const std::int64_t gems = holdings.CalcGemQtyAfterPaid(0);
    // A cost the gems cannot pay is told at once: a confirmation would show a balance below
    // zero and ask for a spend that cannot happen.
    if (const std::int64_t after = holdings.CalcGemQtyAfterPaid(qtyExtendData.costGemQty);
        after < 0) {
        // `after` is below zero here, so its negation is the missing amount: 300 gems against a
        // price of 500 give -200, and the dialog is told 200.
        Scenes::Common::Header::OpenGemShortageDialog(-after);
        return;
    }
    // A row whose template does not load is left out, so the dialog may get two rows, one or none,
    // and the loop that places them follows the real count.
    std::vector<engine::SceneObject*> rows;
    if (auto* row = Scenes::Common::Icon::UIItemQtyBeforeAfter::LoadTemplate()) {
        // The server stops at the maximum: a last step that would pass it shows the maximum.
        const int after = clampedToInt(std::min<std::int64_t>(
            static_cast<std::int64_t>(propUser.propQtyLimit) + qtyExtendData.extendSize,
            qtyExtendData.limitMax));
        // With a limit of 480, a step of 50 and a maximum of 500 the row shows 480 and 500, not
        // 530.
        row->Initialize(Scenes::Common::Utility::MessageText("G_prop_qty_limit"),
                        propUser.propQtyLimit, after, false);
        rows.push_back(&row->Owner());
    }
    const auto& items = Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
    if (auto* row = Scenes::Common::Icon::UIItemQtyBeforeAfter::LoadTemplate()) {
        // Without display item data the gem row is still made, with a default-built item record.
        row->Initialize(
            items ? items->fuboCurrency.gem.free : Scenes::Common::Icon::ItemIcon::ItemData{},
            clampedToInt(gems), clampedToInt(gems - qtyExtendData.costGemQty), nullptr);
        rows.push_back(&row->Owner());
    }
    // The dialog keeps each row's place: the two are stacked down from just above the row
    // area's middle, clear of the text over it.
    constexpr float kRowSpacing = 110;
    constexpr float kFirstRow = 35;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& rect = engine::RectTransform::Of(*rows[i]);
        // The offset is added to the place the row already has: row 0 moves by 35 and row 1 by 35
        // - 110 = -75.
        rect.SetAnchoredPosition(rect.AnchoredPosition() +
                                 engine::Vec2{0, kFirstRow - static_cast<float>(i) * kRowSpacing});
    }
    const std::array<engine::FormatArg, 1> cost{qtyExtendData.costGemQty};
    Scenes::Common::Dialog::CurrencyConsumeDialog::Create(
        "", texts.CreateText(PropMsgId::G_prop_extend_confirm_msg, cost),
        [qtyExtendData, onComplete = std::move(onComplete), onError = std::move(onError)] {
            // The step, the price and both callbacks were captured by value, since OpenDialog has
            // long returned when the player confirms.
            sendExtension(qtyExtendData, onComplete, onError);
        },
        rows);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
