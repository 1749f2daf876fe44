// The deck edit's prop models: who may equip a prop, what may be consumed, what a material
// gives, the slots' bookkeeping, the coin cap and the prop lists' order.
#include <gtest/gtest.h>

#include <memory>

#include "Common/User/UserManager.h"
#include "Scenes/DeckEdit/Prop/PropComparator.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "Scenes/DeckEdit/Prop/PropUserModel.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// Builds a prop from a few fields. The defaults give an ordinary prop that any character may
// equip, and the second argument to PropModel marks it as not equipped on a card.
std::shared_ptr<PropModel> MakeProp(std::int64_t seq, const char* onlyCharaId = "none",
                                    bool special = false, int gainExp = 0,
                                    const char* kind = "ring") {
    auto data = std::make_shared<Data::PropDetailData>();
    data->propSeq = seq;
    data->onlyCharaId = onlyCharaId;
    data->propKind = kind;
    // The second number is the experience for a prop of the same kind. Making it double the first
    // lets a test tell which of the two was used: 10 or 20.
    data->materialData = Data::PropMaterialDataJson{gainExp, gainExp * 2, 0, special};
    return std::make_shared<PropModel>(data, false);
}

TEST(PropModelTest, WhoMayEquipAndWhatMayBeConsumed) {
    const auto any = MakeProp(1);
    const auto designated = MakeProp(2, "chara_001");
    const auto material = MakeProp(3, "none", true);
    const auto designatedMaterial = MakeProp(4, "chara_001", true);
    EXPECT_TRUE(any->IsEquippableTo("chara_002"));
    EXPECT_TRUE(designated->IsEquippableTo("chara_001"));
    EXPECT_FALSE(designated->IsEquippableTo("chara_002"));
    // The special flag outranks the character: such a prop cannot be equipped even by the
    // character it is designated for.
    EXPECT_FALSE(material->IsEquippableTo("chara_001"));
    EXPECT_FALSE(designatedMaterial->IsEquippableTo("chara_001"));
    EXPECT_FALSE(material->IsEnhancable());

    EXPECT_TRUE(any->IsConsumable());
    // The model reads the favourite flag from its shared data on each call, so a change made
    // through Data takes effect without building the model again.
    any->Data->isFavorite = true;
    EXPECT_FALSE(any->IsConsumable()) << "a favourite";
    // A second model over the same data, this time marked as equipped. The designated model itself
    // stays unequipped for the slot checks below.
    EXPECT_FALSE(PropModel(designated->Data, true).IsConsumable()) << "equipped on a card";
    Data::PropSlotData slotData;
    slotData.slotState = Data::PropSlotUnlockState::unlocked_notified;
    PropSlotModel slot(slotData, false);
    slot.SetProp(designated);
    EXPECT_FALSE(designated->IsConsumable()) << "set in an edited slot";
    // Setting a prop over another one is a swap: the slot must clear the mark on the prop it gives
    // up, or that prop would stay unconsumable for good.
    slot.SetProp(material);
    EXPECT_FALSE(designated->IsSetInSlot) << "the prop that leaves the slot";
    slot.RemoveProp();
    EXPECT_TRUE(slot.IsEmpty);
    // Being special does not stop a prop from being consumed. Only the slot held it back, and
    // RemoveProp has released it.
    EXPECT_TRUE(material->IsConsumable());

    // The same kind exactly gives the same-kind experience.
    EXPECT_EQ(MakeProp(5, "none", false, 10, "ring")->GetGainExpBy(*any), 20);
    // Kinds are compared with case, so "Ring" against "ring" gives the ordinary 10 and not 20.
    EXPECT_EQ(MakeProp(6, "none", false, 10, "Ring")->GetGainExpBy(*any), 10);
    // The displayed level is one below the stored level: 1 shows as 0, and 3 shows as 2.
    EXPECT_EQ(PropModel::CalcDisplayLevel(1), 0);
    EXPECT_EQ(PropModel::CalcDisplayLevel(3), 2);
}

