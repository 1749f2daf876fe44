#!/usr/bin/env bash
# Two players' friend roads as scripts/friend-roads walks them, with the server restarted
# between them: A applies to B from the search, B accepts, and A, who now lists B, sends B
# stamina, which B finds in the present box. Each road's server log shows the calls that did it, and nothing the client reported.
# Usage: friend_roads_test.sh ROADS BUILD
set -euo pipefail
roads=$1 build=$2
source "$(dirname "$0")/road_test_kit.sh"

"$roads" "$build" "$data" >"$work/roads.log" 2>&1 || { cat "$work/roads.log"; fail "a road failed"; }
expect() {
    local road=$1 line=$2
    grep -q "^$line\$" "$data/server-$road.log" || fail "road $road: no \"$line\""
}
for road in a b c d; do
    grep -q '^zavel: drive: done$' "$data/zavel-$road.log" || fail "road $road: the drive did not end"
    expect "$road" '200 user/login'
    if grep -qE '^[0-9]+ (user/first|user/registration|introduction/)' "$data/server-$road.log"; then
        fail "road $road: a returning player signed up or went back into the introduction"
    fi
done
expect a '200 friend/recommendedUserList'
expect a '200 friend/apply'
expect b '200 friend/reply'
expect b '200 friend/list'
expect c '200 friend/info'
expect c '200 friend/sendStamina'
grep -q 'フレンドからスタミナが届きました' "$data/zavel-d.log" ||
    fail "road d: A's stamina is not in B's present box"
if grep -h '^client report:' "$data"/server-*.log; then
    fail "the client reported errors on the roads"
fi
for shot in a/shots/friend-search a/shots/friend-applied b/shots/friend-badge \
    b/shots/friend-list-b a/shots/friend-list-a a/shots/friend-stamina b/shots/friend-present; do
    [[ -s $data/$shot.png ]] || fail "no shot $shot.png"
done
echo "friend roads walked"
