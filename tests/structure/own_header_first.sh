#!/usr/bin/env bash
# A .cpp beside its own header (same folder and stem) includes that header before anything
# else, so that compiling the .cpp shows the header stands alone; the header check relies on it
# and does not compile such a header a second time.
# Usage: own_header_first.sh ROOT
set -euo pipefail
root=$1
status=0
while IFS= read -r -d '' header; do
  source=${header%.h}.cpp
  [ -f "$source" ] || continue
  first=$(grep -m1 -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' "$source" |
    sed -E 's/.*[<"]([^>"]+)[>"]/\1/') || true
  relative=${header#"$root"/}
  case "$relative" in
    "$first" | */"$first") ;;
    *)
      echo "${source#"$root"/} includes ${first:-nothing} first, not its own header"
      status=1
      ;;
  esac
done < <(find "$root/engine" "$root/src" "$root/tools" -name '*.h' -print0)
[ $status -eq 0 ] && echo "every .cpp beside its header includes it first"
exit $status
