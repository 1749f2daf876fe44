/*
 * Words a ranking's period from two times, dropping the year from the end when it repeats the
 * start's. The times are printed as given, with no check that the start comes first.
 */
#include "Scenes/Ranking/RankingPeriodText.h"

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Ranking {

std::string RankingPeriodText(Zavel::Common::Utility::DateTime startTime,
                              Zavel::Common::Utility::DateTime limitTime) {
    using Zavel::Scenes::Common::Utility::DateUtility;
    const std::string start = DateUtility::ToString_yyyyMMddHHmm(startTime);
    std::string limit = DateUtility::ToString_yyyyMMddHHmm(limitTime);
    // "yyyy/" leads both texts.
    if (start.compare(0, 5, limit, 0, 5) == 0) {
        // Five characters are the four year digits and the slash, so what remains begins with the
        // month. With different years the prefixes differ and the end is printed whole.
        limit.erase(0, 5);
    }
    return engine::Format(Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                              "G_ranking_main_0025"),
                          start, limit);
}

// `formatId` is a message id looked up in the master, not the wording itself.
std::string RankingHistoryPeriodText(const char* formatId,
                                     Zavel::Common::Utility::DateTime startTime,
                                     Zavel::Common::Utility::DateTime endTime) {
    using Zavel::Scenes::Common::Utility::DateUtility;
    // Compares the years alone, then picks one of two date formats for the end instead of trimming
    // its text.
    const bool sameYear =
        DateUtility::Format(startTime, "yyyy") == DateUtility::Format(endTime, "yyyy");
    return engine::Format(
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(formatId),
        DateUtility::ToString_yyyyMMdd(startTime),
        sameYear ? DateUtility::ToString_MMdd(endTime) : DateUtility::ToString_yyyyMMdd(endTime));
}

}  // namespace Zavel::Scenes::Ranking
