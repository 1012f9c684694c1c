#!/usr/bin/env bash
# Under a window manager at 1366 x 768, a day's typing is never lost: a record opened
# from the chooser, its year of birth changed and saved, shows in `fibtool journal`
# with its old and new values; the day's first save made one dated copy of the file
# as it stood, a second save that day none; `fibtool restaure` is refused while the
# program runs and brings the copy back once it has ended; at the next start, a last
# journal entry whose record does not hold its new values is marked "non enregistrée".
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 1366x768 "$0" "$@"
fi
source "$ici/lib.sh"
travail="$(mktemp -d)"
donnees="$travail/donnees"
avant="$travail/avant.dat"  # FIB.DAT before the first save
captures="${VIGI_CAPTURES:-}"  # a folder for the screenshots, when asked
trap 'kill "${prog:-}" 2>/dev/null || true; rm -rf "$travail"' EXIT
mkdir "$donnees"
fichier_fib "$donnees/FIB.DAT" 42 3
chmod 600 "$donnees/FIB.DAT"
cp "$donnees/FIB.DAT" "$avant"

ecran() { [[ -z "$captures" ]] || capture "$captures/$1.png"; }
# Record $1 opened from the record management screen, its year of birth set to $2,
# saved by "Menu" and "Oui".
modifie() {
  clique '^VFiche$' 304 236  # Modification ancienne fiche
  attend_fenetre '^Choix FIB$' >/dev/null
  attend_focus '^Choix FIB$'
  sleep 0.3
  tape "$1"
  sleep 0.3
  touches Return
  attend_fenetre '^VFIB1$' >/dev/null
  attend_focus '^VFIB1$'
  sleep 0.5
  clique '^VFIB1$' 400 21  # the year of birth
  sleep 0.2
  touches ctrl+a
  tape "$2"
  sleep 0.2
  ecran "page1-$2"
  clique '^VFIB1$' 612 32  # Menu
  attend_fenetre '^Confirmation$' >/dev/null
  attend_focus '^Confirmation$'
  sleep 0.3
  touches Return  # Oui
  attend_focus '^VFiche$'
  sleep 0.5
}

"$VIGIGLUCO" --donnees "$donnees" &
prog=$!
attend_fenetre '^VIGIGLUCO$' >/dev/null
sleep 0.5
clique '^VIGIGLUCO$' 576 420  # CENTRE
attend_fenetre '^VIGI2$' >/dev/null
sleep 0.3
clique '^VIGI2$' 156 228  # SAISIE
attend_fenetre '^VFiche$' >/dev/null
sleep 0.3

jour="$(date +%Y-%m-%d)"
copie="$donnees/sauvegardes/FIB-$jour.DAT"
[[ ! -e "$donnees/sauvegardes" ]] || echoue "a copy was made before any write"
modifie 2 1949
[[ -f "$copie" ]] || echoue "the day's first save made no copy: $(ls -R "$donnees")"
cmp -s "$copie" "$avant" || echoue "the day's copy is not the file as it stood"
[[ "$(stat -c %a "$copie" "$donnees/sauvegardes")" == $'600\n700' ]] ||
  echoue "modes of the copy and its folder: $(stat -c '%a %n' "$copie" "$donnees/sauvegardes")"
journal="$("$FIBTOOL" journal "$donnees")"
echo "$journal"
grep -qE "^[0-9-]{10} [0-9:]{8} [^ ]+ fiche 2 : modification$" <<<"$journal" ||
  echoue "no entry for record 2 in the journal"
grep -qx "  AnNais : 1948 → 1949" <<<"$journal" || echoue "the journal lacks the year's old and new values"

modifie 2 1950
[[ "$(ls "$donnees/sauvegardes")" == "FIB-$jour.DAT" ]] ||
  echoue "the second save of the day made another copy: $(ls "$donnees/sauvegardes")"
cmp -s "$copie" "$avant" || echoue "the second save changed the day's copy"
"$FIBTOOL" journal "$donnees" --fiche 2 | grep -qx "  AnNais : 1949 → 1950" ||
  echoue "the second save is not in the journal"
ecran apres

# Refused while the program holds the folder.
statut=0
refus="$("$FIBTOOL" restaure "FIB-$jour.DAT" --donnees "$donnees" 2>&1)" || statut=$?
echo "$refus"
[[ "$statut" == 2 && "$refus" == *"VIGIGLUCO est ouvert sur ce dossier de données"* ]] ||
  echoue "the restore was not refused while the program runs ($statut): $refus"
cmp -s "$donnees/FIB.DAT" "$avant" && echoue "the saves did not reach FIB.DAT"
cp "$donnees/FIB.DAT" "$travail/jour.dat"

kill "$prog"
attend_fin "$prog"
prog=
"$FIBTOOL" restaure "FIB-$jour.DAT" --donnees "$donnees" || echoue "the restore failed"
cmp -s "$donnees/FIB.DAT" "$avant" || echoue "FIB.DAT is not the copy brought back"
gardee="$(ls "$donnees/sauvegardes" | grep -E "^FIB-$jour-[0-9]{6}\.DAT$")" ||
  echoue "the replaced file was not kept: $(ls "$donnees/sauvegardes")"
cmp -s "$donnees/sauvegardes/$gardee" "$travail/jour.dat" ||
  echoue "the kept file is not the one replaced"
"$FIBTOOL" sauvegardes --donnees "$donnees"
"$FIBTOOL" journal "$donnees" | tail -n 1 | grep -q "restauration de FIB-$jour.DAT" ||
  echoue "the restore is not in the journal"

# The program stopped between a journal's entry and its record.
printf '%s root fiche 1 : modification\n  AnNais : 1948 → 1800\n' "$(date '+%Y-%m-%d %H:%M:%S')" \
  >>"$donnees/FIB.JNL"
"$VIGIGLUCO" --donnees "$donnees" &
prog=$!
attend_fenetre '^VIGIGLUCO$' >/dev/null
"$FIBTOOL" journal "$donnees" | tail -n 1 | grep -qE "^[0-9-]{10} [0-9:]{8} [^ ]+ fiche 1 : non enregistrée \(entrée du " ||
  echoue "the entry the file does not hold is not marked: $("$FIBTOOL" journal "$donnees" | tail -n 3)"
exit 0
