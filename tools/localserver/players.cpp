#include "tools/localserver/players.h"

#include "engine/crypto/guid.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

std::string RandomHex(std::size_t bytes) {
    return engine::ToHex(engine::SecureRandomBytes(bytes));
}

std::string RandomDigits(std::size_t count) {
    std::string digits;
    // 250 is the largest multiple of 10 below 256: rejecting above it keeps digits even.
    while (digits.size() < count) {
        for (const std::uint8_t byte : engine::SecureRandomBytes(count)) {
            if (byte < 250 && digits.size() < count) {
                digits += static_cast<char>('0' + byte % 10);
            }
        }
    }
    return digits;
}

Players::Players(const Fixtures& fixtures, std::size_t issuedLimit)
    : fixtures(fixtures),
      issuedLimit(issuedLimit),
      nextUserNo(
          static_cast<std::int32_t>(IntegerAt(fixtures.newPlayer, "firstUserNo").value_or(1))) {}

Player* Players::ByDevice(const std::string& deviceId) {
    const auto it = players.find(deviceId);
    return it == players.end() ? nullptr : &it->second;
}

Player* Players::ByMigrationId(const std::string& migrationId) {
    if (migrationId.empty()) {
        return nullptr;
    }
    for (auto& [deviceId, player] : players) {
        if (player.migrationId == migrationId) {
            return &player;
        }
    }
    return nullptr;
}

std::string Players::IssueDeviceId() {
    std::string deviceId = engine::Guid::NewRandom().ToStringD();
    if (issuedOrder.size() >= 2 * issuedLimit) {
        // Drops the ids that registered since, now and then, so the order stays bounded too.
        std::erase_if(issuedOrder, [&](const std::string& id) { return !issued.contains(id); });
    }
    while (issued.size() >= issuedLimit && !issuedOrder.empty()) {
        issued.erase(issuedOrder.front());
        issuedOrder.pop_front();
    }
    issued.insert(deviceId);
    issuedOrder.push_back(deviceId);
    return deviceId;
}

Player* Players::Register(const std::string& deviceId) {
    if (issued.erase(deviceId) == 0) {
        return nullptr;
    }
    const Json::JsonObject& model = fixtures.newPlayer;
    auto number = [&](std::string_view key) { return IntegerAt(model, key).value_or(0); };
    Player& player = players[deviceId];
    player.deviceId = deviceId;
    player.userNo = nextUserNo++;
    player.customerId = RandomDigits(10);
    player.nickName = TextAt(model, "nickName").value_or("");
    player.level = static_cast<std::int32_t>(number("level"));
    player.startExp = number("startExp");
    player.nowExp = number("nowExp");
    player.endExp = number("endExp");
    player.freeFuboCoin = number("freeFuboCoin");
    player.paidFuboCoin = number("paidFuboCoin");
    player.freeFuboGem = number("freeFuboGem");
    player.paidFuboGem = number("paidFuboGem");
    player.maxFuboCoin = number("maxFuboCoin");
    player.heart = static_cast<std::int32_t>(number("heart"));
    player.heartMax = static_cast<std::int32_t>(number("heartMax"));
    player.heartRemainingTime = number("heartRemainingTime");
    player.heartIntervalTime = number("heartIntervalTime");
    if (const Json::JsonObject* badges = ObjectAt(model, "badgeMap")) {
        player.badgeMap = *badges;
    }
    return &player;
}

std::string Players::MoveToNewDevice(Player& player) {
    std::string deviceId = engine::Guid::NewRandom().ToStringD();
    auto node = players.extract(player.deviceId);
    node.key() = deviceId;
    node.mapped().deviceId = deviceId;
    node.mapped().token.clear();
    players.insert(std::move(node));
    return deviceId;
}

}  // namespace localserver
