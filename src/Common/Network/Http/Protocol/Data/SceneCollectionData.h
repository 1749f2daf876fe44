#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCardCollectionRewardData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/SeriesPartChapterData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCollectionData {
    std::optional<SeriesPartChapterData> seriesPartChapter;
    std::optional<std::vector<SceneCardDetailData>> sceneCardList;
    std::optional<std::vector<SceneCardCollectionRewardData>> rewardList;
    std::int32_t ownSceneCardNum = 0;
    std::int32_t totalSceneCardNum = 0;
    std::optional<Utility::DateTime> lastDisplayedDate;
    bool hasNewSceneCard = false;

    template <class Self = SceneCollectionData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("seriesPartChapter", &Self::seriesPartChapter),
                          Json::Field("sceneCardList", &Self::sceneCardList),
                          Json::Field("rewardList", &Self::rewardList),
                          Json::Field("ownSceneCardNum", &Self::ownSceneCardNum),
                          Json::Field("totalSceneCardNum", &Self::totalSceneCardNum),
                          Json::Field("lastDisplayedDate", &Self::lastDisplayedDate),
                          Json::Field("hasNewSceneCard", &Self::hasNewSceneCard)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
