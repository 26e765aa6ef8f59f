#!/usr/bin/env bash
# For help2man: zel's own --help followed by each command's, so the manual page says what the program says.
# ZEL names the zel binary.
set -euo pipefail
zel=${ZEL:?ZEL must name the zel binary}
case ${1:-} in
  --version) exec "$zel" --version ;;
  --help)
    "$zel" --help
    for cmd in $("$zel" --help | awk '/^Subcommands:/ {on=1; next} on && NF {print $1}'); do
      echo
      echo "zel $cmd:"
      "$zel" "$cmd" --help | sed '1{/^Usage/!d}'
    done ;;
  *) exec "$zel" "$@" ;;
esac
