#!/usr/bin/env bash
# Runs atspi_surface_test.py on the game given, on an X display of its own (Xvfb) with a session
# bus of its own, through which the program and the test reach the accessibility bus. Where a
# facility is missing, it says which and exits 77, which the test runner counts as skipped.
#
#   tests/ui/atspi_test.sh path/to/korvani
set -euo pipefail
korvani=$1
here=$(dirname "$0")
# Debian's own Python, which has the GObject bindings; another python3 on PATH may lack them.
python=/usr/bin/python3

skip() {
  echo "SKIPPED: the screen reader's view of the surface needs $1"
  exit 77
}
command -v xvfb-run >/dev/null || skip "xvfb-run (Debian package xvfb)"
command -v dbus-launch >/dev/null || skip "dbus-launch (Debian package dbus-x11)"
command -v xdotool >/dev/null || skip "xdotool to type a key (Debian package xdotool)"
[ -x "$python" ] || skip "$python (Debian package python3)"
"$python" -c 'import gi' 2>/dev/null || skip "the GObject bindings (Debian package python3-gi)"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  skip "the AT-SPI bindings (Debian package gir1.2-atspi-2.0)"
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  skip "the accessibility bus (Debian package at-spi2-core)"

exec xvfb-run -a -n 760 -s "-screen 0 1280x1024x24" \
  dbus-launch --exit-with-session "$python" "$here/atspi_surface_test.py" "$korvani"
