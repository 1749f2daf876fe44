#!/usr/bin/env bash
# zavel-returning-player --clear-map plays and clears the map's stages through the server's own
# start and finish and visits the area map: clearing stagemap_001 opens building_002 and its
# multiplayer icon, already shown. A map with no stage, a clear asked of a walk stopped before
# home, or a name the server refuses, is refused and stores no player in the client's folder.
# Usage: returning_player_clear_test.sh RETURNING_PLAYER
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
state() {
    sqlite3 "$1/players.sqlite" "SELECT json_extract(state, '\$.$2') FROM player"
}
check() {
    if [ "$2" != "$3" ]; then
        echo "$1: got '$2', expected '$3'"
        exit 1
    fi
}
"$tool" --data "$work/clear/server" --data-dir "$work/clear/client" --clear-map stagemap_001 \
    >"$work/clear.log" 2>&1 || {
    cat "$work/clear.log"
    exit 1
}
for stage in stage_001_01 stage_001_02; do
    check "$stage cleared" "$(state "$work/clear/server" "belongings.puzzleStagesCleared.$stage")" 1
done
check "building_002 shown" "$(state "$work/clear/server" belongings.areaMapShown.buildings.building_002)" 1
check "multiplayer icon shown" \
    "$(state "$work/clear/server" belongings.areaMapShown.playIcons.playicon_multistage)" 1

refused() {
    local road=$1 status=$2 says=$3
    shift 3
    local got=0
    "$tool" --data "$work/$road/server" --data-dir "$work/$road/client" "$@" \
        >"$work/$road.log" 2>&1 || got=$?
    check "$road exit status" "$got" "$status"
    grep -q "$says" "$work/$road.log" || {
        cat "$work/$road.log"
        echo "$road: no \"$says\""
        exit 1
    }
    if [ -n "$(ls -A "$work/$road/client" 2>/dev/null)" ]; then
        echo "$road: a player was stored"
        exit 1
    fi
}
refused unknown 1 "no stage of the stage map stagemap_999" --clear-map stagemap_999
refused stopped 2 "usage:" --stop-before-home --clear-map stagemap_001
refused unnamed 1 'the server refused the name ""' --name ""
echo "the clear opens the multiplayer building"
