/*
 * Runs an exchange as a chain of dialogs around one request. Both public methods go through the
 * same template, which checks the price and the balance, asks for confirmation, sends the request
 * and shows the result. Control passes from step to step in callbacks, so the methods return long
 * before the exchange is settled. What the later steps need is therefore copied into the
 * callbacks, and the caller hears back only when the result dialog is closed.
 */
#include "Scenes/Exchange/Store/ExchangeService.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ExchangeCycleGoodsExchangeRequest.h"
#include "Common/Network/Http/Protocol/ExchangeCycleGoodsExchangeResponse.h"
#include "Common/Network/Http/Protocol/ExchangeLimitedGoodsExchangeRequest.h"
#include "Common/Network/Http/Protocol/ExchangeLimitedGoodsExchangeResponse.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Header/GemShortageDialog.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/Exchange/Store/ExchangeUserCurrencyModel.h"
#include "engine/text/format_arg.h"

namespace Zavel::Scenes::Exchange::Store {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::ItemType;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Error::ServerLog;
using Zavel::Common::Master::MasterManager;

// The confirmation's row counts in 32 bits; a larger balance shows as the largest.
int saturated(std::int64_t value) {
    // Clamped before the cast, since a plain narrowing would change the value: 3,000,000,000
    // becomes 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::string text(const char* id) {
    return MasterManager::Instance().GetMessageMasterText(id);
}

// Whether the exchange must stop: when the balance after paying would be negative, the
// dialog of the price's currency says what is missing and offers its shop where there is one.
bool isUserCurrencyShort(const ExchangeUserCurrencyModel::Price& price,
                         const ExchangeUserCurrencyModel& userCurrency) {
    // Paying 50 out of 30 gives -20, and the dialogs get it negated as a missing 20. A balance
    // that comes out at exactly 0 is enough.
    const std::int64_t after = userCurrency.CalcQtyAfterPaid(price);
    if (after >= 0) {
        return false;
    }
    const std::array<engine::FormatArg, 1> missing{-after};
    if (price.itemType == ItemType::gem) {
        Common::Header::OpenGemShortageDialog(-after);
    } else if (price.itemType == ItemType::coin) {
        // Yes leads to the coin trade shop; No has no action, and the exchange has already stopped
        // either way.
        SystemDialog::CreateYesNoDialog(
            Common::Utility::MessageText("G_common_dialog_msg_shortage_coin", missing).c_str(),
            [] { Common::Header::HeaderShops::Current().OpenCoinTradeShopDialog(); }, {});
    } else {
        // The medals and each entry in them may be absent, so each is tested before its id is
        // compared. A price that matches neither gets the general message.
        const auto& medals = userCurrency.Data.medals;
        const bool isFriend = medals && medals->friend_ && medals->friend_->itemId == price.itemId;
        const bool isRanking = medals && medals->ranking && medals->ranking->itemId == price.itemId;
        SystemDialog::CreateOkDialogFromMessageMasterId(
            isFriend    ? "G_exchange_dialog_msg_shortage_friend"
            : isRanking ? "G_exchange_dialog_msg_shortage_ranking"
                        : "G_exchange_dialog_msg_shortage_other",
            {});
    }
    return true;
}

// TReq and TRes are named by the caller, while Goods follows from the type of onSuccess. The early
// returns call neither callback, so a caller must not wait for one after every call.
template <class TReq, class TRes, class Goods>
void exchange(const ExchangeUserCurrencyModel& userCurrency, ExchangeService::StoreType storeType,
              const ExchangeGoodsModel& goods, ExchangeService::OnSuccess<Goods> onSuccess,
              std::function<void()> onError) {
    const auto& price = goods.GoodsDetail().price;
    if (!userCurrency.IsSupportedPrice(price)) {
        return;  // not exchangeable: the store reported it when it was built
    }
    // Comes before the confirmation, so a player who cannot pay sees the shortage dialog alone.
    if (isUserCurrencyShort(price, userCurrency)) {
        return;
    }
    const ExchangeUserCurrencyModel::ItemData currency =
        userCurrency.GetCurrencyItemDataForIcon(price);
    // Taken from the client's balance as it is now; the row shows this value and the same value
    // less the price.
    const std::int64_t before = userCurrency.GetCurrentCurrencyQty(price);
    std::vector<engine::SceneObject*> rows;
    // Without a row template the confirmation still opens, just with no balance row.
    if (auto* row = Common::Icon::UIItemQtyBeforeAfter::LoadTemplate()) {
        row->Initialize(currency, saturated(before), saturated(before - price.qty), nullptr);
        rows.push_back(&row->Owner());
    }
    const std::array<engine::FormatArg, 2> names{
        MasterManager::Instance().GetMessageMasterText(goods.GoodsDetail().goods.name),
        MasterManager::Instance().GetMessageMasterText(currency.name)};
    // A copy, because the player may confirm long after the caller's model has changed or gone.
    // The model must hold the kind of record named by Goods, otherwise std::get throws
    // std::bad_variant_access.
    const Goods record = std::get<Goods>(goods.Data);
    Common::Dialog::CurrencyConsumeDialog::Create(
        text(ExchangeService::DialogTitleMsgId),
        Common::Utility::MessageText("G_common_dialog_msg_exchange_comfirm", names),
        [storeType, record, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
            // Runs on confirmation, so up to this point nothing has been sent.
            Zavel::Common::Network::Http::HttpManager::SendRequest<TReq, TRes>(
                TReq(storeType, record), [onSuccess, onError](const TRes& response) {
                    // An answer counts as a success only with no error and with both parts
                    // present; one that brings the goods but no currency is treated as failed.
                    const bool succeeded =
                        !response.errorInfo && response.currency && response.goods;
                    // Logs just the malformed answer. An error the server states itself goes to
                    // the player's dialog without a log entry.
                    if (!response.errorInfo && !succeeded) {
                        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                                             "exchange answer without its currency or goods",
                                             ServerLog::ExcludeType::TagAndMessageEqual);
                    }
                    SystemDialog::CreateOkDialogFromMessageMasterId(
                        ExchangeService::DialogTitleMsgId,
                        succeeded ? ExchangeService::DialogTextMsgIdOnComplete
                                  : ExchangeService::DialogTextMsgIdOnError,
                        [succeeded, response, onSuccess, onError] {
                            // Runs when the result dialog is closed. The dereferences rely on
                            // succeeded having been worked out from this same response, which is
                            // captured with it.
                            if (succeeded) {
                                // Called without a test, so onSuccess must not be empty, whereas
                                // onError may be.
                                onSuccess(*response.currency, *response.goods);
                            } else if (onError) {
                                onError();
                            }
                        });
                });
        },
        rows);
}

}  // namespace

