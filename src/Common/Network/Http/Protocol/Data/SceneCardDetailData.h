#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCardDetailUserData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardUsePointRewardData.h"
#include "Common/Network/Http/Protocol/Data/SeriesPartChapterData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardDetailData {
    std::string sceneCardId;
    std::string sceneCardNameMsgId;
    std::int32_t rarity = 0;
    std::string skillId;
    std::int32_t orderNum = 0;
    std::string skillType;
    std::string chapterId;
    std::int32_t chapterSceneNum = 0;
    std::string flavorTextMsgId;
    std::optional<SceneCardDetailUserData> userData;
    std::optional<std::vector<SceneCardUsePointRewardData>> usePointRewards;
    std::optional<SeriesPartChapterData> chapterInfo;

    template <class Self = SceneCardDetailData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("sceneCardId", &Self::sceneCardId),
                          Json::Field("sceneCardNameMsgId", &Self::sceneCardNameMsgId),
                          Json::Field("rarity", &Self::rarity),
                          Json::Field("skillId", &Self::skillId),
                          Json::Field("orderNum", &Self::orderNum),
                          Json::Field("skillType", &Self::skillType),
                          Json::Field("chapterId", &Self::chapterId),
                          Json::Field("chapterSceneNum", &Self::chapterSceneNum),
                          Json::Field("flavorTextMsgId", &Self::flavorTextMsgId),
                          Json::Field("userData", &Self::userData),
                          Json::Field("usePointRewards", &Self::usePointRewards),
                          Json::Field("chapterInfo", &Self::chapterInfo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
