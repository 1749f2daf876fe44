#!/usr/bin/env bash
# Common lies beneath the screens and the app's wiring: none of its files may include
# anything of src/Scenes or src/App, or a change of a screen would ripple into every service.
# Usage: common_reaches_no_higher.sh SRC_DIR
set -euo pipefail
src=$1
if found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Scenes|App)/' "$src/Common"); then
    echo "src/Common includes a higher layer:"
    echo "$found"
    exit 1
fi
echo "src/Common includes nothing of src/Scenes or src/App"
