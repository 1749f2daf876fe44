/*
 * Issues and checks the signed tokens that let a player open a multiplayer connection, and keeps
 * the latest recorded play of each player. A token carries its own data and signature, so none is
 * stored; checking one needs just the key it was signed with. Plays can be changed through PlayOf
 * within a call, which ends in CommitCall to keep the changes or RollBackCall to undo them.
 */
#include "tools/localserver/multiplayer_ledger.h"

#include <charconv>
#include <utility>

#include "engine/crypto/hex.h"
#include "engine/crypto/hmac.h"
#include "tools/localserver/players.h"

namespace localserver {
namespace {

// The whole text as a decimal number, nothing else.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops short of the end and is refused, as are an empty text and a number too large for
    // T.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Compares in a time that does not tell where the texts differ.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return differ == 0;
}

}  // namespace

MultiplayerLedger::MultiplayerLedger() : secret(engine::BytesFromString(RandomHex(20))) {}

// Tokens signed with the previous key no longer pass EntryUserNo after this.
void MultiplayerLedger::SignWith(engine::Bytes key) {
    secret = std::move(key);
}

// The result is hex digits without a dash, which lets EntryUserNo find the signature after the
// last dash.
std::string MultiplayerLedger::Sign(std::string_view text) const {
    return engine::ToHex(engine::HmacSha1(secret, engine::BytesFromString(text)));
}

// The parts are split at dashes again when read, so neither number may be negative: its minus sign
// would be taken for a separator.
std::string MultiplayerLedger::IssueEntry(std::int32_t userNo, std::int64_t expiresAt) const {
    const std::string signedPart =
        std::to_string(userNo) + "-" + std::to_string(expiresAt) + "-" + RandomHex(8);
    return signedPart + "-" + Sign(signedPart);
}

std::optional<std::int32_t> MultiplayerLedger::EntryUserNo(const std::string& token,
                                                           std::int64_t now) const {
    const std::size_t macAt = token.rfind('-');
    if (macAt == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view signedPart = std::string_view(token).substr(0, macAt);
    if (!SameText(std::string_view(token).substr(macAt + 1), Sign(signedPart))) {
        return std::nullopt;
    }
    const std::size_t first = signedPart.find('-');
    // In "7-1000-ab" the dashes are at 1 and 6, so the user is "7" and the expiry the 4 characters
    // from 2 on.
    const std::size_t second =
        signedPart.find('-', first == std::string_view::npos ? 0 : first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto userNo = Number<std::int32_t>(signedPart.substr(0, first));
    const auto expiresAt = Number<std::int64_t>(signedPart.substr(first + 1, second - first - 1));
    // The expiry moment itself is already too late: a token expiring at 1000 passes at 999 and
    // fails at 1000.
    if (!userNo || !expiresAt || *expiresAt <= now) {
        return std::nullopt;
    }
    return userNo;
}

void MultiplayerLedger::Record(const RoomPlay& play) {
    Play entry;
    entry.room = play;
    // Replaces the player's earlier play, if there is one.
    plays[play.userNo] = std::move(entry);
}

MultiplayerLedger::Play* MultiplayerLedger::PlayOf(std::int32_t userNo) {
    const auto it = plays.find(userNo);
    if (it == plays.end()) {
        return nullptr;
    }
    // Copies the play before the caller can change it. try_emplace keeps the first copy, so a
    // second PlayOf in the same call does not overwrite it with a half-changed state.
    beforeCall.try_emplace(userNo, it->second);
    return &it->second;
}

// Needed after a successful call as well: a copy left behind would be restored by a later
// rollback, undoing changes meant to stay.
void MultiplayerLedger::CommitCall() {
    beforeCall.clear();
}

void MultiplayerLedger::RollBackCall() {
    for (auto& [userNo, play] : beforeCall) {
        plays[userNo] = std::move(play);
    }
    beforeCall.clear();
}

}  // namespace localserver
