/*
 * Registers one three-way comparison for each sort key, and a tie-break on propSeq, while the
 * comparator is constructed. Each comparison is written ascending; PropModel::CompareTo gets the
 * descending order by swapping the two props. SceneWideInstance holds the object, which Instance
 * hands out and Destroy drops.
 */
#include "Scenes/DeckEdit/Prop/PropComparator.h"

#include "Scenes/DeckEdit/Prop/PropModel.h"

namespace Zavel::Scenes::DeckEdit::Prop {

PropComparator& PropComparator::Instance() {
    return SceneWideInstance<PropComparator>::Get();
}

void PropComparator::Destroy() {
    SceneWideInstance<PropComparator>::Drop();
}

PropComparator::PropComparator() {
    using Model = PropModel;
    const auto special = [](const Model& m) {
        return m.Data->materialData && m.Data->materialData->isSpecialMaterial;
    };
    Add(DeckEditSortKey::AcquiredTime,
        [](const Model& a, const Model& b) { return ThreeWay(a.Data->propSeq, b.Data->propSeq); });
    Add(DeckEditSortKey::PropKind, [](const Model& a, const Model& b) {
        return ThreeWay(a.Data->orderNum, b.Data->orderNum);
    });
    // A prop without rankData counts as level 0.
    Add(DeckEditSortKey::PropLevel, [](const Model& a, const Model& b) {
        const auto rank = [](const Model& m) {
            return m.Data->rankData ? m.Data->rankData->current : 0;
        };
        return ThreeWay(rank(a), rank(b));
    });
    // Skill ids compare as text, so "10" comes before "9"; a prop without a sub skill compares as
    // the empty string.
    Add(DeckEditSortKey::PropSubSkill, [](const Model& a, const Model& b) {
        const auto skill = [](const Model& m) {
            return m.Data->subSkill ? m.Data->subSkill->skillId : std::string();
        };
        return ThreeWay(skill(a), skill(b));
    });
    // Ordinary props first; special materials among themselves by what they give.
    Add(DeckEditSortKey::PropEnhanceItem, [special](const Model& a, const Model& b) {
        // `special` is true only where materialData exists, so both gainExp reads are valid here.
        // A mixed pair falls through to false against true.
        if (special(a) && special(b)) {
            return ThreeWay(a.Data->materialData->gainExp, b.Data->materialData->gainExp);
        }
        return ThreeWay(special(a), special(b));
    });
    Add(DeckEditSortKey::Favorite, [](const Model& a, const Model& b) {
        return ThreeWay(a.Data->isFavorite, b.Data->isFavorite);
    });
    SetTieBreak(
        [](const Model& a, const Model& b) { return ThreeWay(a.Data->propSeq, b.Data->propSeq); });
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