// Expects a model made from a cycle record; the response type has to carry that same kind of goods
// for onSuccess to accept it.
void ExchangeService::ExchangeCycleGoods(const ExchangeUserCurrencyModel& userCurrency,
                                         StoreType storeType, const ExchangeGoodsModel& goods,
                                         OnSuccess<ExchangeGoodsModel::CycleGoods> onSuccess,
                                         std::function<void()> onError) {
    exchange<Protocol::ExchangeCycleGoodsExchangeRequest,
             Protocol::ExchangeCycleGoodsExchangeResponse>(
        userCurrency, storeType, goods, std::move(onSuccess), std::move(onError));
}

// The counterpart for limited records, with the same steps and dialogs but its own request and
// response types.
void ExchangeService::ExchangeLimitedGoods(const ExchangeUserCurrencyModel& userCurrency,
                                           StoreType storeType, const ExchangeGoodsModel& goods,
                                           OnSuccess<ExchangeGoodsModel::LimitedGoods> onSuccess,
                                           std::function<void()> onError) {
    exchange<Protocol::ExchangeLimitedGoodsExchangeRequest,
             Protocol::ExchangeLimitedGoodsExchangeResponse>(
        userCurrency, storeType, goods, std::move(onSuccess), std::move(onError));
}

}  // namespace Zavel::Scenes::Exchange::Store
