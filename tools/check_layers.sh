#!/usr/bin/env bash
# Fails when a file includes from a layer it must not reach: the engine is standard C++ only; cli, desktop and
# the Python package and the C library build on the engine and never on each other; inside desktop, the shell sits on top of the pages and
# the banner, which share only the kit. Inside the engine each folder has a level and includes only its own files and
# those of lower levels, so that no two folders include each other.
# Usage: tools/check_layers.sh [src folder]
set -uo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src" || exit 2

# folder: the quoted-include prefixes its files may use
declare -A allowed=(
  [engine]="engine/"
  [cli]="engine/ cli/"
  [python]="engine/ python/"
  [capi]="engine/ capi/"
  [desktop/kit]="engine/ desktop/kit/"
  [desktop/pages]="engine/ desktop/kit/ desktop/pages/"
  [desktop/online]="engine/ desktop/kit/ desktop/online/"
  [desktop/shell]="engine/ desktop/"
)

# The engine's folders, lowest first; folders of one level are peers and include none of each other. The standard's
# equations (if97) and the unit catalogue rest on nothing but the numbers; the pages' models on both.
engine_levels=(
  "numeric"
  "pages files web"
  "units if97 calculator"
  "steam pressuredrop"
  "line"
)
declare -A level=()
for i in "${!engine_levels[@]}"; do
  for f in ${engine_levels[$i]}; do level[$f]=$i; done
done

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
      if ((ok)) && [[ $folder == engine && $path == engine/*/* ]]; then
        mine=${file#engine/}; mine=${mine%%/*}
        theirs=${path#engine/}; theirs=${theirs%%/*}
        if [[ -z ${level[$mine]+x} ]]; then
          echo "$file: engine/$mine/ has no level in engine_levels"; bad=1
        elif [[ -z ${level[$theirs]+x} ]]; then
          echo "$file:$n: includes \"$path\", from engine/$theirs/, which has no level in engine_levels"; bad=1
        elif [[ $mine != "$theirs" ]] && ((level[$theirs] >= level[$mine])); then
          echo "$file:$n: includes \"$path\": engine/$mine/ may include only the engine's folders below its level"; bad=1
        fi
      fi
    elif [[ $folder == engine ]]; then
      # Standard headers only: <vector>, <cmath> - no Qt, no third-party, no platform headers.
      hdr=${inc#<}; hdr=${hdr%%>*}
      [[ $hdr =~ ^[a-z_]+$ ]] || { echo "$file:$n: includes <$hdr>; the engine uses the standard library only"; bad=1; }
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' -o -name '*.hpp' | sed 's#^\./##' | sort)

((bad)) && exit 1
echo "layer includes: ok"
