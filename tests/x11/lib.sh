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
