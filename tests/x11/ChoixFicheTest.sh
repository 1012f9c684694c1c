#!/usr/bin/env bash
# Under a window manager at 1366 x 768: the record chooser finds a record by its initial
# and opens it from the keyboard ("D", Down, Enter opens the second most recent "D"),
# then saving it rewrites that record and no other.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 1366x768 "$0" "$@"
fi
source "$ici/lib.sh"
donnees="$(mktemp -d)"
captures="${VIGI_CAPTURES:-}"  # a folder for the screenshots, when asked
trap 'kill "${prog:-}" 2>/dev/null || true; rm -rf "$donnees"' EXIT

# Eight records of centre 77 made from the one of Route.dat: initial, date, stored
# state 1 (the checks find more: a save rewrites the state).
python3 - "$ici/../fixtures/Route.dat" "$donnees/FIB.DAT" <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read()
entete, fiche = bytearray(d[:192]), d[192:384]
fiches = [('M', '20/12/2026'), ('D', '10/01/2025'), ('M', '02/02/2023'), ('L', '01/04/2022'),
          ('D', '03/06/2026'), ('K', '11/11/2021'), ('P', '05/05/2020'), ('D', '15/09/2024')]
struct.pack_into('<H', entete, 4, len(fiches))
sortie = bytes(entete)
for n, (initiale, date) in enumerate(fiches, 1):
    r = bytearray(fiche)
    struct.pack_into('<H', r, 4, n)
    r[6:16] = date.encode()
    r[16] = ord(initiale)
    r[137] = 1
    sortie += bytes(r)
open(sys.argv[2], 'wb').write(sortie)
PY
cp "$donnees/FIB.DAT" "$donnees/avant.dat"
chmod 600 "$donnees/FIB.DAT"

ecran() { [[ -z "$captures" ]] || capture "$captures/$1.png"; }

"$VIGIGLUCO" --donnees "$donnees" &
prog=$!
attend_fenetre '^VIGIGLUCO$' >/dev/null
sleep 0.5
ecran 1-accueil
clique '^VIGIGLUCO$' 576 420  # CENTRE
attend_fenetre '^VIGI2$' >/dev/null
sleep 0.3
clique '^VIGI2$' 156 228  # SAISIE
attend_fenetre '^VFiche$' >/dev/null
sleep 0.3
ecran 2-gestion
clique '^VFiche$' 304 236  # Modification ancienne fiche
attend_fenetre '^Choix FIB$' >/dev/null
attend_focus '^Choix FIB$'
sleep 0.3
# The number box has the focus, its "1" selected: what is typed replaces it.
tape d
sleep 0.3
ecran 3-choix-d
touches Down
sleep 0.2
ecran 4-choix-bas
touches Return
attend_fenetre '^VFIB1$' >/dev/null
sleep 0.5
ecran 5-page1
# "Menu" leaves the page and asks to save it: Oui.
clique '^VFIB1$' 612 32
attend_fenetre '^Confirmation$' >/dev/null
attend_focus '^Confirmation$'
sleep 0.3
ecran 6-sauvegarde
touches Return
sleep 0.5
ecran 7-apres

python3 - "$donnees/avant.dat" "$donnees/FIB.DAT" <<'PY' || echoue "the record saved is not the one chosen"
import sys
a, b = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read()
changees = [n for n in range(len(a) // 192) if a[n*192:(n+1)*192] != b[n*192:(n+1)*192]]
print("slots rewritten:", changees)
sys.exit(0 if changees == [2] else 1)
PY
