#!/usr/bin/env bash
# Two players' friend roads as scripts/friend-roads walks them, with the server restarted
# between them: A applies to B from the search, B accepts, and A, who now lists B, sends B
# stamina, which B finds in the present box; then each plays the ranking's stage by chains, and
# A's ranking scene lists both players' stored scores, and B's row opens B's profile. Each road's
# server log shows the calls that did it, and nothing the client reported.
# Usage: friend_roads_test.sh ROADS BUILD
set -euo pipefail
roads=$1 build=$2
source "$(dirname "$0")/road_test_kit.sh"

"$roads" "$build" "$data" >"$work/roads.log" 2>&1 || { cat "$work/roads.log"; fail "a road failed"; }
expect() {
    local road=$1 line=$2
    grep -q "^$line\$" "$data/server-$road.log" || fail "road $road: no \"$line\""
}
for road in a b c d e f g; do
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
if grep -h '^client report:' "$data"/server-{a,b,c,d,e,f,g}.log; then
    fail "the client reported errors on the roads"
fi
for road in e f; do
    expect "$road" '200 puzzle/startGame'
    expect "$road" '200 puzzle/finishGame'
    grep -q '^zavel: popup HighScoreUpdate: ステージ902ランキング / [0-9]*位 / OK$' \
        "$data/zavel-$road.log" || fail "road $road: the result told no rank in the ranking"
done
expect g '200 ranking/listAll'
expect g '200 ranking/rankingDetail'
expect g '200 profile/info'
# Each player's best in the stage's ranking, as the server accepted it from the play.
best() {
    sqlite3 "$data/server/players.sqlite" "SELECT score FROM ranking_score JOIN player USING \
        (user_no) WHERE ranking_id = 'ranking_902' AND json_extract(state, '\$.nickName') = '$1'"
}
a_score=$(best Akira) b_score=$(best Benji)
[[ $a_score -gt 1000 && $b_score -gt 1000 && $a_score -ne $b_score ]] ||
    fail "the ranking holds A's '$a_score' and B's '$b_score'"
grep -q '^zavel: popup .*Benji' "$data/zavel-g.log" || fail "road g: B's row opened no profile of B"
for shot in a/shots/friend-search a/shots/friend-applied b/shots/friend-badge \
    b/shots/friend-list-b a/shots/friend-list-a a/shots/friend-stamina b/shots/friend-present \
    b/shots/ranking-chain b/shots/ranking-result a/shots/ranking-chain a/shots/ranking-result \
    a/shots/ranking-top a/shots/ranking-detail a/shots/ranking-profile; do
    [[ -s $data/$shot.png ]] || fail "no shot $shot.png"
done
echo "friend and ranking roads walked: A $a_score, B $b_score"
