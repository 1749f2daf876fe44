#!/usr/bin/env bash
# `zavel --drive` against the local game server as scripts/run starts them: the first-run
# script walks a new player through the introduction, clears the tutorial play by chains, takes
# the first download and reaches the home, where the introduction ends, then opens the profile's
# character data page and its details, writing its shots, and the game exits 0; a script that
# cannot be read exits 2 before the game starts, and a wait that never ends exits 1.
# Usage: drive_test.sh ZAVEL LOCALSERVER MAKE_KEYS SCRIPT
set -euo pipefail
zavel=$1 localserver=$2 make_keys=$3 script=$4

source "$(dirname "$0")/local_server.sh"
start_local_server

fail() {
    echo "$1"
    cat "$work/zavel.log" "$work/server.log"
    exit 1
}

"$zavel" --data-dir "$work/data" --cache-dir "$work/cache" --drive "$script" \
    >"$work/zavel.log" 2>&1 || fail "the first run did not finish"
grep -q '^zavel: drive: done$' "$work/zavel.log" || fail "no end of the drive reported"
grep -q '^200 introduction/save$' "$work/server.log" || fail "the nickname never reached the server"
grep -q '^200 puzzle/introduction/startGame$' "$work/server.log" || fail "the tutorial never started"
[[ $(grep -c '^200 introduction/save$' "$work/server.log") -eq 5 ]] ||
    fail "the cleared tutorial, the download and the end at home were not saved"
grep -q '^200 areaMap/info$' "$work/server.log" || fail "the home never opened"
grep -q '^200 profile/info$' "$work/server.log" || fail "the profile never opened"
for shot in title consent nickname introduction tutorial-setup tutorial-play tutorial-chain \
    tutorial-result home character-data character-data-details character-data-closed; do
    [[ -s $work/data/shots/$shot.png ]] || fail "no shot $shot.png"
done

printf 'tap\n' >"$work/bad.txt"
status=0
"$zavel" --drive "$work/bad.txt" >"$work/zavel.log" 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "an unreadable script exited $status"
grep -q 'drive script line 1' "$work/zavel.log" || fail "the unreadable line was not named"

printf 'scene Gacha\n' >"$work/stuck.txt"
status=0
"$zavel" --data-dir "$work/data" --cache-dir "$work/cache" --unpaced --drive "$work/stuck.txt" \
    >"$work/zavel.log" 2>&1 || status=$?
[[ $status -eq 1 ]] || fail "a wait that never ends exited $status"
echo "drive walked"
