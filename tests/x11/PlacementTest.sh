#!/usr/bin/env bash
# Under a window manager, at 640 x 480, 1366 x 768 and 1920 x 1080, every screen on the
# road to page 2 shows its whole client area on the display and its title bar where the
# display leaves room for it; a help box and page 2 keep their places in the scaled design.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  for taille in 640x480 1366x768 1920x1080; do
    "$ici/session" "$taille" "$0" "$@" || exit 1
  done
  exit 0
fi
source "$ici/lib.sh"
read -r L H < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
# The design's factor and corner on this display, as the program computes them.
read -r F OX OY < <(python3 -c "
L, H = $L, $H
f = min(L / 640, H / 480)
m = lambda v: round(v * f)
print(f, (L - m(640)) // 2, (H - m(480)) // 2)")
echelle() { python3 -c "print(round($1 * $F))"; }

donnees="$(mktemp -d)"
trap 'kill "${prog:-}" 2>/dev/null || true; rm -rf "$donnees"' EXIT
cp "$ici/../fixtures/Route.dat" "$donnees/FIB.DAT"
"$VIGIGLUCO" --donnees "$donnees" &
prog=$!

# The client area of window $1 (x y w h) and its frame's top.
client() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
  /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'; }
haut_cadre() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= *[0-9]+, *[0-9]+, *([0-9]+),.*/\1/'; }

# Checks the window titled $1 once mapped and settled; prints its id.
verifie() {
  local id x y w h t n
  # A window shown inside a modal one is made again as its child: the one mapped last.
  for ((n = 0; n < 5; n++)); do
    id="$(attend_fenetre "^$1\$")"
    sleep 0.7
    if t="$(haut_cadre "$id" 2>/dev/null)" && [[ "$t" =~ ^[0-9]+$ ]]; then
      read -r x y w h < <(client "$id") && break
    fi
  done
  echo "${L}x$H $1: client $x,$y ${w}x$h, title bar $t" >&2
  ((x >= 0 && y >= 0 && x + w <= L && y + h <= H)) || echoue "$1 is not whole on ${L}x$H: $x,$y ${w}x$h"
  if ((h + t <= H)); then
    ((y - t >= 0)) || echoue "$1 hides its title bar on ${L}x$H (client at y $y, bar $t)"
  fi
  echo "$id"
}

# A click at the designed place (x, y) of the scaled window $1 (of a window that keeps
# its size with a 4th argument).
clic() {
  local x y w h dx dy
  read -r x y w h < <(client "$1")
  if [[ -n "${4:-}" ]]; then dx="$2" dy="$3"; else dx="$(echelle "$2")" dy="$(echelle "$3")"; fi
  xdotool mousemove "$((x + dx))" "$((y + dy))" click 1
}

m1="$(verifie VIGIGLUCO)"
clic "$m1" 576 420 # CENTRE
m2="$(verifie VIGI2)"
clic "$m2" 156 228 # SAISIE
m3="$(verifie VFiche)"
clic "$m3" 256 292 # Création nouvelle fiche
p1="$(verifie VFIB1)"
# A help box keeps its designed place in the scaled design, where it stands whole.
clic "$p1" 556 38 # the first "?"
aide="$(verifie "Données de base")"
read -r x y _ < <(client "$aide")
((x == OX + 90 && y == OY + 98)) || echoue "the help box stands at $x,$y, not at its place $((OX + 90)),$((OY + 98))"
clic "$aide" 385 172 telle # Retour
sleep 0.5
clic "$p1" 612 428 # SUITE
p2="$(verifie VFIB2)"
read -r x _ < <(client "$p2")
attendu=$((OX + $(echelle -1)))
((attendu < 0)) && attendu=0
((x == attendu)) || echoue "page 2 stands at x $x, not at its place $attendu"
