#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/localserver/json_fields.h"

namespace localserver {

// A finish's figures, once held against its play: what clears, stars, high scores and
// rankings are counted from.
struct PlayResult {
    std::int64_t score = 0;
    std::int64_t coin = 0;
    std::int64_t combo = 0;
    std::int64_t erased = 0;  // the characters' erased size (Σ size × qty)
    std::int64_t skills = 0;  // uses of every skill of the play
    std::int64_t fever = 0;
};

struct CheckedResult {
    std::optional<std::string> refusal;  // why the finish cannot be true of the play
    PlayResult result;                   // the figures, when it can
};

// The most a board erasing at most `erasedPerSecond` sizes a second, each worth at most
// `scorePerSize`, scores in `seconds`.
std::int64_t MostScoreIn(double seconds, std::int64_t erasedPerSecond, std::int64_t scorePerSize);

// The open play's record of when it started and how long its clock runs: `startedAt` (the
// server's clock when the start was answered) and `seconds` (its time and extension; a
// continue adds its own).
void StartPlayClock(Json::JsonObject& play, std::int64_t now, std::int64_t seconds);
void AddPlaySeconds(Json::JsonObject& play, std::int64_t seconds);

// The seconds from the play's start to `now`; none for a play without a start time.
double SecondsSinceStart(const Json::JsonObject& play, std::int64_t now);

// The seconds of play a finish at `now` stands for: the time since the start, at most the
// play's own seconds and the `playSecondsExtra` of `bounds` (count-down, skill stops, last
// bonus). A play without a start time has had none.
double PlayedSeconds(const Json::JsonObject& play, std::int64_t now,
                     const Json::JsonObject& bounds);

// Holds a reported finish against the open play at `now`, under the `resultBounds` of the
// fixtures: the characters and chests must be the play's (each chest once and out by then),
// the erasures within what the board erases in that time, score, boss points and coins
// within what those erasures give (a block's score raised by the play's `scoreRate`), the
// characters' scores within the score, the combo within the erasures, the play's `startCombo` and
// the cap, fevers and skills within what the time holds.
CheckedResult CheckPuzzleResult(const Json::JsonObject& body, const Json::JsonObject& play,
                                const Json::JsonObject& bounds, std::int64_t now);

}  // namespace localserver