// The second constructor argument asks for slots without their props. Lock state and unlock text
// still come from the record.
TEST(PropModelTest, ASlotBuiltEmptyKeepsItsLockAndText) {
    Data::PropSlotSetData set;
    set.charaCardId = "card";
    Data::PropSlotData held;
    held.slotNo = 1;
    // A slot in the just_unlocking state already counts as open, and it can hold a prop.
    held.slotState = Data::PropSlotUnlockState::just_unlocking;
    held.prop.emplace().propSeq = 7;
    Data::PropSlotData locked;
    // No state is set here, and a slot left at its default state reads as locked.
    locked.slotNo = 2;
    locked.unlockConditionText = "ランク2で解放";
    set.propSlots = std::vector{held, locked};
    const PropSlotSetModel filled(set, false);
    EXPECT_TRUE(filled.IsContainProp(7));
    EXPECT_TRUE(filled.PropSlots[0].Prop->IsEquippedOnCard);
    EXPECT_FALSE(filled.IsLockedAll());
    const PropSlotSetModel empty(set, true);
    EXPECT_TRUE(empty.PropSlots[0].IsEmpty);
    EXPECT_FALSE(empty.PropSlots[0].IsLocked);
    EXPECT_TRUE(empty.PropSlots[1].IsLocked);
    EXPECT_EQ(empty.PropSlots[1].UnlockConditionText, "ランク2で解放");
    EXPECT_TRUE(PropSlotSetModel(Data::PropSlotSetData{}, false).IsLockedAll())
        << "a record without slots";
}

// Coins are held in two parts, 900 and 100, which count together as 1000 against the cap of 1500.
// Another 500 lands exactly on the cap and fits, 501 does not. Spending works on the same sum, so
// 1000 is affordable and 1001 is not.
TEST(PropModelTest, CoinsExactlyAtTheCapStillFit) {
    Zavel::Common::User::UserManager::Instance().UserData()->Update(
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, 900, 100, 3, 0, 1500, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, Data::IntroductionProgress::initialized);
    const PropUserModel user(Data::PropUserData{});
    EXPECT_TRUE(user.IsAcquirableMoreCoin(500));
    EXPECT_FALSE(user.IsAcquirableMoreCoin(501));
    EXPECT_TRUE(user.HasEnoughCoin(1000));
    EXPECT_FALSE(user.HasEnoughCoin(1001));
    // The result is not clamped at zero: 3 gems less 5 gives -2, so a caller can read the
    // shortfall from it.
    EXPECT_EQ(user.CalcGemQtyAfterPaid(5), -2);
    EXPECT_FALSE(user.GetEquipState().isUnlocked) << "no state named: locked";
    // The user manager is shared by the whole process, so these balances would otherwise leak into
    // later tests.
    Zavel::Common::User::UserManager::Reset();
}

TEST(PropModelTest, TheListsOrderByTheKeyThenBySequenceInTheSameDirection) {
    const auto five = MakeProp(5);
    const auto nine = MakeProp(9);
    // The two props differ only in their sequence, so every key ends in a tie and the sequence
    // decides. Descending order reverses the tie-break too: -1 becomes 1.
    for (const DeckEditSortKey key : PropComparator::Instance().SortKeys()) {
        EXPECT_EQ(five->CompareTo(*nine, key, false), -1) << static_cast<int>(key);
        EXPECT_EQ(five->CompareTo(*nine, key, true), 1) << static_cast<int>(key);
    }
    EXPECT_EQ(five->CompareTo(*nine, DeckEditSortKey::PropMainSkill, false), 0)
        << "a key the list lacks: no tie-break";
    // The larger material has the lower sequence. If the sequence decided instead of gainExp, the
    // comparison of the two materials below would come out the other way round.
    const auto bigMaterial = MakeProp(1, "none", true, 50);
    const auto smallMaterial = MakeProp(2, "none", true, 10);
    const auto key = DeckEditSortKey::PropEnhanceItem;
    // Sequence 9 still comes before sequence 2, so the split between ordinary props and materials
    // is decided before the sequence.
    EXPECT_EQ(nine->CompareTo(*smallMaterial, key, false), -1) << "ordinary props first";
    EXPECT_EQ(smallMaterial->CompareTo(*bigMaterial, key, false), -1) << "then by gainExp";
    PropComparator::Destroy();
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit::Prop
