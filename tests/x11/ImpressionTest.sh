#!/usr/bin/env bash
# Printing as a user does it, under a window manager at 640 x 480.
# Without a printer: a new record's sheet in a file of 15 records is FIB42-16.pdf,
# "Fiche : 16", owner-only, written in place of a link to /dev/full; FIB42-15.pdf is
# not touched; the synthesis replaces a link to a file elsewhere, whose target stays.
# On a full file system (a small tmpfs): an "Erreur" box, no "Information" box, no PDF.
# Through a private CUPS server: the 262-line synthesis is three jobs with three
# titles, all three sheets kept; a queue that rejects jobs gives the "Erreur" box, and
# its "Enregistrer en PDF" writes the PDF; a paused queue takes the jobs, and an
# "Information" box says they wait in it.
# Screenshots are kept in $VIGI_X11_CAPTURES when it is set.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 640x480 "$0" "$@"
fi
source "$ici/lib.sh"
source "$ici/cups.sh"
travail="$(mktemp -d)"
captures="${VIGI_X11_CAPTURES:-$travail/captures}"
mkdir -p "$captures"
monte=""
fin() {
  [[ -n "${prog:-}" ]] && kill "$prog" 2>/dev/null
  [[ -n "$monte" ]] && umount "$monte" 2>/dev/null
  cups_arrete
  rm -rf "$travail"
}
trap fin EXIT

