#!/usr/bin/env bash
# Every message id the result screens and the dialogs they open name in code has a text in the
# local server's message master, so a result against it never shows a bare id.
# Usage: result_message_ids.sh SRC_DIR MESSAGE_MASTER_JSON
set -euo pipefail
src=$1
master=$2
folders=(Scenes/PuzzleResult Scenes/Common/PuzzleResult Scenes/Common/PuzzleChallenge
         Scenes/Common/PlayResultDetails Scenes/PlayerLvUp Scenes/Common/CharaCard Scenes/Gacha)
missing=()
for id in $(cd "$src" && grep -rhoE '"G_[A-Za-z0-9_]+"' "${folders[@]}" | tr -d '"' | sort -u); do
    if ! grep -q "^[[:space:]]*\"$id\"[[:space:]]*:" "$master"; then
        missing+=("$id")
    fi
done
if ((${#missing[@]})); then
    echo "message ids the result shows without a text in $master:"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
echo "every message id of the result screens has a text"
