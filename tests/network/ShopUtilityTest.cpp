// The trade shop's message ids by shop and by item, and the refusal of what has none.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Scenes/Shop/ShopUtility.h"

namespace Zavel::Scenes::Shop {
namespace {

using Zavel::Common::Network::Http::Protocol::ShopListRequest;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;

// Coins have a unit text of their own, while gems and hearts share one. The ids are C strings, so
// they are compared by content and not by pointer.
TEST(ShopUtilityTest, TitlesAndUnitsByShopAndItem) {
    EXPECT_STREQ(ShopUtility::GetShopTitleTextMessageId(ShopListRequest::ShopType::coin_shop),
                 "G_shop_title_0001");
    EXPECT_STREQ(ShopUtility::GetShopTitleTextMessageId(ShopListRequest::ShopType::heart_shop),
                 "G_shop_title_0002");
    EXPECT_STREQ(ShopUtility::GetItemQtySuffixMessageId(ItemType::coin), "G_shop_dialog_0006");
    EXPECT_STREQ(ShopUtility::GetItemQtySuffixMessageId(ItemType::gem), "G_shop_dialog_0005");
    EXPECT_STREQ(ShopUtility::GetItemQtySuffixMessageId(ItemType::heart), "G_shop_dialog_0005");
}

// The calls are caught by hand so that the exception's text can be read. If nothing is thrown,
// FAIL ends the test at that point.
TEST(ShopUtilityTest, WhatHasNoMessageIsRefusedByName) {
    try {
        ShopUtility::GetItemQtySuffixMessageId(ItemType::gacha_ticket);
        FAIL() << "no unit for tickets";
    } catch (const std::invalid_argument& e) {
        // find gives npos when the text is missing. The colon ties the match to the value printed
        // after it.
        EXPECT_NE(std::string(e.what()).find(":gacha_ticket"), std::string::npos) << e.what();
    }
    try {
        // The cast makes a shop value without a name, so the message has to carry the number 7
        // instead.
        ShopUtility::GetShopTitleTextMessageId(static_cast<ShopListRequest::ShopType>(7));
        FAIL() << "no title for an unknown shop";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("unknown shopType:7"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Shop
