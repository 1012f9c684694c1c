#!/usr/bin/env bash
# Under a window manager at 1366 x 768, a second start on a data folder already open
# (the menu entry clicked twice) brings the running program's window to the front,
# from behind another window or minimized, and ends with status 0 without a box; a
# running program that does not answer leaves the second start to the lock's box.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 1366x768 "$0" "$@"
fi
source "$ici/lib.sh"
racine="$(mktemp -d)"
captures="${VIGI_CAPTURES:-}"  # a folder for the screenshots, when asked
progs=()
trap 'for p in "${progs[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill -9 "$p" 2>/dev/null || true; done; rm -rf "$racine"' EXIT
mkdir "$racine/un" "$racine/deux"
fichier_fib "$racine/un/FIB.DAT" 42 3
fichier_fib "$racine/deux/FIB.DAT" 43 3
ecran() { [[ -z "$captures" ]] || capture "$captures/$1.png"; }
lance() {
  "$VIGIGLUCO" --donnees "$1" &
  dernier=$!
  progs+=("$dernier")
}
# The process of the window that has the focus.
devant() { xdotool getactivewindow getwindowpid 2>/dev/null || true; }
attend_devant() {
  for ((i = 0; i < 100; i++)); do
    [[ "$(devant)" == "$1" ]] && return 0
    sleep 0.05
  done
  return 1
}

lance "$racine/un"
premier=$dernier
fenetre="$(attend_fenetre_de "$premier" '^VIGIGLUCO$')"
lance "$racine/deux"
autre=$dernier
attend_fenetre_de "$autre" '^VIGIGLUCO$' >/dev/null
attend_devant "$autre" || echoue "the other folder's program is not in front"
ecran 1-derriere

# Behind another window: brought to the front.
lance "$racine/un"
second=$dernier
attend_fin "$second" 10 || echoue "the second start goes on"
[[ "$statut" == 0 ]] || echoue "the second start ended with status $statut"
attend_devant "$premier" || echoue "the running program's window is not in front ($(devant))"
ecran 2-devant
if xdotool search --onlyvisible --name '^Erreur$' >/dev/null 2>&1; then
  echoue "a box was shown"
fi

# Minimized: shown again and in front.
xdotool windowminimize --sync "$fenetre"
xdotool windowactivate --sync "$(attend_fenetre_de "$autre" '^VIGIGLUCO$')" 2>/dev/null || true
attend_devant "$autre" || echoue "the other program did not take the focus"
lance "$racine/un"
attend_fin "$dernier" 10 || echoue "the second start goes on"
[[ "$statut" == 0 ]] || echoue "the second start ended with status $statut"
attend_devant "$premier" || echoue "the minimized window is not in front ($(devant))"
ecran 3-restauree

# A running program that does not answer: the lock's box, then status 1.
kill -STOP "$premier"
lance "$racine/un"
bloque=$dernier
attend_fenetre_de "$bloque" '^Erreur$' 15 >/dev/null || echoue "no box when the program does not answer"
ecran 4-boite
xdotool windowactivate --sync "$(attend_fenetre_de "$bloque" '^Erreur$')" 2>/dev/null || true
touches Return
attend_fin "$bloque" || echoue "the refused start goes on"
[[ "$statut" == 1 ]] || echoue "the refused start ended with status $statut"
kill -CONT "$premier"
kill -0 "$premier" || echoue "the first program ended"
exit 0
