/*
 * Registers one comparison for each sort key of the scene-card list, on an instance shared across
 * the scene. SceneCardModel::CompareTo fetches that instance and passes two cards with a key; it
 * swaps the cards for descending order, so the comparisons here are written in one direction. They
 * read the cards' record and gauge, which the empty marker does not have, so it must not be
 * compared.
 */
#include "Scenes/DeckEdit/SceneCard/SceneCardComparator.h"

#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"
#include "Scenes/DeckEdit/SceneWideInstance.h"

namespace Zavel::Scenes::DeckEdit {

SceneCardComparator& SceneCardComparator::Instance() {
    return SceneWideInstance<SceneCardComparator>::Get();
}

void SceneCardComparator::Destroy() {
    SceneWideInstance<SceneCardComparator>::Drop();
}

SceneCardComparator::SceneCardComparator() {
    using Model = SceneCardModel;
    Add(DeckEditSortKey::AcquiredTime, [](const Model& a, const Model& b) {
        return ThreeWay(a.UserData().registdt, b.UserData().registdt);
    });
    // Reads the level from the gauge made when the model was created, not from the record.
    Add(DeckEditSortKey::SceneCardRank, [](const Model& a, const Model& b) {
        return ThreeWay(a.RankExpGaugeData->Level, b.RankExpGaugeData->Level);
    });
    Add(DeckEditSortKey::Rarity,
        [](const Model& a, const Model& b) { return ThreeWay(a.Data->rarity, b.Data->rarity); });
    // Ordinal: UTF-8 byte order is the code points' order, as UTF-16 units' is below U+10000.
    Add(DeckEditSortKey::SceneSkillEffect, [](const Model& a, const Model& b) {
        return ThreeWay(a.Data->skillType, b.Data->skillType);
    });
    Add(DeckEditSortKey::SceneCardUsePoint, [](const Model& a, const Model& b) {
        return ThreeWay(a.UserData().usePoint, b.UserData().usePoint);
    });
    Add(DeckEditSortKey::Favorite, [](const Model& a, const Model& b) {
        return ThreeWay(a.UserData().isFavorite, b.UserData().isFavorite);
    });
}

}  // namespace Zavel::Scenes::DeckEdit
