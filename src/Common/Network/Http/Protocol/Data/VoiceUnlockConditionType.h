/*
 * Lists the conditions that a voice's unlocking can depend on, with the JSON text of each.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// none is 0, so a value-initialised variable of this type starts with no condition.
enum class VoiceUnlockConditionType { none = 0, chara_card_use_point = 1, chara_card_rank = 2 };
constexpr auto EnumNames(VoiceUnlockConditionType) {
    return std::array{
        Json::EnumName{VoiceUnlockConditionType::none, "none"},
        Json::EnumName{VoiceUnlockConditionType::chara_card_use_point, "chara_card_use_point"},
        Json::EnumName{VoiceUnlockConditionType::chara_card_rank, "chara_card_rank"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
