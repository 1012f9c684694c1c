#!/usr/bin/env bash
# Under a window manager, a data file whose header counts more records than it holds:
# "RISQUES INDIVIDUELS" says so once in an error box, in the words fibtool uses for
# the same file, and the file is left as it was.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 640x480 "$0" "$@"
fi
source "$ici/lib.sh"
donnees="$(mktemp -d)"
trap 'kill "${prog:-}" 2>/dev/null || true; rm -rf "$donnees"' EXIT
# The header and one record of the replayed road, the record twice; the header says 5.
route="$ici/../fixtures/Route.dat"
{ head -c 4 "$route"; printf '\005\000'; tail -c +7 "$route"; tail -c 192 "$route"; } \
  >"$donnees/FIB.DAT"
avant="$(sha256sum <"$donnees/FIB.DAT")"
raison="$("$FIBTOOL" risques "$donnees/FIB.DAT" 2>&1 >/dev/null || true)"
raison="${raison##*FIB.DAT : }"
[[ "$raison" == *"en annonce 5" ]] || echoue "fibtool says: $raison"

"$VIGIGLUCO" --donnees "$donnees" &
prog=$!
# A click at x, y of the window titled $1, once it is mapped and has the focus.
clic() {
  local id
  id="$(attend_fenetre "^$1\$")"
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  sleep 0.3
  xdotool mousemove --window "$id" "$2" "$3" click 1
}
clic VIGIGLUCO 576 420  # "CENTRE"
clic VIGI2 188 172      # "EVALUATION"
clic VIGI3 460 224      # "RISQUES INDIVIDUELS"
boite="$(attend_fenetre '^Erreur$' 10)" || { capture "${VIGI_X11_CAPTURE:-/dev/null}"; exit 1; }
if [[ -n "${VIGI_X11_CAPTURE:-}" ]]; then capture "$VIGI_X11_CAPTURE"; fi
xdotool windowactivate --sync "$boite" key Return
sleep 0.5
if xdotool search --onlyvisible --name '^Erreur$' >/dev/null 2>&1; then
  echoue "the reason was said more than once"
fi
[[ "$(sha256sum <"$donnees/FIB.DAT")" == "$avant" ]] || echoue "the file changed"
