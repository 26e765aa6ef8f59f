#!/usr/bin/env bash
# Fails when a file includes from a layer it must not reach: the engine is standard C++ only; cli, desktop and
# the Python package build on the engine and never on each other; inside desktop, the shell sits on top of the pages and
# the banner, which share only the kit.
# Usage: tools/check_layers.sh [src folder]
set -uo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src" || exit 2

# folder: the quoted-include prefixes its files may use
declare -A allowed=(
  [engine]="engine/"
  [cli]="engine/ cli/"
  [python]="engine/ python/"
  [desktop/kit]="engine/ desktop/kit/"
  [desktop/pages]="engine/ desktop/kit/ desktop/pages/"
  [desktop/online]="engine/ desktop/kit/ desktop/online/"
  [desktop/shell]="engine/ desktop/"
)

bad=0
while IFS= read -r file; do
  folder=
  for f in "${!allowed[@]}"; do
    [[ $file == "$f"/* && ${#f} -gt ${#folder} ]] && folder=$f
  done
  if [[ -z $folder ]]; then
    echo "$file: not in any layer's folder"; bad=1; continue
  fi
  while IFS= read -r line; do
    n=${line%%:*}
    inc=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*//' <<<"$line")
    if [[ $inc == \"* ]]; then
      path=${inc#\"}; path=${path%%\"*}
      ok=0
      for p in ${allowed[$folder]}; do [[ $path == "$p"* ]] && ok=1; done
      ((ok)) || { echo "$file:$n: includes \"$path\", outside what $folder/ may use"; bad=1; }
    elif [[ $folder == engine ]]; then
      # Standard headers only: <vector>, <cmath> - no Qt, no third-party, no platform headers.
      hdr=${inc#<}; hdr=${hdr%%>*}
      [[ $hdr =~ ^[a-z_]+$ ]] || { echo "$file:$n: includes <$hdr>; the engine uses the standard library only"; bad=1; }
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' -o -name '*.hpp' | sed 's#^\./##' | sort)

((bad)) && exit 1
echo "layer includes: ok"
