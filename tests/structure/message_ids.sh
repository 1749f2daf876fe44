#!/usr/bin/env bash
# Every message id the game names in code has a text in the local server's message master, so
# no screen played against it shows a bare id or reports a missing text.
# Usage: message_ids.sh SRC_DIR MESSAGE_MASTER_JSON
set -euo pipefail
src=$1
master=$2
missing=()
for id in $(grep -rhoE '"[GM]_[A-Za-z0-9]+_[A-Za-z0-9_]+"' "$src" | tr -d '"' | sort -u); do
    if ! grep -q "^[[:space:]]*\"$id\"[[:space:]]*:" "$master"; then
        missing+=("$id")
    fi
done
if ((${#missing[@]})); then
    echo "message ids named in code without a text in $master:"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
echo "every message id named in code has a text"
