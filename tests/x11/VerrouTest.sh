#!/usr/bin/env bash
# One program per data folder, whatever the folder: a lock file left behind (empty,
# garbage, a folder, a program killed with -9) never blocks a start; on a read-only
# folder a second program is refused and no record is lost; a folder where nothing is
# writable is told once and then read; a data folder the program creates is private.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 640x480 "$0" "$@"
fi
source "$ici/lib.sh"
racine="$(mktemp -d)"
chmod 755 "$racine"
progs=()
trap 'for p in "${progs[@]}"; do kill -9 "$p" 2>/dev/null || true; done; chmod -R u+w "$racine"; rm -rf "$racine"' EXIT

# A data folder with 50 records of centre 42.
dossier() {
  local d="$racine/$1"
  mkdir -p "$d"
  fichier_fib "$d/FIB.DAT" 42 50
  fichier_fib "$d/ESSAIFIB.DAT" 0 0
  echo "$d"
}
# The folder handed to the user the programs run as.
cede() { if ((${#UTILISATEUR[@]})); then chown -R 65534:65534 "$1"; fi; }
lance() {
  "${UTILISATEUR[@]}" "$VIGIGLUCO" --donnees "$1" --lecteur-a "$racine" &
  dernier=$!
  progs+=("$dernier")
}
# The start screen of the program started last is mapped.
demarre() {
  attend_fenetre_de "$dernier" '^VIGIGLUCO$' >/dev/null || echoue "$1: the program did not start"
}
arrete() {
  kill "$1"
  attend_fin "$1"
}

# Left behind: an empty file, garbage, a folder.
for cas in vide dechets dossier; do
  d="$(dossier "$cas")"
  case "$cas" in
    vide) : >"$d/VIGIGLUCO.LCK" ;;
    dechets) printf '\377\000garbage\n\200' >"$d/VIGIGLUCO.LCK" ;;
    dossier) mkdir "$d/VIGIGLUCO.LCK" ;;
  esac
  cede "$d"
  lance "$d"
  demarre "a lock file left as $cas"
  arrete "$dernier"
done

# Killed with -9, then started again; then killed again and the folder made read-only.
d="$(dossier tue)"
cede "$d"
lance "$d"
demarre "first start"
kill -9 "$dernier"
attend_fin "$dernier"
lance "$d"
demarre "a start after a kill -9"
kill -9 "$dernier"
attend_fin "$dernier"
chmod 555 "$d"
lance "$d"
demarre "a start after a kill -9 in a folder made read-only since"
arrete "$dernier"

# Two programs on a read-only folder whose files are writable.
d="$(dossier lecture)"
cp "$d/FIB.DAT" "$racine/avant.DAT"
cede "$d"
chmod 555 "$d"
lance "$d"
premier=$dernier
demarre "the first program on a read-only folder"
lance "$d"
second=$dernier
attend_fenetre_de "$second" '^Erreur$' >/dev/null || echoue "the second program on a read-only folder was not refused"
[[ -n "${VIGI_CAPTURES:-}" ]] && capture "$VIGI_CAPTURES/refus.png"
touches Return
attend_fin "$second" || echoue "the second program goes on after its box"
[[ "$statut" == 1 ]] || echoue "the refused program ends with status $statut"
kill -0 "$premier" 2>/dev/null || echoue "the first program ended"
arrete "$premier"
cmp -s "$d/FIB.DAT" "$racine/avant.DAT" || echoue "FIB.DAT changed"

# Nothing writable: said once, then the start screen.
d="$(dossier rien)"
cede "$d"
chmod 444 "$d/FIB.DAT" "$d/ESSAIFIB.DAT"
chmod 555 "$d"
lance "$d"
attend_fenetre_de "$dernier" '^Erreur$' >/dev/null || echoue "a folder with nothing writable is not told"
[[ -n "${VIGI_CAPTURES:-}" ]] && capture "$VIGI_CAPTURES/lecture-seule.png"
touches Return
demarre "a folder with nothing writable"
arrete "$dernier"

# The data folder the program creates is private whatever the umask, its lock file too.
mkdir "$racine/neuf"
cede "$racine/neuf"
(
  umask 000
  lance "$racine/neuf/donnees/centre"
  demarre "a new data folder"
  [[ "$(stat -c %a "$racine/neuf/donnees" "$racine/neuf/donnees/centre" \
    "$racine/neuf/donnees/centre/VIGIGLUCO.LCK")" == $'700\n700\n600' ]] ||
    echoue "modes of the new folder: $(stat -c '%a %n' "$racine"/neuf/donnees{,/centre,/centre/VIGIGLUCO.LCK})"
  arrete "$dernier"
)
exit 0
