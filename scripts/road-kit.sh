# Shared by the road scripts (returning-roads, friend-roads): a data folder made afresh, the
# local game server started and stopped on it, and the game driven headless. Sourced, not run.
# The sourcing script sets `build` and `data` first.
zavel=$build/app/zavel
localserver=$build/tools/localserver/zavel-localserver
keys=$data/localserver
server=""

# DATA is made afresh, so only a folder a road script made goes: another (the game's own data
# folder, say) is refused, never deleted.
make_data_folder() {
    local mark=$data/.made-by-$1
    if [[ -e $data && ! -e $mark && -n $(ls -A "$data" 2>/dev/null || echo file) ]]; then
        echo "$1: $data was not made by this script; name a new or empty folder" >&2
        exit 2
    fi
    rm -rf "$data"
    mkdir -p "$data"
    touch "$mark"
    "$root/scripts/make-keys" "$keys" >/dev/null
}

stop_server() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    fi
}
trap stop_server EXIT

# Starts the server on CONTENT with the given extra arguments; its output goes to LOG.
start_server() {
    local content=$1 log=$2
    shift 2
    rm -f "$keys/client_settings.json"
    "$localserver" --keys "$keys" --data "$data/server" --content "$content" "$@" >"$log" 2>&1 &
    server=$!
    for _ in $(seq 200); do
        [[ -s $keys/client_settings.json ]] && return 0
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    cat "$log" >&2
    echo "the local game server did not start" >&2
    return 1
}

# Drives the game on its data folder DIR (the game's settings, its device id) with SCRIPT and
# any further game arguments; the game's output goes to LOG.
drive_in() {
    local dir=$1 script=$2 log=$3
    shift 3
    if ! "$zavel" --data-dir "$dir" --cache-dir "$dir/cache" --drive "$script" "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "the drive $script failed" >&2
        return 1
    fi
}

# Builds the content at ROOT/content into OUT as VERSION, with the built sounds and board art.
build_content() {
    local source=$1 out=$2 version=$3
    "$build/tools/contentbuild/zavel-contentbuild" --content "$source" --out "$out" \
        --version "$version" --also "$build/sounds/download" --also "$build/board_art/download" \
        >/dev/null
}
