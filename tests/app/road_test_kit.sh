# Shared by the road tests: a scratch folder for the roads' DATA, gone at exit, and a failure
# that shows the game's and the server's logs. Sourced, not run.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

fail() {
    echo "$1"
    cat "$data"/zavel-*.log "$data"/server-*.log 2>/dev/null || true
    exit 1
}
