#!/usr/bin/env bash
# The exchange copy as a user makes it: "CENTRE", "Sauvegarde / Echanges", the copy, two
# "Oui"; its closing message is shown, the disk holds the 50 records, and the data
# folder's earlier FIB42.DAT (other records) is kept under sauvegardes/.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 640x480 "$0" "$@"
fi
source "$ici/lib.sh"
d="$(mktemp -d)"
trap 'kill "${prog:-}" 2>/dev/null || true; rm -rf "$d"' EXIT
mkdir "$d/A"
fichier_fib "$d/FIB.DAT" 42 50
fichier_fib "$d/FIB42.DAT" 42 7
cp "$d/FIB42.DAT" "$d/sept.dat"
"$VIGIGLUCO" --donnees "$d" --lecteur-a "$d/A" &
prog=$!
w="$(attend_fenetre_de "$prog" '^VIGIGLUCO$')"
xdotool mousemove --window "$w" 576 420 click 1 # CENTRE
w="$(attend_fenetre_de "$prog" '^VIGI2$')"
xdotool mousemove --window "$w" 444 380 click 1 # Sauvegarde / Echanges
w="$(attend_fenetre_de "$prog" '^Sauvegarde / Echanges$')"
xdotool mousemove --window "$w" 136 232 click 1 # Sauvegarde disquette FIBctr.DAT
attend_fenetre_de "$prog" '^Confirmation$' >/dev/null || echoue "no question"
touches Return # Oui
sleep 0.3
attend_fenetre_de "$prog" '^Confirmation$' >/dev/null || echoue "no second question"
touches Return # Oui
for ((i = 0; i < 50; i++)); do
  [[ -f "$d/A/FIB42.DAT" ]] && break
  sleep 0.1
done
sleep 0.5
[[ -n "${VIGI_CAPTURES:-}" ]] && capture "$VIGI_CAPTURES/copie.png"
cmp -s "$d/A/FIB42.DAT" "$d/FIB.DAT" || echoue "the disk does not hold FIB.DAT's 50 records"
cmp -s "$d/FIB42.DAT" "$d/FIB.DAT" || echoue "the data folder's copy is not FIB.DAT"
ranges=("$d"/sauvegardes/FIB42-????????-??????.DAT)
[[ -f "${ranges[0]}" ]] || echoue "the earlier FIB42.DAT was not kept"
cmp -s "${ranges[0]}" "$d/sept.dat" || echoue "the kept file is not the earlier FIB42.DAT"
touches Return # OK on the closing message
sleep 0.3
xdotool search --all --onlyvisible --pid "$prog" --name '^Sauvegarde / Echanges$' >/dev/null ||
  echoue "the exchange screen is gone"
