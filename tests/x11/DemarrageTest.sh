#!/usr/bin/env bash
# The program starts under a window manager at 640 x 480: its start screen is mapped and
# it holds the data folder's lock.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 640x480 "$0" "$@"
fi
source "$ici/lib.sh"
donnees="$(mktemp -d)"
trap 'kill "${prog:-}" 2>/dev/null || true; rm -rf "$donnees"' EXIT
"$VIGIGLUCO" --donnees "$donnees" &
prog=$!
attend_fenetre VIGIGLUCO >/dev/null
[[ -f "$donnees/VIGIGLUCO.LCK" ]] || echoue "the program runs without its lock"
