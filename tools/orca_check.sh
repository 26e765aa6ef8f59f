#!/usr/bin/env bash
# End to end with a real screen reader: Debian's Orca speaks (into a file, through speech-dispatcher) while
# tools/orca_drive.py drives the program with keys only and checks what is said. Everything runs in a private
# HOME under a temporary folder, on a display of its own and a D-Bus session of its own.
# Prints "orca_check: SKIPPED: <why>" and exits 0 where Orca cannot start; exits 1 when an utterance is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bin/zel-assistant}
need=(orca speech-dispatcher espeak-ng xdotool metacity xvfb at-spi2-core python3-pyatspi dbus)
missing=()
for p in "${need[@]}"; do dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p"); done
if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "orca_check: SKIPPED: missing packages (${missing[*]}) and not root to install them"; exit 0
  fi
fi
R=$(mktemp -d)
if [ -n "${KEEP:-}" ]; then echo "orca_check: files in $R"; else trap 'rm -rf "$R"' EXIT; fi
mkdir -p "$R/.config/speech-dispatcher/modules" "$R/run" "$R/speechd-log" "$R/orca-prefs"
chmod 700 "$R/run"
echo 'pcm.!default { type null }' > "$R/.asoundrc"
{
  grep -v '^\s*#' /etc/speech-dispatcher/speechd.conf | grep -v '^\s*$' | grep -v '^\(LogDir\|AudioOutputMethod\|DefaultModule\)'
  echo 'AddModule "capture" "sd_generic" "capture.conf"'
  echo 'DefaultModule capture'
  echo 'AudioOutputMethod "alsa"'
  echo 'AudioALSADevice "default"'
  echo "LogDir \"$R/speechd-log\""
} > "$R/.config/speech-dispatcher/speechd.conf"
cat > "$R/.config/speech-dispatcher/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $R/spoken.txt"
AddVoice "en" "MALE1" "en"
CONF
cat > "$R/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -u
R=$1 program=$2
export HOME=$R XDG_CONFIG_HOME=$R/.config XDG_DATA_HOME=$R/.local/share XDG_RUNTIME_DIR=$R/run \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANG=C.UTF-8 GSETTINGS_BACKEND=memory
pids=()
stop() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; sleep 0.5; for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  # at-spi2-registryd was started by D-Bus activation: found by this session's runtime folder, never by name.
  for p in $(pgrep -f at-spi2-registryd || true); do
    grep -qz "XDG_RUNTIME_DIR=$R/run" /proc/$p/environ 2>/dev/null && kill "$p"; done; }
trap stop EXIT
for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR HOME >/dev/null 2>&1 || true
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done
NO_AT_BRIDGE=1 metacity --no-composite >/dev/null 2>&1 & pids+=($!)
speech-dispatcher -s -t 0 -C "$R/.config/speech-dispatcher" >/dev/null 2>&1 & pids+=($!)
sleep 1
/usr/bin/python3 "$TOOLS/orca_wrapper.py" -d braille -u "$R/orca-prefs" --debug-file="$R/orca-debug.out" >"$R/orca.log" 2>&1 & pids+=($!)
for _ in $(seq 100); do grep -q "Screen reader on" "$R/orca-debug.out" 2>/dev/null && break; sleep 0.1; done
if ! grep -q "SPEECH OUTPUT" "$R/orca-debug.out" 2>/dev/null; then
  echo "orca_check: SKIPPED: Orca did not start speaking ($(tail -1 "$R/orca.log" 2>/dev/null))"; exit 0
fi
"$program" >"$R/program.log" 2>&1 & pids+=($!)
/usr/bin/python3 "$TOOLS/orca_drive.py" "$R/orca-debug.out" "${EXPLORE:-}"
SESSION

chmod +x "$R/session.sh"
TOOLS=$PWD/tools dbus-run-session -- env TOOLS="$PWD/tools" "$R/session.sh" "$R" "$(realpath "$program")"
