#!/usr/bin/env bash
# The game in a window on a virtual display, with no game server behind its settings: the
# title's first call fails and shows the network-error dialog, and a mouse click on "はい"
# retries the call, which fails again and shows the dialog anew.
# Skipped (77) where Xvfb or xdotool is missing.
# Usage: window_click_test.sh ZAVEL LOCALSERVER MAKE_KEYS
set -euo pipefail
zavel=$1 localserver=$2 make_keys=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "Xvfb or xdotool missing: skipped"
    exit 77
}

source "$(dirname "$0")/local_server.sh"
# The server has written the client's settings; it then stops, so every call fails.
start_local_server
kill "$server"
wait "$server" 2>/dev/null || true

# A free display number, told by Xvfb itself.
Xvfb -displayfd 3 -screen 0 800x1300x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

"$zavel" --window --seconds 60 --data-dir "$work/data" --cache-dir "$work/cache" \
    >"$work/zavel.log" 2>&1 &
pids+=($!)
dialogs() { grep -c '^zavel: dialog: 通信エラー' "$work/zavel.log" || true; }
wait_for_dialogs() {
    for _ in $(seq 300); do
        (($(dialogs) >= $1)) && return 0
        sleep 0.1
    done
    echo "expected $1 network-error dialog(s):"
    cat "$work/zavel.log"
    exit 1
}
wait_for_dialogs 1
window=$(xdotool search --name '^Zavel$' | head -1)
# "はい" sits 408 pixels above the bottom of the 640 × 1136 screen, 728 below the top.
xdotool mousemove --window "$window" 450 728
sleep 0.2
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
wait_for_dialogs 2
grep -q "XDG_RUNTIME_DIR" "$work/zavel.log" && { cat "$work/zavel.log"; exit 1; }
echo "the click on はい retried the call"
