#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
#
#   scripts/run.sh [ARGUMENTS]                     in the desktop session
#   scripts/run.sh --virtual-display [ARGUMENTS]   on a virtual X display
#
# The second form is for a machine without a desktop session: it installs
# Xvfb with everything else and starts the program on a display of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

virtual_display=no
if [ "${1:-}" = --virtual-display ]; then
  virtual_display=yes
  shift
fi

# The program's windows need a desktop session: without one Qt aborts at
# start-up. A platform chosen in QT_QPA_PLATFORM other than X11 or Wayland
# (offscreen, vnc, ...) needs none.
case "${QT_QPA_PLATFORM:-}" in
  "" | *xcb* | *wayland*) needs_display=yes ;;
  *) needs_display=no ;;
esac
if [ "$virtual_display" = no ] && [ "$needs_display" = yes ] &&
   [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "scripts/run.sh: no desktop session (DISPLAY and WAYLAND_DISPLAY are unset); start it in one, or on a virtual display with: scripts/run.sh --virtual-display (it installs Xvfb first)" >&2
  exit 1
fi

scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVDW_BUILD_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)" --target vdwmixtures

if [ "$virtual_display" = yes ]; then
  # The virtual display is an X server, of the size and colour depth of the
  # screen the window tests assume.
  exec xvfb-run -a -s "-screen 0 1920x1200x24" \
    env QT_QPA_PLATFORM=xcb build/release/app/vdwmixtures "$@"
fi
exec build/release/app/vdwmixtures "$@"
