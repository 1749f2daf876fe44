/*
 * Gives the chara-card list one comparison per sort key, kept in a single instance that the deck
 * edit scene shares. The constructor registers the comparisons with the base class, and
 * CharaCardModel::CompareTo later selects one by its key. Apart from the name key, they read the
 * user part or gauges built from it, so a card without that part compares by default values.
 */
#include "Scenes/DeckEdit/CharaCard/CharaCardComparator.h"

#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/SceneWideInstance.h"

namespace Zavel::Scenes::DeckEdit {

CharaCardComparator& CharaCardComparator::Instance() {
    return SceneWideInstance<CharaCardComparator>::Get();
}

void CharaCardComparator::Destroy() {
    SceneWideInstance<CharaCardComparator>::Drop();
}

CharaCardComparator::CharaCardComparator() {
    Add(DeckEditSortKey::AcquiredTime, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.UserInfo().registered, b.UserInfo().registered);
    });
    Add(DeckEditSortKey::CardLevel, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.LevelExpGaugeData.Level, b.LevelExpGaugeData.Level);
    });
    // The order number in the card's data decides here, not the text of the name.
    Add(DeckEditSortKey::CharaName, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.Data->orderNum, b.Data->orderNum);
    });
    Add(DeckEditSortKey::Score, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.UserInfo().score, b.UserInfo().score);
    });
    Add(DeckEditSortKey::CharaCardUsePoint, [](const CharaCardModel& a, const CharaCardModel& b) {
        // A card without use points counts as 0, so it ties with one whose exp is 0.
        const auto points = [](const CharaCardModel& m) {
            return m.UserInfo().usePoint ? m.UserInfo().usePoint->exp : 0;
        };
        return ThreeWay(points(a), points(b));
    });
    Add(DeckEditSortKey::CharaCardRank, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.RankExpGaugeData.Level, b.RankExpGaugeData.Level);
    });
}

}  // namespace Zavel::Scenes::DeckEdit
