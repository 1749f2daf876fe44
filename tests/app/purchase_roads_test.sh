#!/usr/bin/env bash
# A gem purchase cut off by a killed game, as scripts/purchase-roads walks it: the store billed
# and the server credited, the game died waiting for the answer; the next start finishes the
# purchase at the title with one more credit call that the server answers without crediting
# again, and the start after finishes nothing.
# Usage: purchase_roads_test.sh ROADS BUILD
set -euo pipefail
roads=$1 build=$2
source "$(dirname "$0")/road_test_kit.sh"

"$roads" "$build" "$data" >"$work/roads.log" 2>&1 || { cat "$work/roads.log"; fail "a road failed"; }
count() { grep -c "^$2" "$data/server-$1.log" || true; }
[[ $(count a '200 gemshop/check$') == 1 ]] || fail "road a: the receipt was not checked once"
[[ $(count a '200 gemshop/complate fault=delay') == 1 ]] || fail "road a: no held-back credit"
if grep -q '^zavel: drive: done$' "$data/zavel-a.log"; then
    fail "road a: the game was not killed before its drive ended"
fi
for road in b c; do
    grep -q '^zavel: drive: done$' "$data/zavel-$road.log" || fail "road $road: the drive did not end"
done
[[ $(count b '200 gemshop/complate$') == 1 ]] || fail "road b: the title did not finish the purchase once"
grep -q '購入が完了していなかったアイテムを受け取りました' "$data/zavel-b.log" ||
    fail "road b: the player was not told of the finished purchase"
[[ $(count c '[0-9]* gemshop/complate') == 0 ]] || fail "road c: a consumed order was finished again"
if grep -h '^client report:' "$data"/server-*.log; then
    fail "the client reported errors on the roads"
fi
for shot in age-band gem-products gem-recovered gems-after-restart gems-next-start; do
    [[ -s $data/game/shots/$shot.png ]] || fail "no shot $shot.png"
done
echo "purchase roads walked"
