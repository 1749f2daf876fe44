#!/usr/bin/env bash
# Two players' room roads as scripts/room-roads walks them: each brings the content, then both
# games at once go from the area map's multiplayer icon through the matching into one room, play
# it by chains, play on through its bonus game and come back to the area map. The server's log
# shows one room of both players, reports of each with a score, one time-up, and one start and
# one end of the bonus game for each.
# Usage: room_roads_test.sh ROADS BUILD
set -euo pipefail
roads=$1 build=$2
source "$(dirname "$0")/road_test_kit.sh"

"$roads" "$build" "$data" >"$work/roads.log" 2>&1 || { cat "$work/roads.log"; fail "a road failed"; }
log=$data/server-b.log
count() {
    grep -cE "$1" "$log" || true
}
for game in a-a a-b b-a b-b; do
    grep -q '^zavel: drive: done$' "$data/zavel-$game.log" || fail "game $game: the drive did not end"
done
if grep -qE '^[0-9]+ (user/first|user/registration|introduction/)' "$data"/server-*.log; then
    fail "a returning player signed up or went back into the introduction"
fi
[[ $(count '^multiplayer room [0-9]+ formed: [0-9]+ [0-9]+$') -eq 1 ]] ||
    fail "not one room of two formed"
[[ $(count '^multiplayer room ') -eq $(count '^multiplayer room 1 ') ]] || fail "another room opened"
members=$(sed -nE 's/^multiplayer room 1 formed: //p' "$log")
for member in $members; do
    grep -qE "^multiplayer room 1 report $member: score [1-9]" "$log" ||
        fail "member $member reported no score"
done
[[ $(count '^multiplayer room 1 started$') -eq 1 ]] || fail "the room did not start once"
[[ $(count '^multiplayer room 1 time-up, total [1-9]') -eq 1 ]] || fail "no time-up with a total"
[[ $(count '^200 multi/entry$') -eq 2 ]] || fail "not one matching entry each"
[[ $(count '^200 multi/startBonusTime$') -eq 2 ]] || fail "not one bonus start each"
[[ $(count '^200 multi/endBonusTime$') -eq 2 ]] || fail "not one end-of-bonus payment each"
[[ $(count '^[0-9]+ multi/') -eq 6 ]] || fail "a multiplayer call was refused or repeated"
[[ $(count '^200 areaMap/info$') -eq 4 ]] || fail "not both games back at the area map"
if grep -h '^client report:' "$data"/server-*.log; then
    fail "the client reported errors on the roads"
fi
for player in a b; do
    for shot in room-home room-icon room-matching room-chain room-back-home; do
        [[ -s $data/$player/shots/$shot.png ]] || fail "no shot $player/$shot.png"
    done
done
echo "room roads walked"
