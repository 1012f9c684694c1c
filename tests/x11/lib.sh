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

# Waits until the window that has the focus is titled $1 (keys typed go there).
attend_focus() {
  for ((i = 0; i < 200; i++)); do
    [[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" =~ $1 ]] && return 0
    sleep 0.05
  done
  echo "the focus never reached \"$1\"" >&2
  return 1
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
