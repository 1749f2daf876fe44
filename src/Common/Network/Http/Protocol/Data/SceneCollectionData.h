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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("seriesPartChapter", &SceneCollectionData::seriesPartChapter),
                          Json::Field("sceneCardList", &SceneCollectionData::sceneCardList),
                          Json::Field("rewardList", &SceneCollectionData::rewardList),
                          Json::Field("ownSceneCardNum", &SceneCollectionData::ownSceneCardNum),
                          Json::Field("totalSceneCardNum", &SceneCollectionData::totalSceneCardNum),
                          Json::Field("lastDisplayedDate", &SceneCollectionData::lastDisplayedDate),
                          Json::Field("hasNewSceneCard", &SceneCollectionData::hasNewSceneCard)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
