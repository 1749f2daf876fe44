#pragma once

#include <unistd.h>

#include <string>

#include "tests/network/GemShopAppFixture.h"

namespace Zavel::TestSupport {

// The gem shop of a server that sells twenty products: its three of the content, sixteen more
// packs and one more sale set, opened from the settings header as a player opens it.
class GemShopOfTwentyFixture : public GemShopAppFixture {
protected:
    static constexpr int kExtraPacks = 16;

    GemShopOfTwentyFixture() : GemShopAppFixture(std::filesystem::path(), twentyProducts()) {}

    static localserver::ServerOptions twentyProducts() {
        // After the content's two packs, so that they stay at the top of the list.
        const std::string before = R"({"productId": "gem_set_1000")";
        std::string extra;
        for (int no = 1; no <= kExtraPacks; ++no) {
            const std::string id = "gem_pack_x" + std::to_string(no);
            extra += product(id, 100 * no, 160 * no, "normal", 0, 0);
        }
        extra += product("gem_set_x1", 2000, 3200, "increase", 500, 3);
        // A folder of this process's own: tests of the binary run side by side.
        return PatchedFixtures("gem_shop_of_twenty_" + std::to_string(::getpid()), "menu.json",
                               before, extra + before);
    }

private:
    static std::string product(const std::string& id, int qty, int price, const char* saleType,
                               int freeGems, int limit) {
        return R"({"productId": ")" + id +
               R"(", "itemData": {"itemType": "gem", "itemId": "gem_paid", "qty": )" +
               std::to_string(qty) +
               R"(, "name": "G_item_name_gem_pack_100", "description": "", "orderNum": 0, )"
               R"("iconParam": "gem"}, "price": )" +
               std::to_string(price) + R"(, "saleType": ")" + saleType + R"(", "freeGemCnt": )" +
               std::to_string(freeGems) + R"(, "purchaseCnt": 0, "purchaseLimit": )" +
               std::to_string(limit) +
               R"(, "startDt": "2026-01-01T00:00:00.000Z", "endDt": "2099-12-31T23:59:59.000Z"}, )";
    }
};

}  // namespace Zavel::TestSupport
