/*
 * Reads the product catalogue line by line and writes a product as JSON. Parsing keeps one piece
 * of state between lines: the last product in the list, which field lines fill in until the next
 * product line. The file reader adds its path to the parser's messages.
 */
#include "engine/billing/store_product.h"

#include <charconv>
#include <set>
#include <stdexcept>

#include "engine/billing/json_text.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    // With the carriage return among the blanks, files with Windows line ends read the same.
    const std::string_view blanks = " \t\r";
    std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

}  // namespace

std::vector<StoreProduct> ParseStoreProducts(std::string_view text) {
    std::vector<StoreProduct> products;
    std::set<std::string, std::less<>> ids;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that remains.
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and '#' lines are skipped, so messages give the line's real place
        // in the text.
        ++number;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::size_t space = line.find_first_of(" \t");
        std::string_view key = line.substr(0, space);
        // The value keeps its inner blanks: "title Big  Box" gives "Big  Box". A key standing
        // alone gives an empty value. A '#' after the key is part of the value.
        std::string value(space == std::string_view::npos ? "" : Trim(line.substr(space)));
        // Always throws, so the code after a call to it runs on accepted input alone.
        auto fail = [number](const std::string& what) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + what);
        };
        if (key == "product") {
            if (value.empty()) {
                fail("a product needs an id");
            }
            if (!ids.insert(value).second) {
                fail("the product '" + value + "' is listed twice");
            }
            products.push_back({});
            products.back().productId = value;
            continue;
        }
        if (products.empty()) {
            fail("'" + std::string(key) + "' comes before the first product");
        }
        // Fields are simply assigned, so a key repeated within one product keeps the last value.
        StoreProduct& product = products.back();
        if (key == "price") {
            product.price = value;
        } else if (key == "micros") {
            auto [last, error] = std::from_chars(value.data(), value.data() + value.size(),
                                                 product.priceAmountMicros);
            // Both tests are needed: "12x" parses as 12 without an error but stops short of the
            // end, while an empty or overflowing value sets the error.
            if (error != std::errc() || last != value.data() + value.size()) {
                fail("'" + value + "' is not a whole number of micros");
            }
        } else if (key == "currency") {
            product.priceCurrencyCode = value;
        } else if (key == "title") {
            product.title = value;
        } else if (key == "description") {
            product.description = value;
        } else if (key == "type") {
            product.type = value;
        } else {
            fail("unknown key '" + std::string(key) + "'");
        }
    }
    return products;
}

std::vector<StoreProduct> ReadStoreProducts(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadAllText(path);
    if (!text) {
        throw std::invalid_argument(path.string() + ": cannot read the product list");
    }
    try {
        return ParseStoreProducts(*text);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(path.string() + ": " + e.what());
    }
}

// The micros go out as a bare JSON number, 120000000, while the other fields are quoted and
// escaped.
std::string StoreProductJson(const StoreProduct& p) {
    return "{\"productId\":" + JsonString(p.productId) + ",\"type\":" + JsonString(p.type) +
           ",\"price\":" + JsonString(p.price) +
           ",\"price_amount_micros\":" + std::to_string(p.priceAmountMicros) +
           ",\"price_currency_code\":" + JsonString(p.priceCurrencyCode) +
           ",\"title\":" + JsonString(p.title) + ",\"description\":" + JsonString(p.description) +
           "}";
}

}  // namespace engine
