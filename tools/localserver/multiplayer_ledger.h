#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/bytes.h"

namespace localserver {

// What one member earned in a room play, as the room counted it at its time-up.
struct RoomPlay {
    std::int64_t playId = 0;
    std::int32_t userNo = 0;
    std::int64_t totalScore = 0;
    std::int64_t score = 0;
    std::int32_t bigFuboBurst = 0;
    std::int32_t bigFuboHit = 0;
    std::int32_t supportCount = 0;
};

// A chest the bonus game was given, by id and how many of it.
struct IssuedChest {
    std::string chestId;
    std::int32_t rarity = 0;
    std::int32_t qty = 0;
};

// The multiplayer state of the game API: the entry tokens, short-lived and signed so that any
// server holding the same keys takes them (a restarted one too) without storing them, and each
// player's last room play, kept in memory until its end of bonus has been paid. Not locked:
// the game API's lock guards it.
class MultiplayerLedger {
public:
    // Who an entry token lets in.
    struct Entry {
        std::int32_t userNo = 0;
        std::string nickName;
        std::string charaCardId;
    };
    struct Play {
        RoomPlay room;
        bool bonusStarted = false;
        std::int32_t bonusSeconds = 0;
        std::vector<IssuedChest> chests;
        bool paid = false;
    };

    // Signs with a secret of its own until given one.
    MultiplayerLedger();
    // What the tokens are signed with from now on; never sent or logged.
    void SignWith(engine::Bytes secret);

    // "USERNO-EXPIRES-NONCE-MAC": the player, the Unix milliseconds it ends at, 16 random hex
    // digits and the signature of the three, in hex (safe in a URL as it is).
    std::string IssueEntry(std::int32_t userNo, std::int64_t expiresAt) const;
    // The player of an unexpired token this server signed; none for any other.
    std::optional<std::int32_t> EntryUserNo(const std::string& token, std::int64_t now) const;

    // The member's room play replaces the one before.
    void Record(const RoomPlay& play);
    // The member's play for a call to change. What the call changes stands once its save has
    // committed (CommitCall) and is undone when it fails (RollBackCall): a payment marked in
    // memory for a save that failed would answer the retry "already paid".
    Play* PlayOf(std::int32_t userNo);
    void CommitCall();
    void RollBackCall();

private:
    std::string Sign(std::string_view text) const;

    engine::Bytes secret;
    std::map<std::int32_t, Play> plays;
    // The plays of the current call as they were before it touched them.
    std::map<std::int32_t, Play> beforeCall;
};

}  // namespace localserver
