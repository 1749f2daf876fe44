// "presentBox/list" and "presentBox/history": the waiting presents and the received ones, a page
// of `size` (1 to 100) from `start`, with the count of all.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/present_store.h"

namespace localserver {
namespace {

struct PageAsked {
    std::int64_t start = 0;
    std::int64_t size = 0;
};

std::optional<PageAsked> Asked(Call& call) {
    // The fallbacks -1 and 0 lie outside the accepted ranges, so a missing `start` or `size` is
    // refused just like a bad one.
    const PageAsked asked{IntegerAt(call.body, "start").value_or(-1),
                          IntegerAt(call.body, "size").value_or(0)};
    if (asked.start < 0 || asked.size < 1 || asked.size > kPresentPageMax) {
        call.Fail("badRequest");
        return std::nullopt;
    }
    return asked;
}

void PresentBoxList(Call& call) {
    const std::optional<PageAsked> asked = Asked(call);
    // Asked has already failed the call, so there is nothing left to answer.
    if (!asked) {
        return;
    }
    Player& player = *call.player;
    // Delivery comes before the counting and paging, so that presents it adds show up in the
    // badge, in `presentCount` and on the page.
    DeliverPresentGifts(player, call.fixtures, call.now);
    CountPresentBadge(player, call.now);
    call.withBadges = true;
    Put(call.response, "presentCount", Integer(WaitingPresentCount(player, call.now)));
    Put(call.response, "dataList",
        Json::JsonValue(PresentPage(player, call.fixtures, call.now, asked->start, asked->size)));
}

void PresentBoxHistory(Call& call) {
    const std::optional<PageAsked> asked = Asked(call);
    if (!asked) {
        return;
    }
    // Unlike the list, this delivers nothing and leaves `withBadges` alone. A `start` past the end
    // is not refused here; the count still goes out with the page.
    Put(call.response, "historyCount", Integer(HistoryCount(*call.player)));
    Put(call.response, "dataList",
        Json::JsonValue(HistoryPage(*call.player, asked->start, asked->size)));
}

const RegisterHandler list("presentBox/list", Session::Needed, &PresentBoxList);
const RegisterHandler history("presentBox/history", Session::Needed, &PresentBoxHistory);

}  // namespace
}  // namespace localserver
