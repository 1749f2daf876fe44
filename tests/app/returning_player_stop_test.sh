#!/usr/bin/env bash
# zavel-returning-player --stop-before-home leaves the player at progress 90 with the first
# area map still to come (nothing it opens marked shown); without it the walk ends completed.
# Usage: returning_player_stop_test.sh RETURNING_PLAYER
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
state() {
    sqlite3 "$1/players.sqlite" "SELECT json_extract(state, '\$.$2') FROM player"
}
for road in stopped whole; do
    flags=()
    [ "$road" = stopped ] && flags=(--stop-before-home)
    "$1" --data "$work/$road/server" --data-dir "$work/$road/client" "${flags[@]}" \
        >"$work/$road.log" 2>&1 || {
        cat "$work/$road.log"
        exit 1
    }
done
check() {
    if [ "$2" != "$3" ]; then
        echo "$1: got '$2', expected '$3'"
        exit 1
    fi
}
check "stopped progress" "$(state "$work/stopped/server" introductionProgress)" download_finished
check "stopped shown" "$(state "$work/stopped/server" belongings.areaMapShown)" ""
check "whole progress" "$(state "$work/whole/server" introductionProgress)" completed
[ -n "$(state "$work/whole/server" belongings.areaMapShown)" ] || {
    echo "the whole walk showed no area map"
    exit 1
}
echo "the stop leaves the introduction's end to the game"
