#!/usr/bin/env bash
# The game as scripts/run starts it (scripts/run-game on a built tree), met by a newcomer:
# with no flags and no display it says what to pass; --window without one says that it falls
# back; a server that dies under the game is told; SIGTERM stops the game as closing its
# window does (its "exiting" line, status 0), and so does SIGINT sent to the game itself; a restarted server keeps its port, and its log lies in the data folder; a
# game that fails into the Error scene exits non-zero and says why.
# Usage: run_test.sh RUN_GAME BUILD
set -euo pipefail
run_game=$1 build=$2
# The work folder and the processes in $pids, cleared away on exit.
source "$(dirname "$0")/local_server.sh"
data=$work/data
out=$work/out.log

fail() {
    echo "$1"
    cat "$out" "$data/localserver/localserver.log" 2>/dev/null || true
    exit 1
}
# Waits up to 60 s for a line matching $1 in $out (or the file $2).
wait_for() {
    for _ in $(seq 600); do
        grep -q -- "$1" "${2:-$out}" && return 0
        sleep 0.1
    done
    fail "no line '$1'"
}
# Sends the signal $1 to the process $2 and checks that the game stopped cleanly.
stop_with() {
    kill "-$1" "$2"
    local status=0
    wait "$2" || status=$?
    ((status == 0)) || fail "SIG$1: status $status, not 0"
    grep -q '^zavel: exiting$' "$out" || fail "SIG$1: no exiting line"
}
port() { grep -o '"serverAddress": *"[^"]*"' "$data/localserver/client_settings.json"; }

unset DISPLAY WAYLAND_DISPLAY
status=0
"$run_game" "$build" --data-dir "$data" >"$out" 2>&1 || status=$?
((status == 2)) || fail "no flags and no display: status $status, not 2"
for flag in --drive --screenshot --seconds; do
    grep -q "^zavel: no display.*$flag" "$out" || fail "no display: the hint lacks $flag"
done

"$run_game" "$build" --data-dir "$data" --window --seconds 0.5 >"$out" 2>&1 ||
    fail "--window without a display did not run headless"
grep -q '^zavel: no display.*falling back to a headless run of 0.5 s$' "$out" ||
    fail "--window without a display did not say that it falls back"
first_port=$(port)

# A long headless run: its server dies under it, then SIGTERM stops it.
"$run_game" "$build" --data-dir "$data" --seconds 600 >"$out" 2>&1 &
game=$!
pids+=("$game")
# The title's call, logged in the data folder.
wait_for '^200 title/info$' "$data/localserver/localserver.log"
[[ $(port) == "$first_port" ]] || fail "the restarted server took a new port"
server=$(sed -n 's/^local game server running (pid \([0-9]*\), .*/\1/p' "$out")
[[ -n $server ]] || fail "no server pid told"
kill "$server"
wait_for '^the local game server stopped while the game runs'
stop_with TERM "$game"

# SIGINT to the game itself, as a terminal's Ctrl-C sends it.
"$build/app/zavel" --data-dir "$data" --seconds 600 >"$out" 2>&1 &
game=$!
pids+=("$game")
wait_for '^zavel: scene Title$'
stop_with INT "$game"

# No server settings at all: the title's call fails into the Error scene.
status=0
"$build/app/zavel" --data-dir "$work/empty" --unpaced --seconds 120 >"$out" 2>&1 || status=$?
((status == 1)) || fail "the Error scene: status $status, not 1"
grep -q '^zavel: the game failed and ended in the Error scene: .' "$out" ||
    fail "the Error scene: no cause told"
echo "the newcomer's runs behave"
