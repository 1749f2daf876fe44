/*
 * Stores take-over passwords as a PBKDF2 digest with a fresh random salt, and checks one by
 * deriving it again with the stored salt. Neither step tests the password's form, which is left to
 * IsAcceptableMigrationPassword.
 */
#include "tools/localserver/migration_password.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "engine/crypto/pbkdf2.h"
#include "engine/crypto/secure_random.h"

namespace localserver {
namespace {

// Stored digests match only while this and the digest length keep their values.
constexpr int kIterations = 10000;
constexpr std::size_t kDigestBytes = 32;

engine::Bytes Digest(std::string_view password, engine::ByteView salt) {
    return engine::Pbkdf2HmacSha1(engine::BytesFromString(password), salt, kIterations,
                                  kDigestBytes);
}

}  // namespace

bool IsAcceptableMigrationPassword(std::string_view password) {
    return password.size() >= 4 && password.size() <= 12 &&
           std::all_of(password.begin(), password.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

void SetMigrationPassword(Player& player, std::string_view password) {
    player.migrationSalt = engine::SecureRandomBytes(16);
    player.migrationDigest = Digest(password, player.migrationSalt);
    // A new password starts with no wrong attempts.
    player.migrationFailures = 0;
}

bool MatchesMigrationPassword(const Player& player, std::string_view password) {
    // Also the answer for a player with no password set; the comparison below reads this many
    // bytes from both sides.
    if (player.migrationDigest.size() != kDigestBytes) {
        return false;
    }
    const engine::Bytes digest = Digest(password, player.migrationSalt);
    return CRYPTO_memcmp(digest.data(), player.migrationDigest.data(), kDigestBytes) == 0;
}

}  // namespace localserver
