#!/usr/bin/env bash
# scripts/run.sh where the program's windows could not open: one line that
# says so and how to run on a virtual display, a failing exit status, and
# nothing installed or built first. Then the way it names, on a machine
# without xvfb-run: the installation first, then the build, then the
# program on a virtual X display with the arguments given.
set -u
top=$1
failures=0

# Each case: the QT_QPA_PLATFORM to set ("-" leaves it unset); no DISPLAY and
# no WAYLAND_DISPLAY in any.
for platform in - "" xcb wayland "wayland;xcb"; do
  if [ "$platform" = - ]; then
    output=$(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$top/scripts/run.sh" 2>&1)
  else
    output=$(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" "$top/scripts/run.sh" 2>&1)
  fi
  status=$?
  what="QT_QPA_PLATFORM=$platform:"
  if [ "$status" -eq 0 ]; then
    echo "$what exit status 0"
    failures=$((failures + 1))
  fi
  if [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ]; then
    echo "$what more than one line: $output"
    failures=$((failures + 1))
  fi
  case "$output" in
    *"no desktop session"*"scripts/run.sh --virtual-display"*) ;;
    *) echo "$what no word of the desktop session and the virtual display: $output"; failures=$((failures + 1)) ;;
  esac
done

# --virtual-display in a copy of the script whose installer, build and X
# server are stand-ins that write what they are asked into a log: the
# installer puts xvfb-run on the PATH, which holds only the commands the
# script needs besides it. The program reports its arguments, platform and
# display.
sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/top/scripts" "$sandbox/bin" "$sandbox/installed"
cp "$top/scripts/run.sh" "$sandbox/top/scripts/run.sh"
log=$sandbox/log
for tool in bash env dirname nproc cat chmod mkdir; do
  ln -s "$(command -v "$tool")" "$sandbox/bin/$tool"
done
cat > "$sandbox/top/scripts/setup.sh" <<EOF
#!/usr/bin/env bash
echo "setup" >> "$log"
cat > "$sandbox/installed/xvfb-run" <<'STUB'
#!/usr/bin/env bash
echo "xvfb-run \$*" >> "$log"
while [ "\${1#-}" != "\$1" ]; do
  case "\$1" in -s | -n | -f | -e | -p) shift 2 ;; *) shift ;; esac
done
DISPLAY=:99 exec "\$@"
STUB
chmod +x "$sandbox/installed/xvfb-run"
EOF
cat > "$sandbox/bin/cmake" <<EOF
#!/usr/bin/env bash
echo "cmake \$*" >> "$log"
if [ "\$1" = --build ]; then
  mkdir -p build/release/app
  cat > build/release/app/vdwmixtures <<'STUB'
#!/usr/bin/env bash
echo "program \$(printf '[%s]' "\$@") on \$QT_QPA_PLATFORM at \$DISPLAY" >> "$log"
STUB
  chmod +x build/release/app/vdwmixtures
fi
EOF
chmod +x "$sandbox/top/scripts/setup.sh" "$sandbox/bin/cmake"

expected="setup
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVDW_BUILD_BENCHMARKS=OFF
cmake --build build/release -j $(nproc) --target vdwmixtures
xvfb-run -a -s -screen 0 1920x1200x24 env QT_QPA_PLATFORM=xcb build/release/app/vdwmixtures one two words
program [one][two words] on xcb at :99"
for platform in - wayland offscreen; do
  rm -f "$log" "$sandbox/installed/xvfb-run"
  what="--virtual-display, QT_QPA_PLATFORM=$platform:"
  if env PATH="$sandbox/bin:$sandbox/installed" "$sandbox/bin/bash" -c 'command -v xvfb-run' > /dev/null; then
    echo "$what xvfb-run is on the PATH before the installation"
    failures=$((failures + 1))
  fi
  unset_platform=()
  set_platform=()
  if [ "$platform" = - ]; then unset_platform=(-u QT_QPA_PLATFORM); else set_platform=(QT_QPA_PLATFORM="$platform"); fi
  output=$(cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY "${unset_platform[@]}" "${set_platform[@]}" \
    PATH="$sandbox/bin:$sandbox/installed" "$sandbox/top/scripts/run.sh" --virtual-display one "two words" 2>&1)
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "$what exit status $status: $output"
    failures=$((failures + 1))
  fi
  steps=$(cat "$log" 2>/dev/null)
  if [ "$steps" != "$expected" ]; then
    printf '%s steps\n%s\ninstead of\n%s\n' "$what" "$steps" "$expected"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
