#!/usr/bin/env bash
# The game and the local game server started as scripts/run starts them: the game's first
# call to the server (the title info) must reach it and be answered.
# Usage: first_request_test.sh ZAVEL LOCALSERVER MAKE_KEYS
set -euo pipefail
zavel=$1 localserver=$2 make_keys=$3

source "$(dirname "$0")/local_server.sh"
start_local_server

# Paced, so the answer has real time to arrive: splash (4 s), fade, then the title's call.
"$zavel" --data-dir "$work/data" --cache-dir "$work/cache" --seconds 8 >"$work/zavel.log" 2>&1 || {
    cat "$work/zavel.log"
    exit 1
}
if ! grep -q '^200 title/info$' "$work/server.log"; then
    echo "the title info call did not reach the server:"
    cat "$work/server.log" "$work/zavel.log"
    exit 1
fi
echo "title/info answered"
