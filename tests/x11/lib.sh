# Helpers for the tests run under tests/x11/session (sourced).
# VIGIGLUCO and FIBTOOL name the built programs (set by CTest).

# Waits for a window whose title matches $1 to be mapped; prints its id.
attend_fenetre() {
  local id
  id="$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" | head -n 1)" || {
    echo "no window \"$1\" was mapped" >&2
    return 1
  }
  echo "$id"
}

# Waits until the window that has the focus is titled $1 (keys typed go there), for
# $2 seconds at most (10 by default).
attend_focus() {
  for ((i = 0; i < ${2:-10} * 20; i++)); do
    [[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" =~ $1 ]] && return 0
    sleep 0.05
  done
  echo "the focus never reached \"$1\"" >&2
  return 1
}

# A click at a point of the 640 x 480 design in the window titled $1 once it is mapped
# (looked for again if it was mapped anew meanwhile), scaled by ECHELLE tenths (16: the
# factor 1.6 of a 1366 x 768 display).
clique() {
  local id e="${ECHELLE:-16}"
  for ((i = 0; i < 100; i++)); do
    id="$(attend_fenetre "$1")" &&
      xdotool mousemove --window "$id" "$(($2 * e / 10))" "$(($3 * e / 10))" click 1 \
        2>/dev/null && return 0
    sleep 0.1
  done
  echoue "no click in \"$1\""
}

# Sends keys to the window that has the focus, one at a time, as a user types them.
touches() { xdotool key --delay 60 "$@"; }
# Types a text into the window that has the focus.
tape() { xdotool type --delay 60 "$1"; }

# A screenshot of the whole display as PNG in $1.
capture() { import -window root "$1"; }

# Fails the test with a message.
echoue() {
  echo "ECHEC: $*" >&2
  exit 1
}

# Writes a data file $1 of centre $2 holding $3 records (copies of the fixture's record).
fichier_fib() {
  python3 - "$1" "$2" "$3" "$(dirname "${BASH_SOURCE[0]}")/../fixtures/Route.dat" <<'PY'
import sys
dest, centre, n, modele = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
src = open(modele, 'rb').read()
entete, fiche = bytearray(src[:192]), bytearray(src[192:384])
entete[2:4] = centre.to_bytes(2, 'little')
entete[4:6] = n.to_bytes(2, 'little')
fiche[2:4] = centre.to_bytes(2, 'little')
open(dest, 'wb').write(bytes(entete) + bytes(fiche) * n)
PY
}

# The words that run a command as an ordinary user (root passes every file mode):
#   "${UTILISATEUR[@]}" COMMANDE [ARG...]
# keeps the command's process id, so that $! after & is the program itself.
UTILISATEUR=()
if [[ "$(id -u)" == 0 ]]; then
  UTILISATEUR=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
fi

# Waits for a window of process $1 whose title matches $2 to be mapped; prints its id.
attend_fenetre_de() {
  local id
  id="$(timeout "${3:-20}" xdotool search --all --sync --onlyvisible --pid "$1" --name "$2" | head -n 1)" || {
    echo "no window \"$2\" of process $1 was mapped" >&2
    return 1
  }
  echo "$id"
}

# Waits up to $2 seconds (default 10) for process $1, a child of this shell, to end;
# its exit status is left in $statut. Call it in this shell, not in $(...).
attend_fin() {
  local i
  for ((i = 0; i < ${2:-10} * 10; i++)); do
    if ! kill -0 "$1" 2>/dev/null || [[ "$(ps -o stat= -p "$1" 2>/dev/null)" == Z* ]]; then
      statut=0
      wait "$1" || statut=$?
      return 0
    fi
    sleep 0.1
  done
  echo "process $1 still runs" >&2
  return 1
}
