#pragma once

#include <array>
#include <vector>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::DeckEdit {

// The keys the deck edit's lists sort by; each view's comparator offers some of them.
enum class DeckEditSortKey {
    AcquiredTime = 0,
    CardLevel = 1,
    CharaName = 2,
    Score = 3,
    Skill = 4,
    CharaCardRank = 5,
    Rarity = 6,
    SceneSkillEffect = 7,
    SceneCardUsePoint = 8,
    PropKind = 9,
    PropLevel = 10,
    PropMainSkill = 11,
    PropSubSkill = 12,
    Favorite = 13,
    CharaCardUsePoint = 14,
    SceneCardRank = 15,
    PropEnhanceItem = 16,
};

// Saved on the device by name.
constexpr auto EnumNames(DeckEditSortKey) {
    return std::array{
        Zavel::Common::Json::EnumName{DeckEditSortKey::AcquiredTime, "AcquiredTime"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::CardLevel, "CardLevel"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::CharaName, "CharaName"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::Score, "Score"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::Skill, "Skill"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::CharaCardRank, "CharaCardRank"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::Rarity, "Rarity"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::SceneSkillEffect, "SceneSkillEffect"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::SceneCardUsePoint, "SceneCardUsePoint"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::PropKind, "PropKind"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::PropLevel, "PropLevel"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::PropMainSkill, "PropMainSkill"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::PropSubSkill, "PropSubSkill"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::Favorite, "Favorite"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::CharaCardUsePoint, "CharaCardUsePoint"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::SceneCardRank, "SceneCardRank"},
        Zavel::Common::Json::EnumName{DeckEditSortKey::PropEnhanceItem, "PropEnhanceItem"}};
}

// The message id of a key's label (not in value order).
const char* SortKeyLabelId(DeckEditSortKey key);

// What a comparator offers: its keys in the order the sort dialog lists them; the first is the
// view's default.
class DeckEditSortSortKeySet {
public:
    virtual ~DeckEditSortSortKeySet() = default;
    virtual const std::vector<DeckEditSortKey>& SortKeys() const = 0;
};

}  // namespace Zavel::Scenes::DeckEdit
