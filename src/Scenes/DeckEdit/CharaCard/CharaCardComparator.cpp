#include "Scenes/DeckEdit/CharaCard/CharaCardComparator.h"

#include <compare>
#include <memory>

#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

std::unique_ptr<CharaCardComparator>& Held() {
    static std::unique_ptr<CharaCardComparator> held;
    return held;
}

template <class T>
int ThreeWay(const T& a, const T& b) {
    const auto order = a <=> b;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

CharaCardComparator& CharaCardComparator::Instance() {
    if (!Held()) {
        Held().reset(new CharaCardComparator());
    }
    return *Held();
}

void CharaCardComparator::Destroy() {
    Held().reset();
}

CharaCardComparator::CharaCardComparator() {
    const auto add = [this](DeckEditSortKey key, auto compare) {
        sortKeys.push_back(key);
        compareActions[key] = compare;
    };
    add(DeckEditSortKey::AcquiredTime, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.UserInfo().registered, b.UserInfo().registered);
    });
    add(DeckEditSortKey::CardLevel, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.LevelExpGaugeData.Level, b.LevelExpGaugeData.Level);
    });
    add(DeckEditSortKey::CharaName, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.Data->orderNum, b.Data->orderNum);
    });
    add(DeckEditSortKey::Score, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.UserInfo().score, b.UserInfo().score);
    });
    add(DeckEditSortKey::CharaCardUsePoint, [](const CharaCardModel& a, const CharaCardModel& b) {
        const auto points = [](const CharaCardModel& m) {
            return m.UserInfo().usePoint ? m.UserInfo().usePoint->exp : 0;
        };
        return ThreeWay(points(a), points(b));
    });
    add(DeckEditSortKey::CharaCardRank, [](const CharaCardModel& a, const CharaCardModel& b) {
        return ThreeWay(a.RankExpGaugeData.Level, b.RankExpGaugeData.Level);
    });
}

int CharaCardComparator::Compare(const CharaCardModel& a, const CharaCardModel& b,
                                 DeckEditSortKey compareBy) const {
    const auto action = compareActions.find(compareBy);
    if (action == compareActions.end()) {
        return 0;
    }
    const int result = action->second(a, b);
    return result != 0 ? result : ThreeWay(a.Data->orderNum, b.Data->orderNum);
}

}  // namespace Zavel::Scenes::DeckEdit
