#!/usr/bin/env bash
# Starts the local server, opens the game, and stops the server when the window closes.
#   tools/play.sh BUILD_DIR [client options...]
set -euo pipefail
build=$1; shift
bin=$build/bin
[[ -x $bin/zorvan && -x $bin/zorvan-server ]] || { echo "play: $bin has no zorvan and zorvan-server; run ./run build" >&2; exit 1; }
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "play: no display to open the window on (DISPLAY is not set)" >&2
    exit 1
fi
state=${XDG_STATE_HOME:-$HOME/.local/state}/zorvan
mkdir -p "$state"
settings=$state/server-settings.xml
"$bin/zorvan-server" --data "$state/server" --content "$build/content" --write-settings "$settings" >"$state/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [[ -s $settings ]] && break
    kill -0 "$server" 2>/dev/null || { echo "play: the local server did not start:" >&2; tail -5 "$state/server.log" >&2; exit 1; }
    sleep 0.1
done
"$bin/zorvan" --settings "$settings" "$@"
