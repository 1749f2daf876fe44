// "ranking/rankingDetail": a period's top players and those around the caller, from the
// stored best scores and the fixture's rivals.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/ranking_standing.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

constexpr std::size_t kTopPlayers = 10;
// Those listed above and below the caller.
constexpr std::ptrdiff_t kSurrounding = 2;

// A userNo of 0 is not looked up, and its row carries an empty name. A number for which no player
// is found gets an empty name too, so the row is still listed.
Json::JsonValue Row(Call& call, const Standing& standing) {
    Json::JsonObject row;
    Put(row, "userNo", Integer(standing.userNo));
    Put(row, "rank", Integer(standing.rank));
    Put(row, "score", Integer(standing.score));
    const Player* player = standing.userNo != 0 ? call.players.ByUserNo(standing.userNo) : nullptr;
    Put(row, "titleMsgId", Text(""));
    Put(row, "playerName", Text(player != nullptr ? player->nickName : ""));
    Put(row, "profileIconId", Text(""));
    Put(row, "fuboIconId", Text(""));
    return Object(std::move(row));
}

void RankingDetail(Call& call) {
    const Json::JsonObject* ranking = RequestedRanking(call);
    // Without a ranking the handler ends before either list is put into the response.
    if (ranking == nullptr) {
        return;
    }
    const std::vector<Standing> all =
        Standings(call, *ranking, TextAt(call.body, "rankingPeriodId").value_or(""));
    Json::JsonArray top;
    // The first entries are taken as they come, so the top list depends on Standings returning the
    // best players first. Fewer than ten standings are all listed.
    for (std::size_t i = 0; i < std::min(all.size(), kTopPlayers); ++i) {
        top.push_back(Row(call, all[i]));
    }
    Json::JsonArray around;
    const auto self = std::find_if(all.begin(), all.end(), [&](const Standing& standing) {
        return standing.userNo == call.player->userNo;
    });
    if (self != all.end()) {
        const std::ptrdiff_t at = self - all.begin();
        // Signed arithmetic lets at - kSurrounding drop below 0 before it is clamped; an unsigned
        // index would wrap round. The end is exclusive, hence the + 1. With 7 standings, a caller
        // at index 0 gets indexes 0 to 2, and one at index 5 gets 3 to 6, the caller's own row
        // included.
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(at - kSurrounding, 0);
        const std::ptrdiff_t to = std::min<std::ptrdiff_t>(at + kSurrounding + 1, std::ssize(all));
        for (std::ptrdiff_t i = from; i < to; ++i) {
            around.push_back(Row(call, all[static_cast<std::size_t>(i)]));
        }
    }
    // Both lists are put even when empty. A caller without a standing in the period still gets the
    // top players, with an empty surrounding list.
    Put(call.response, "topPlayerDataList", Json::JsonValue(std::move(top)));
    Put(call.response, "surroundingPlayerDataList", Json::JsonValue(std::move(around)));
}

// RankingDetail reads call.player without a null check, so it depends on being registered as
// needing a session.
const RegisterHandler rankingDetailHandler("ranking/rankingDetail", Session::Needed,
                                           &RankingDetail);

}  // namespace
}  // namespace localserver
