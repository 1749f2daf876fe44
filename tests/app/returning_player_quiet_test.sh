#!/usr/bin/env bash
# zavel-returning-player stores the player's device id, its only credential, in the game's data
# folder and never prints it.
# Usage: returning_player_quiet_test.sh RETURNING_PLAYER
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --data "$work/server" --data-dir "$work/client" >"$work/out.log" 2>&1 || {
    cat "$work/out.log"
    exit 1
}
if grep -qiE '[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}' "$work/out.log"; then
    echo "the device id was printed:"
    cat "$work/out.log"
    exit 1
fi
echo "the device id stays in the data folder"
