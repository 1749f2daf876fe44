#!/usr/bin/env bash
# Deck edit as scripts/deck-edit-road walks it: a returning player opens it from the home's card
# button, turns the decks, opens the card choice and decides, opens the prop view, comes back
# and goes home. The server's log shows the calls that did it, and the shots show each screen.
# Usage: deck_edit_road_test.sh ROAD BUILD
set -euo pipefail
road=$1 build=$2
source "$(dirname "$0")/road_test_kit.sh"

"$road" "$build" "$data" >"$work/road.log" 2>&1 || { cat "$work/road.log"; fail "the road failed"; }
grep -q '^zavel: drive: done$' "$data/zavel-deck-edit.log" || fail "the drive did not end"
if grep -qE '^[0-9]+ (user/first|user/registration|introduction/)' "$data/server-deck-edit.log"; then
    fail "a returning player signed up or went back into the introduction"
fi
# The calls in the order the walk makes them: the scene's load, the decided card, the props,
# the deck kept on leaving, and the home again.
calls=$(grep -oE '^200 (deckEdit/loadScene|deckEdit/deck/changeCharaCard|prop/list|deckEdit/deck/changeDefault|areaMap/info)$' \
    "$data/server-deck-edit.log" | tr '\n' ' ')
[[ $calls == "200 areaMap/info 200 deckEdit/loadScene 200 deckEdit/deck/changeCharaCard 200 prop/list 200 deckEdit/deck/changeDefault 200 areaMap/info " ]] ||
    fail "the calls were: $calls"
# A message the screens look up and the master lacks is reported; the walk should meet none.
if grep -h '^client report:' "$data"/server-*.log; then
    fail "the client reported errors on the road"
fi
shots=$data/player/shots
for shot in decks next-deck first-deck card-choice card-detail decided props back home; do
    [[ -s $shots/deck-edit-$shot.png ]] || fail "no shot deck-edit-$shot.png"
done
# The turned deck differs from the first, and the prop view from the decks.
cmp -s "$shots/deck-edit-next-deck.png" "$shots/deck-edit-first-deck.png" &&
    fail "turning the deck changed nothing on screen"
cmp -s "$shots/deck-edit-props.png" "$shots/deck-edit-back.png" &&
    fail "the prop view looks like the decks"
echo "deck edit walked"
