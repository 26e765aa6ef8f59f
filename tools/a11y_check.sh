#!/usr/bin/env bash
# Starts the desktop program under Xvfb with accessibility on and lists what assistive technology sees;
# fails when an input or list is unnamed or a list is not named by its purpose.
set -euo pipefail
cd "$(dirname "$0")/.."
need=(python3-pyatspi at-spi2-core dbus-x11 xvfb xauth)
missing=()
for p in "${need[@]}"; do dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p"); done
if ((${#missing[@]})); then apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; fi
export XDG_RUNTIME_DIR=$(mktemp -d)
xvfb-run -a -s "-screen 0 1280x800x24" dbus-launch --exit-with-session bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/bin/zel-assistant & app=$!
  sleep 3
  status=0
  /usr/bin/python3 tools/a11y_check.py || status=$?
  kill $app
  exit $status'
