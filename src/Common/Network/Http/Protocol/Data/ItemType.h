/*
 * Numbers the kinds of items and gives each its JSON name. The parameter of EnumNames only selects
 * the overload by its type; the value is not read, so every ItemType gives the same table. A new
 * kind needs both an enumerator and a table entry, and the compiler does not compare the two
 * lists.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The kind of thing an ItemData names; none is an unset kind.
enum class ItemType {
    none = 0,
    gacha_ticket = 1,
    chara_card = 2,
    coin = 3,
    gem = 4,
    heart = 5,
    scene_card = 6,
    chara_exp = 7,
    chara_skill_exp = 8,
    scene_skill_exp = 9,
    profile_icon = 10,
    profile_title = 11,
    chara_card_bgm = 12,
    prop = 13,
    chara_card_voice = 14,
    // The puzzle items are not one range. They take 15 to 20 and then 23, with the exchange
    // currencies at 21 and 22 between: a test for 15 to 20 misses puzzle_item, and one for 15 to
    // 23 also lets both currencies through.
    puzzle_item_score = 15,
    puzzle_item_combo = 16,
    puzzle_item_time = 17,
    puzzle_item_chest = 18,
    puzzle_item_intimacy = 19,
    puzzle_item_kind = 20,
    exchange_currency_regular = 21,
    exchange_currency_event = 22,
    puzzle_item = 23
};
// The entries follow the values from 0 to 23, so entry 4 is gem. std::array deduces its length
// from the list, so adding an entry needs no size change.
constexpr auto EnumNames(ItemType) {
    return std::array{
        Json::EnumName{ItemType::none, "none"},
        Json::EnumName{ItemType::gacha_ticket, "gacha_ticket"},
        Json::EnumName{ItemType::chara_card, "chara_card"},
        Json::EnumName{ItemType::coin, "coin"},
        Json::EnumName{ItemType::gem, "gem"},
        Json::EnumName{ItemType::heart, "heart"},
        Json::EnumName{ItemType::scene_card, "scene_card"},
        Json::EnumName{ItemType::chara_exp, "chara_exp"},
        Json::EnumName{ItemType::chara_skill_exp, "chara_skill_exp"},
        Json::EnumName{ItemType::scene_skill_exp, "scene_skill_exp"},
        Json::EnumName{ItemType::profile_icon, "profile_icon"},
        Json::EnumName{ItemType::profile_title, "profile_title"},
        Json::EnumName{ItemType::chara_card_bgm, "chara_card_bgm"},
        Json::EnumName{ItemType::prop, "prop"},
        Json::EnumName{ItemType::chara_card_voice, "chara_card_voice"},
        Json::EnumName{ItemType::puzzle_item_score, "puzzle_item_score"},
        Json::EnumName{ItemType::puzzle_item_combo, "puzzle_item_combo"},
        Json::EnumName{ItemType::puzzle_item_time, "puzzle_item_time"},
        Json::EnumName{ItemType::puzzle_item_chest, "puzzle_item_chest"},
        Json::EnumName{ItemType::puzzle_item_intimacy, "puzzle_item_intimacy"},
        Json::EnumName{ItemType::puzzle_item_kind, "puzzle_item_kind"},
        Json::EnumName{ItemType::exchange_currency_regular, "exchange_currency_regular"},
        Json::EnumName{ItemType::exchange_currency_event, "exchange_currency_event"},
        Json::EnumName{ItemType::puzzle_item, "puzzle_item"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
