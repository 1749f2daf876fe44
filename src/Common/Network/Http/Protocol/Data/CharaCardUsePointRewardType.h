#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class CharaCardUsePointRewardType { chara_stage_unlock = 0, voice_unlock = 1, item_dist = 2 };
constexpr auto EnumNames(CharaCardUsePointRewardType) {
    return std::array{
        Json::EnumName{CharaCardUsePointRewardType::chara_stage_unlock, "chara_stage_unlock"},
        Json::EnumName{CharaCardUsePointRewardType::voice_unlock, "voice_unlock"},
        Json::EnumName{CharaCardUsePointRewardType::item_dist, "item_dist"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
