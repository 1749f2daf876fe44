#!/usr/bin/env bash
# The game started with no flags on a virtual display plays in a window, with no game server
# behind its settings at first: the title's first call fails and shows the network-error
# dialog, and a mouse click on "はい" retries the call, which fails again and shows the dialog
# anew. Escape, the back key, shows the notice that the key does nothing. The server then
# starts again on the same keys, and the next click on "はい" reaches it.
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
# The screen is also kept as an XWD file in $work (Xvfb_screen0), for its pixels.
Xvfb -displayfd 3 -screen 0 800x1300x24 -fbdir "$work" -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

"$zavel" --data-dir "$work/data" --cache-dir "$work/cache" >"$work/zavel.log" 2>&1 &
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
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}
# The brightness (r + g + b) of the screen's pixel at a point of the window.
brightness() {
    local screen=$work/Xvfb_screen0 header colours line x y
    # XWD's header: its size, the line length and the colour count, big-endian words.
    header=$(od --endian=big -An -tu4 -j0 -N4 "$screen")
    line=$(od --endian=big -An -tu4 -j48 -N4 "$screen")
    colours=$(od --endian=big -An -tu4 -j76 -N4 "$screen")
    x=$((origin_x + $1)) y=$((origin_y + $2))
    od -An -tu1 -j $((header + colours * 12 + y * line + x * 4)) -N3 "$screen" |
        awk '{ print $1 + $2 + $3 }'
}

wait_for_dialogs 1
window=$(xdotool search --name '^Zavel$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^X=/origin_x=/; s/^Y=/origin_y=/')"
# "はい" sits 408 pixels above the bottom of the 640 × 1136 screen, 728 below the top.
click 450 728
wait_for_dialogs 2
grep -q "XDG_RUNTIME_DIR" "$work/zavel.log" && { cat "$work/zavel.log"; exit 1; }
echo "the click on はい retried the call"

# The notice is a dark plate 120 pixels wide, 380 below the screen's centre.
before=$(brightness 275 903)
# Held a tenth of a second, as a finger does: the frame that sees it down shows the notice.
xdotool keydown Escape
sleep 0.1
xdotool keyup Escape
sleep 0.3
after=$(brightness 275 903)
if ((after * 2 > before)); then
    echo "Escape showed no back-key notice (brightness $before, then $after)"
    cat "$work/zavel.log"
    exit 1
fi
echo "Escape is the back key"

start_local_server
click 450 728
for _ in $(seq 300); do
    grep -q '^200 title/info$' "$work/server.log" && break
    sleep 0.1
done
grep -q '^200 title/info$' "$work/server.log" || {
    echo "the restarted server was not reached:"
    cat "$work/server.log" "$work/zavel.log"
    exit 1
}
echo "the restarted server was reached"
