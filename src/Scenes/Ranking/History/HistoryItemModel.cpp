/*
 * Builds the period text for both kinds of history row through one template helper; the callers
 * differ in data type and message id.
 */
#include "Scenes/Ranking/History/HistoryItemModel.h"

#include "Scenes/Ranking/RankingPeriodText.h"

namespace Zavel::Scenes::Ranking::History {

namespace {

template <class Data>
std::string PeriodOf(const char* formatId, const std::optional<Data>& data) {
    // The blank row has no data, and a period lacking either end gives an empty text too.
    if (!data || !data->startTime || !data->endTime) {
        return {};
    }
    return RankingHistoryPeriodText(formatId, *data->startTime, *data->endTime);
}

}  // namespace

std::string HistoryItemModel::CreatePeriodText() const {
    return PeriodOf("G_ranking_main_0017", HistoryData);
}

std::string CharaHistoryItemModel::CreatePeriodText() const {
    return PeriodOf("G_ranking_main_0026", HistoryData);
}

}  // namespace Zavel::Scenes::Ranking::History
