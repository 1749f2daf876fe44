/*
 * Resolves which support list a player sees from one integer kept in the player's belongings. Each
 * lookup reduces that integer modulo the fixture's rotation count, and the advance does the same
 * before storing the next value. Searches by user number go through one shared scan, either over
 * the player's current list or over all rotations. The pointers handed out point into the
 * fixtures, not at copies.
 */
#include "tools/localserver/handlers/support_rotation.h"

namespace localserver {
namespace {

constexpr const char* kRotationKey = "supportRotation";

std::int64_t RotationCount(const Fixtures& fixtures) {
    const Json::JsonArray* rotations = ArrayAt(fixtures.support, "rotations");
    return rotations != nullptr ? static_cast<std::int64_t>(rotations->size()) : 0;
}

}  // namespace

const Json::JsonObject* CurrentSupportRotation(const Player& player, const Fixtures& fixtures) {
    const std::int64_t count = RotationCount(fixtures);
    // Leaving here also keeps the modulo below from dividing by zero.
    if (count == 0) {
        return nullptr;
    }
    const std::int64_t rotation = IntegerAt(player.belongings, kRotationKey).value_or(0) % count;
    return (*ArrayAt(fixtures.support, "rotations"))[static_cast<std::size_t>(rotation)]
        .As<Json::JsonObject>();
}

void AdvanceSupportRotation(Player& player, const Fixtures& fixtures) {
    const std::int64_t count = RotationCount(fixtures);
    if (count == 0) {
        return;
    }
    // A missing key counts as rotation 0, so the first advance stores 1; with three rotations, a
    // stored 2 becomes (2 + 1) % 3 = 0.
    const std::int64_t rotation = IntegerAt(player.belongings, kRotationKey).value_or(0) % count;
    Put(player.belongings, kRotationKey, Integer((rotation + 1) % count));
}

namespace {

const Json::JsonObject* SupportIn(const Json::JsonObject* rotation, std::int64_t userNo) {
    const Json::JsonArray* list = rotation != nullptr ? ArrayAt(*rotation, "supportList") : nullptr;
    for (const Json::JsonValue& value : ItemsOf(list)) {
        const Json::JsonObject* support = value.As<Json::JsonObject>();
        // An entry without an integer `userNo` yields an empty optional, which equals no number,
        // so it is passed over.
        if (support != nullptr && IntegerAt(*support, "userNo") == userNo) {
            return support;
        }
    }
    return nullptr;
}

}  // namespace

const Json::JsonObject* OfferedSupport(const Player& player, const Fixtures& fixtures,
                                       std::int64_t userNo) {
    return SupportIn(CurrentSupportRotation(player, fixtures), userNo);
}

// Independent of any player's position: rotations are searched in fixture order and the first
// match wins.
const Json::JsonObject* SupportFixturePlayer(const Fixtures& fixtures, std::int64_t userNo) {
    for (const Json::JsonValue& rotation : ItemsOf(ArrayAt(fixtures.support, "rotations"))) {
        if (const Json::JsonObject* support = SupportIn(rotation.As<Json::JsonObject>(), userNo)) {
            return support;
        }
    }
    return nullptr;
}

}  // namespace localserver
