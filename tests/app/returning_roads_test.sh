#!/usr/bin/env bash
# The returning player's roads as scripts/run-returning walks them: a player who finished the
# introduction logs in without signing up, downloads the content at the title and reaches the
# area map; after the content changed, the same device brings only what changed (every bundle
# it holds answers 500) and reaches the area map again. The home's settings button opens the
# settings, and their back comes home; the gacha history's icons all find their pictures (the
# client reports nothing). A folder the roads did not make is left alone.
# Usage: returning_roads_test.sh ROADS BUILD
set -euo pipefail
roads=$1 build=$2
source "$(dirname "$0")/road_test_kit.sh"

# A folder the roads did not make (the game's own data folder, say) is refused, and kept.
mkdir -p "$work/other"
echo kept >"$work/other/settings"
if "$roads" "$build" "$work/other" >"$work/roads.log" 2>&1; then
    fail "the roads took a folder they did not make"
fi
[[ $(cat "$work/other/settings") == kept ]] || fail "the roads touched a folder they did not make"

"$roads" "$build" "$data" >"$work/roads.log" 2>&1 || { cat "$work/roads.log"; fail "a road failed"; }
for road in b c; do
    log=$data/server-$road.log
    grep -q '^zavel: drive: done$' "$data/zavel-$road.log" || fail "road $road: the drive did not end"
    grep -q '^200 user/login$' "$log" || fail "road $road: no login"
    grep -q '^200 areaMap/info$' "$log" || fail "road $road: the area map was not asked for"
    if grep -qE '^[0-9]+ (user/first|user/registration|introduction/)' "$log"; then
        fail "road $road: a returning player signed up or went back into the introduction"
    fi
done
grep -q '^200 setting/info$' "$data/server-b.log" || fail "the home's settings button asked nothing"
grep -q '^200 gacha/history$' "$data/server-b.log" || fail "the gacha history asked nothing"
# Whatever the client reports missing (an icon's picture, say) the roads would have shown bare.
if grep -h '^client report:' "$data"/server-*.log; then
    fail "the client reported errors on the roads"
fi
for shot in returning-title download-confirm download area-map setting gacha-history \
    changed-area-map; do
    [[ -s $data/shots/$shot.png ]] || fail "no shot $shot.png"
done
echo "returning roads walked"
