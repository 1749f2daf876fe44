/*
 * Answers questions about one prop from its server record, whose optional parts may be absent, and
 * leaves ordering to the shared PropComparator.
 */
#include "Scenes/DeckEdit/Prop/PropModel.h"

#include "Scenes/DeckEdit/Prop/PropComparator.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

bool IsSpecialMaterial(const PropModel::PropDetailData& data) {
    return data.materialData && data.materialData->isSpecialMaterial;
}

}  // namespace

bool PropModel::IsEnhancable() const {
    return !IsSpecialMaterial(*Data);
}

bool PropModel::IsEquippableTo(const std::string& charaId) const {
    if (IsSpecialMaterial(*Data)) {
        return false;
    }
    // An undesignated prop fits every character; a designated one needs an exact match of the id.
    return !IsOnlySpecifiedChara() || Data->onlyCharaId == charaId;
}

bool PropModel::IsMaxRank() const {
    // A prop without rankData is never at its maximum.
    return Data->rankData && Data->rankData->current == Data->rankData->max;
}

int PropModel::GetGainExpBy(const PropModel& baseProp) const {
    const Data::PropMaterialDataJson material =
        Data->materialData.value_or(Data::PropMaterialDataJson{});
    // The kinds of both props decide the value: with gainExp 100 and gainExpSameKind 150, a base
    // of the same kind gets 150.
    return Data->propKind == baseProp.Data->propKind ? material.gainExpSameKind : material.gainExp;
}

ExpGaugeData PropModel::GetCurrentRankExpGaugeData() const {
    return ExpGaugeData(Data->expData.value_or(Data::ExpData{}),
                        Data->rankData.value_or(Data::LevelData{}));
}

const std::string& PropModel::DisplayName() const {
    // The text is kept from the first call on, so replacing Data later does not change the name.
    if (!displayName) {
        displayName = PropTextDataFactory::Instance().CreateText(Data->nameMsgId);
    }
    return *displayName;
}

int PropModel::CompareTo(const PropModel& other, DeckEditSortKey compareBy, bool desc) const {
    const PropComparator& comparator = PropComparator::Instance();
    // Swapping the props reverses the tie-break too: equal props with seqs 3 and 8 come as 8, 3
    // when descending.
    return desc ? comparator.Compare(other, *this, compareBy)
                : comparator.Compare(*this, other, compareBy);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
