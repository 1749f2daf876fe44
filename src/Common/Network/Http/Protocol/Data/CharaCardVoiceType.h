#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The kinds of character voice; voice cue names are built from these names.
enum class CharaCardVoiceType {
    title = 0,
    login_normal = 1,
    login_consecutive = 2,
    login_longinterval = 3,
    move_stagemap = 4,
    move_ranking = 5,
    move_gacha = 6,
    move_collection = 7,
    move_coop = 8,
    buildopen = 9,
    newget = 10,
    cardselect = 11,
    lvup = 12,
    highscore = 13,
    gameplay_retry = 14,
    game_skill = 15,
    game_skill_seq = 16,
    game_start = 17,
    game_burst = 18,
    game_chain = 19,
    game_fever = 20,
    game_charge = 21,
    game_end = 22,
    game_lastbonus = 23,
    game_continue = 24,
    game_continue_y = 25,
    game_coopburst = 26,
    game_coopchance = 27
};
constexpr auto EnumNames(CharaCardVoiceType) {
    return std::array{Json::EnumName{CharaCardVoiceType::title, "title"},
                      Json::EnumName{CharaCardVoiceType::login_normal, "login_normal"},
                      Json::EnumName{CharaCardVoiceType::login_consecutive, "login_consecutive"},
                      Json::EnumName{CharaCardVoiceType::login_longinterval, "login_longinterval"},
                      Json::EnumName{CharaCardVoiceType::move_stagemap, "move_stagemap"},
                      Json::EnumName{CharaCardVoiceType::move_ranking, "move_ranking"},
                      Json::EnumName{CharaCardVoiceType::move_gacha, "move_gacha"},
                      Json::EnumName{CharaCardVoiceType::move_collection, "move_collection"},
                      Json::EnumName{CharaCardVoiceType::move_coop, "move_coop"},
                      Json::EnumName{CharaCardVoiceType::buildopen, "buildopen"},
                      Json::EnumName{CharaCardVoiceType::newget, "newget"},
                      Json::EnumName{CharaCardVoiceType::cardselect, "cardselect"},
                      Json::EnumName{CharaCardVoiceType::lvup, "lvup"},
                      Json::EnumName{CharaCardVoiceType::highscore, "highscore"},
                      Json::EnumName{CharaCardVoiceType::gameplay_retry, "gameplay_retry"},
                      Json::EnumName{CharaCardVoiceType::game_skill, "game_skill"},
                      Json::EnumName{CharaCardVoiceType::game_skill_seq, "game_skill_seq"},
                      Json::EnumName{CharaCardVoiceType::game_start, "game_start"},
                      Json::EnumName{CharaCardVoiceType::game_burst, "game_burst"},
                      Json::EnumName{CharaCardVoiceType::game_chain, "game_chain"},
                      Json::EnumName{CharaCardVoiceType::game_fever, "game_fever"},
                      Json::EnumName{CharaCardVoiceType::game_charge, "game_charge"},
                      Json::EnumName{CharaCardVoiceType::game_end, "game_end"},
                      Json::EnumName{CharaCardVoiceType::game_lastbonus, "game_lastbonus"},
                      Json::EnumName{CharaCardVoiceType::game_continue, "game_continue"},
                      Json::EnumName{CharaCardVoiceType::game_continue_y, "game_continue_y"},
                      Json::EnumName{CharaCardVoiceType::game_coopburst, "game_coopburst"},
                      Json::EnumName{CharaCardVoiceType::game_coopchance, "game_coopchance"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
