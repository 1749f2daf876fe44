#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A product of the test store's catalogue, with the fields its product details carry.
struct StoreProduct {
    std::string productId;
    std::string type = "inapp";
    std::string price;  // the display price, "¥120"
    std::int64_t priceAmountMicros = 0;
    std::string priceCurrencyCode = "JPY";
    std::string title;
    std::string description;
};

// The catalogue's text form: a "product <id>" line starts a product, and the lines after it
// set its fields, a key and the rest of the line: "price ¥120", "micros 120000000",
// "currency JPY", "title …", "description …", "type inapp". Blank lines and '#' lines are
// skipped. Throws std::invalid_argument naming the line for anything else, a repeated product
// id or micros that are not a whole number.
std::vector<StoreProduct> ParseStoreProducts(std::string_view text);
// The same from a file; throws std::invalid_argument naming the file.
std::vector<StoreProduct> ReadStoreProducts(const std::filesystem::path& path);

// The product's details JSON, as the store answers them.
std::string StoreProductJson(const StoreProduct& product);

}  // namespace engine
