#!/usr/bin/env bash
# A merge that left its conflict markers in a tracked file fails here rather than in a reader's
# hands. Usage: no_merge_markers.sh PROJECT_DIR
set -euo pipefail
cd "$1"
if found=$(git grep -nE '^(<<<<<<< |>>>>>>> )' -- . 2>/dev/null); then
    echo "conflict markers left by a merge:"
    echo "$found"
    exit 1
fi
echo "no conflict markers"
