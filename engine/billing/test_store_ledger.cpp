/*
 * Keeps the signing key, the next order number and the owned purchases in memory and mirrors them
 * in one text file. The constructor loads that file, and each purchase, successful consume or
 * newly made key rewrites it whole. The file holds a heading, then key, orders and purchase lines
 * with fields parted by single spaces. Its content is accepted entire or not at all. The key is
 * made the first time something asks for it, which may be a mere Verify.
 */
#include "engine/billing/test_store_ledger.h"

#include <charconv>
#include <cstdio>

#include "engine/billing/json_text.h"
#include "engine/core/log.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// Version 2 signs with RSA. A version 1 file (HMAC, which a server cannot check with a
// public key) reads as unusable and starts afresh.
constexpr std::string_view kHeading = "zavel test store ledger 2";

// A non-empty line gives at least one word, which Load relies on for words[0]. Two spaces in a row
// give an empty word between them; the views point into the line's own text.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        line = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    }
    return words;
}

}  // namespace

// Load may fail after it has filled some members, so all three go back to their starting values.
TestStoreLedger::TestStoreLedger(std::filesystem::path file) : file(std::move(file)) {
    if (!Load()) {
        purchases.clear();
        nextOrder = 1;
        key.reset();
    }
}

const StoreSigningKey& TestStoreLedger::Key() const {
    if (!key) {
        // The key must be set before Save, which calls Key itself; otherwise the two would call
        // each other without end.
        key = StoreSigningKey::Generate();
        // Kept at once: a server may trust it before this store bills anything.
        Save();
    }
    return *key;
}

bool TestStoreLedger::Load() {
    if (!Exists(file)) {
        return false;
    }
    std::optional<std::string> text = ReadAllText(file);
    auto damaged = [this](const std::string& why) {
        Log::Error("test store ledger '" + file.string() + "' is unusable (" + why +
                   "); starting with no purchases");
        return false;
    };
    if (!text) {
        return damaged("cannot read it");
    }
    std::string_view rest = *text;
    bool headed = false;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.empty()) {
            continue;
        }
        if (!headed) {
            if (line != kHeading) {
                return damaged("not a ledger");
            }
            headed = true;
            continue;
        }
        std::vector<std::string_view> words = Words(line);
        try {
            if (words[0] == "key" && words.size() == 2) {
                key = StoreSigningKey::FromDer(Base64Decode(words[1]));
            } else if (words[0] == "orders" && words.size() == 2) {
                // The whole word must be a number: 12x parses as 12 but stops at the x, so it is
                // refused.
                auto [last, error] =
                    std::from_chars(words[1].data(), words[1].data() + words[1].size(), nextOrder);
                if (error != std::errc() || last != words[1].data() + words[1].size()) {
                    return damaged("a bad order count");
                }
            } else if (words[0] == "purchase" && words.size() == 5) {
                purchases.push_back({StringFromBytes(Base64Decode(words[1])), std::string(words[2]),
                                     StringFromBytes(Base64Decode(words[3])),
                                     std::string(words[4])});
            } else {
                return damaged("an unknown line");
            }
        } catch (const CryptoError& e) {
            return damaged(e.what());
        }
    }
    // This has to come before the signature check: with no key, Verify would make a new one and
    // save over the file still being loaded. A file without lines also ends here.
    if (!key) {
        return damaged("no key");
    }
    for (const StorePurchase& purchase : purchases) {
        if (!Verify(purchase.data, purchase.signature)) {
            return damaged("a purchase whose signature does not match");
        }
    }
    return true;
}

// Product id and data go out as Base64 because they may contain spaces or line ends, which would
// break the format; token and signature are written as they are.
void TestStoreLedger::Save() const {
    std::string text = std::string(kHeading) + "\n";
    text += "key " + Base64Encode(Key().Der()) + "\n";
    text += "orders " + std::to_string(nextOrder) + "\n";
    for (const StorePurchase& p : purchases) {
        text += "purchase " + Base64Encode(BytesFromString(p.productId)) + " " + p.purchaseToken +
                " " + Base64Encode(BytesFromString(p.data)) + " " + p.signature + "\n";
    }
    if (!file.parent_path().empty()) {
        CreateDirectories(file.parent_path());
    }
    // On failure memory keeps the new state, and the next change tries to write the whole file
    // again.
    if (std::error_code error = WriteAllBytesAtomic(file, BytesFromString(text))) {
        Log::Error("cannot save the test store ledger '" + file.string() + "': " + error.message());
    }
}

// The pointer holds only until the next Buy or Consume changes the vector.
const StorePurchase* TestStoreLedger::OwnedProduct(std::string_view productId) const {
    for (const StorePurchase& purchase : purchases) {
        if (purchase.productId == productId) {
            return &purchase;
        }
    }
    return nullptr;
}

StorePurchase TestStoreLedger::Buy(std::string_view productId, std::string_view developerPayload,
                                   std::int64_t purchaseTimeMs) {
    char orderId[32];
    // Order number 1 gives TEST.00000001; even the longest 64-bit number fits the 32 characters.
    std::snprintf(orderId, sizeof orderId, "TEST.%08lld", static_cast<long long>(nextOrder++));
    std::string token = ToHex(SecureRandomBytes(16));
    std::string data = "{\"orderId\":" + JsonString(orderId) +
                       ",\"productId\":" + JsonString(productId) +
                       ",\"purchaseTime\":" + std::to_string(purchaseTimeMs) +
                       ",\"purchaseState\":0,\"developerPayload\":" + JsonString(developerPayload) +
                       ",\"purchaseToken\":" + JsonString(token) + "}";
    // Signs the exact text that is stored and handed out, before it is moved away; changing even a
    // space in it later would make Verify fail.
    std::string signature = Key().Sign(data);
    purchases.push_back(
        {std::string(productId), std::move(token), std::move(data), std::move(signature)});
    Save();
    return purchases.back();
}

// The argument must not view a token stored in purchases, because erasing moves those strings
// while the comparison goes on. An unknown token leaves the file unwritten.
bool TestStoreLedger::Consume(std::string_view purchaseToken) {
    auto removed = std::erase_if(purchases, [purchaseToken](const StorePurchase& p) {
        return p.purchaseToken == purchaseToken;
    });
    if (removed == 0) {
        return false;
    }
    Save();
    return true;
}

bool TestStoreLedger::Verify(std::string_view data, std::string_view signature) const {
    return Key().Verify(data, signature);
}

}  // namespace engine
