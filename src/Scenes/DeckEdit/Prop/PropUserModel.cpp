/*
 * Answers from two sources: function locks come from the record given at construction, while coins
 * and gems are read from the signed-in user's data at each call. A balance is therefore never
 * stored here, and that user data must exist before a currency method is called.
 */
#include "Scenes/DeckEdit/Prop/PropUserModel.h"

#include "Common/User/UserManager.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

PropUserModel::PropFuncUnlcokState StateOf(const PropUserModel::PropUserData& data,
                                           Data::PropFuncType func) {
    // A record without any statuses and one lacking this function both end in the default state.
    const auto* state = data.funcStatus ? data.funcStatus->Find(func) : nullptr;
    return state != nullptr ? *state : PropUserModel::PropFuncUnlcokState{};
}

const Zavel::Common::User::Data::UserData& User() {
    return *Zavel::Common::User::UserManager::Instance().UserData();
}

}  // namespace

PropUserModel::PropFuncUnlcokState PropUserModel::GetEquipState() const {
    return StateOf(Data, Data::PropFuncType::equip);
}

PropUserModel::PropFuncUnlcokState PropUserModel::GetEnhanceState() const {
    return StateOf(Data, Data::PropFuncType::enhance);
}

std::int64_t PropUserModel::GetTotalFuboCoin() const {
    return User().GetTotalFuboCoin();
}

bool PropUserModel::IsAcquirableMoreCoin(std::int64_t coin) const {
    // With 950 coins and a maximum of 1000, 50 more fits and 51 does not.
    return User().GetTotalFuboCoin() + coin <= User().MaxFuboCoin();
}

std::int64_t PropUserModel::CalcGemQtyAfterPaid(std::int64_t gemPrice) const {
    return User().GetTotalFuboGem() - gemPrice;
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
