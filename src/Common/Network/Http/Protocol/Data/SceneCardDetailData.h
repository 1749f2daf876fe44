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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("sceneCardId", &SceneCardDetailData::sceneCardId),
            Json::Field("sceneCardNameMsgId", &SceneCardDetailData::sceneCardNameMsgId),
            Json::Field("rarity", &SceneCardDetailData::rarity),
            Json::Field("skillId", &SceneCardDetailData::skillId),
            Json::Field("orderNum", &SceneCardDetailData::orderNum),
            Json::Field("skillType", &SceneCardDetailData::skillType),
            Json::Field("chapterId", &SceneCardDetailData::chapterId),
            Json::Field("chapterSceneNum", &SceneCardDetailData::chapterSceneNum),
            Json::Field("flavorTextMsgId", &SceneCardDetailData::flavorTextMsgId),
            Json::Field("userData", &SceneCardDetailData::userData),
            Json::Field("usePointRewards", &SceneCardDetailData::usePointRewards),
            Json::Field("chapterInfo", &SceneCardDetailData::chapterInfo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