# Starts the program on the data folder $1 and waits for its start screen.
lance() {
  "$VIGIGLUCO" --donnees "$1" >"$travail/programme.log" 2>&1 &
  prog=$!
  attend VIGIGLUCO 200 || echoue "the start screen was not mapped"
  local i
  for ((i = 0; i < 50; i++)); do
    [[ "$(xdotool getwindowname "$(active)" 2>/dev/null)" == VIGIGLUCO ]] && break
    sleep 0.1
  done
  sleep 0.5
}
arrete() {
  kill "$prog" 2>/dev/null || true
  wait "$prog" 2>/dev/null || true
  prog=""
}
# The window that has the focus, once it is one that exists.
active() {
  local i id
  for ((i = 0; i < 50; i++)); do
    id="$(xdotool getactivewindow 2>/dev/null)" && xdotool getwindowname "$id" >/dev/null 2>&1 &&
      { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Clicks at (x, y) of the active window, then waits for a window titled $3, if given.
clique() {
  xdotool mousemove --window "$(active)" "$1" "$2" click 1
  if [[ -n "${3:-}" ]]; then
    attend "$3" || { capture "$captures/sans-$3.png"; echoue "no window \"$3\" after a click at $1, $2"; }
  fi
  sleep 0.8
}
# Whether a window titled exactly $1 is mapped.
fenetre() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# Waits for it, $2 tenths of a second at most (10 s by default); a window that goes
# while the search runs is no error.
attend() {
  local i
  for ((i = 0; i < ${2:-100}; i++)); do
    fenetre "$1" && return 0
    sleep 0.1
  done
  return 1
}
# The PDF's text.
texte() { pdftotext "$1" - 2>/dev/null; }
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }
acces() { stat -c %a "$1"; }

# "CENTRE", "SAISIE", "Création nouvelle fiche", "SUITE", then "Imprim." on page 2.
imprime_fiche() {
  clique 576 420 VIGI2
  clique 156 228 VFiche
  clique 256 292 VFIB1
  clique 612 428 VFIB2
  clique 614 132
}
# "CENTRE", "EVALUATION", "EVALUATION GLOBALE", then "Impression Synthèse".
ecran_synthese() {
  clique 576 420 VIGI2
  clique 188 172 VIGI3
  clique 132 288 VEVAL
}
imprime_synthese() { clique 304 432; }

# --- Without a printer -------------------------------------------------------------
export CUPS_SERVER="$travail/aucun.sock"  # no print system answers there
donnees="$travail/donnees"
mkdir -p "$donnees"
"$DONNEES" "$donnees" 15
printf 'fiche 15, imprimée avant' >"$donnees/FIB42-15.pdf"
ln -s /dev/full "$donnees/FIB42-16.pdf"
printf 'ne pas toucher' >"$travail/ailleurs.txt"
ln -s "$travail/ailleurs.txt" "$donnees/SYNTHESE42.pdf"
lance "$donnees"
imprime_fiche
attend Information || { capture "$captures/fiche-sans-boite.png"; echoue "no Information box after printing a new record"; }
capture "$captures/fiche-enregistree.png"
fenetre Erreur && echoue "an Erreur box beside the Information box"
touches Return
sleep 0.5
fenetre Information && echoue "the Information box stays open after OK"
[[ -f "$donnees/FIB42-16.pdf" && ! -L "$donnees/FIB42-16.pdf" ]] || echoue "FIB42-16.pdf is still a link"
[[ "$(acces "$donnees/FIB42-16.pdf")" == 600 ]] || echoue "FIB42-16.pdf is $(acces "$donnees/FIB42-16.pdf"), not 600"
texte "$donnees/FIB42-16.pdf" | grep -q "Fiche : 16" || echoue "FIB42-16.pdf does not hold \"Fiche : 16\""
[[ "$(cat "$donnees/FIB42-15.pdf")" == "fiche 15, imprimée avant" ]] || echoue "FIB42-15.pdf was overwritten"
cp "$donnees/FIB42-16.pdf" "$captures/FIB42-16.pdf"
arrete

lance "$donnees"
ecran_synthese
imprime_synthese
attend Information || { capture "$captures/synthese-sans-boite.png"; echoue "no Information box after printing the synthesis"; }
touches Return
sleep 0.5
[[ -f "$donnees/SYNTHESE42.pdf" && ! -L "$donnees/SYNTHESE42.pdf" ]] || echoue "SYNTHESE42.pdf is still a link"
[[ "$(acces "$donnees/SYNTHESE42.pdf")" == 600 ]] || echoue "SYNTHESE42.pdf is not 600"
[[ "$(pages "$donnees/SYNTHESE42.pdf")" == 3 ]] || echoue "SYNTHESE42.pdf has $(pages "$donnees/SYNTHESE42.pdf") pages, not 3"
[[ "$(cat "$travail/ailleurs.txt")" == "ne pas toucher" ]] || echoue "the link's target was written"
cp "$donnees/SYNTHESE42.pdf" "$captures/SYNTHESE42.pdf"
arrete
ls "$donnees" | grep -q nouveau && echoue "a file beside was left: $(ls "$donnees")"

# --- A full file system ---------------------------------------------------------------
plein="$travail/plein"
mkdir -p "$plein"
if [[ "$(id -u)" == 0 ]] && mount -t tmpfs -o size=128k,mode=0700 tmpfs "$plein" 2>/dev/null; then
  monte="$plein"
  "$DONNEES" "$plein" 15
  cp "$plein/FIB.DAT" "$plein/ESSAIFIB.DAT"  # "CENTRE" creates none then
  lance "$plein"  # the lock is written first
  dd if=/dev/zero of="$plein/rempli" bs=4k 2>/dev/null || true
  imprime_fiche
  attend Erreur || { capture "$captures/plein-sans-boite.png"; echoue "no Erreur box on a full disk"; }
  capture "$captures/plein.png"
  fenetre Information && echoue "an Information box on a full disk"
  touches Return
  sleep 0.5
  arrete
  ls "$plein" | grep -q '\.pdf' && echoue "a PDF was left on the full disk: $(ls "$plein")"
  umount "$plein"
  monte=""
else
  echo "not root or no tmpfs: the full file system is not tried here" >&2
fi

# --- Through a private CUPS server -----------------------------------------------------
cups_demarre
lance "$donnees"
ecran_synthese
imprime_synthese
cups_attend 3 || echoue "the queue kept $(ls "$CUPS_SORTIE") in place of three sheets"
sleep 1
fenetre Erreur && echoue "an Erreur box for jobs the queue took"
fenetre Information && echoue "an Information box for jobs the queue took"
[[ "$(ls "$CUPS_SORTIE"/*.pdf | wc -l)" == 3 ]] || echoue "not three jobs: $(ls "$CUPS_SORTIE")"
titres="$(for t in "$CUPS_SORTIE"/*.titre; do cat "$t"; echo; done | sort)"
attendus="$(printf 'VIGIGLUCO Synthèse centre 42 (%s/3)\n' 1 2 3)"
[[ "$titres" == "$attendus" ]] || echoue "job titles: $titres"
for f in "$CUPS_SORTIE"/*.pdf; do
  [[ "$(pages "$f")" == 1 ]] || echoue "$f holds $(pages "$f") pages"
done
cp "$CUPS_SORTIE/1.pdf" "$captures/cups-feuille1.pdf"
rm -f "$donnees/SYNTHESE42.pdf"
cupsreject Fichiers
imprime_synthese
attend Erreur || { capture "$captures/refus-sans-boite.png"; echoue "no Erreur box for a queue that rejects jobs"; }
capture "$captures/refus.png"
[[ "$(ls "$CUPS_SORTIE"/*.pdf | wc -l)" == 3 ]] || echoue "a job reached a queue that rejects jobs"
touches Return  # "Enregistrer en PDF"
attend Information || echoue "no Information box after Enregistrer en PDF"
capture "$captures/refus-pdf.png"
touches Return
[[ "$(pages "$donnees/SYNTHESE42.pdf")" == 3 ]] || echoue "Enregistrer en PDF wrote no three-page PDF"
# A paused queue takes the jobs, which wait in it.
cupsaccept Fichiers
cupsdisable Fichiers
imprime_synthese
attend Information || { capture "$captures/pause-sans-boite.png"; echoue "no Information box for a paused queue"; }
capture "$captures/pause.png"
fenetre Erreur && echoue "an Erreur box for a paused queue"
[[ "$(lpstat -o Fichiers | wc -l)" == 3 ]] || echoue "the paused queue holds $(lpstat -o Fichiers | wc -l) jobs, not 3"
touches Return
cupsenable Fichiers
cups_attend 6 || echoue "the jobs of the paused queue were not printed once it went on"
arrete
