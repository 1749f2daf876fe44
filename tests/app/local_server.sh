# Sourced by the app tests: a work folder and the processes in $pids, cleared away on exit, and
# the local game server as scripts/run starts it (start_local_server needs $localserver and
# $make_keys).
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Starts the server with fresh keys in $work/data/localserver (the game's data folder there)
# and returns once it listens, which it tells by writing the client's settings; pid in $server.
# Started again, it keeps the keys and the port.
start_local_server() {
    keys="$work/data/localserver"
    "$make_keys" "$keys" >/dev/null
    # Written anew once the server listens.
    rm -f "$keys/client_settings.json"
    "$localserver" --keys "$keys" >"$work/server.log" 2>&1 &
    server=$!
    pids+=("$server")
    for _ in $(seq 200); do
        [[ -s $keys/client_settings.json ]] && break
        sleep 0.1
    done
    [[ -s $keys/client_settings.json ]] || { cat "$work/server.log"; exit 1; }
}
