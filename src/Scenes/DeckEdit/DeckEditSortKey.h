#pragma once

#include <vector>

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
