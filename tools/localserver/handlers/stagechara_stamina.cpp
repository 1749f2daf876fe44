/*
 * Works out stamina on demand instead of with a running timer. A read derives the present amount
 * from the stored quantity and next recovery time and saves nothing; a spend starts from that read
 * and writes the result back, which is when recovered points become stored.
 */
#include "tools/localserver/handlers/stagechara_stamina.h"

#include <algorithm>

#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

constexpr const char* kStaminaKey = "stagecharaStamina";

void WriteStamina(Player& player, const StagecharaStamina& stamina) {
    Json::JsonObject record;
    Put(record, "qty", Integer(stamina.qty));
    Put(record, "updateTime", Integer(stamina.updateTime));
    Put(player.belongings, kStaminaKey, Object(std::move(record)));
}

}  // namespace

StagecharaStamina ReadStagecharaStamina(const Player& player, const Fixtures& fixtures,
                                        std::int64_t nowMs) {
    const Json::JsonObject* settings = ObjectAt(fixtures.puzzle, "stagechara");
    StagecharaStamina stamina;
    stamina.max = settings != nullptr
                      ? std::max<std::int64_t>(IntegerAt(*settings, "maxStaminaQty").value_or(0), 0)
                      : 0;
    stamina.interval =
        settings != nullptr ? IntegerAt(*settings, "needStaminaUpdateTime").value_or(0) : 0;
    const Json::JsonObject* own = ObjectAt(player.belongings, kStaminaKey);
    stamina.qty = own != nullptr ? IntegerAt(*own, "qty").value_or(stamina.max) : stamina.max;
    stamina.updateTime = own != nullptr ? IntegerAt(*own, "updateTime").value_or(0) : 0;
    const std::int64_t nowSeconds = nowMs / 1000;
    if (stamina.qty >= stamina.max || stamina.interval <= 0) {
        // Nothing to recover, or no clock to recover on: full, and the clock stopped.
        stamina.qty = std::max(stamina.qty, stamina.max);
        stamina.updateTime = 0;
        return stamina;
    }
    if (stamina.updateTime <= 0) {
        stamina.updateTime = nowSeconds + stamina.interval;
    }
    if (stamina.updateTime <= nowSeconds) {
        // With max 5, interval 600, quantity 2 and the next recovery at 1000, a read at 1700 finds
        // 1 + 700 / 600 = 2 due: the quantity becomes 4 and the next recovery 2200. At 2300 three
        // are due, which fills it and stops the clock.
        const std::int64_t due = 1 + (nowSeconds - stamina.updateTime) / stamina.interval;
        if (due >= stamina.max - stamina.qty) {
            stamina.qty = stamina.max;
            stamina.updateTime = 0;
        } else {
            stamina.qty += due;
            stamina.updateTime += due * stamina.interval;
        }
    }
    return stamina;
}

bool SpendStagecharaStamina(Player& player, const Fixtures& fixtures, std::int64_t nowMs) {
    StagecharaStamina stamina = ReadStagecharaStamina(player, fixtures, nowMs);
    if (stamina.qty < 1) {
        return false;
    }
    // Tested before the point is taken, because a full read has no pending time. Below the maximum
    // the pending time is kept, so spending again does not delay the next recovery.
    if (stamina.qty >= stamina.max && stamina.interval > 0) {
        stamina.updateTime = nowMs / 1000 + stamina.interval;
    }
    stamina.qty -= 1;
    WriteStamina(player, stamina);
    return true;
}

}  // namespace localserver
