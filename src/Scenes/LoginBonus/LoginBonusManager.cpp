/*
 * Picks the popup for a login bonus by its type and passes the close callback on, so that the
 * caller's flow continues after the popup.
 */
#include "Scenes/LoginBonus/LoginBonusManager.h"

#include <string>
#include <utility>

#include "Scenes/LoginBonus/BeginnerLoginBonusPopup.h"
#include "Scenes/LoginBonus/NormalLoginBonusPopup.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::LoginBonus {

void LoginBonusManager::Open(
    const std::string& mainCharaCardId,
    const Zavel::Common::Network::Http::Protocol::Data::LoginBonusData& data,
    std::int32_t continuousLoginDays, std::function<void()> closeCallback) {
    using Type = Zavel::Common::Network::Http::Protocol::Data::LoginBonusData::LoginBonusType;
    switch (data.loginBonusType) {
        case Type::normal:
            NormalLoginBonusPopup::Open(mainCharaCardId, data, continuousLoginDays,
                                        std::move(closeCallback));
            return;
        case Type::beginner:
            BeginnerLoginBonusPopup::Open(mainCharaCardId, data, std::move(closeCallback));
            return;
    }
    // Reached only by a type without a case, since both cases return. The callback has not been
    // moved from on this path; calling it lets the caller go on although no popup was shown.
    engine::Log::Error("不明なログインボーナスタイプ" +
                       std::to_string(static_cast<int>(data.loginBonusType)));
    if (closeCallback) {
        closeCallback();
    }
}

}  // namespace Zavel::Scenes::LoginBonus
