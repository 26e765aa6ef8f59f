#!/usr/bin/env bash
# pip install . as a user does it, from a clean copy of this checkout (the files git tracks, nothing built), into a
# fresh virtual environment that sees Debian's packages, without the network; then the package's pytest suite
# (tests/python, and the docstrings' examples) against the installed package; then a wheel by python3 -m build,
# named and tagged for this Python. Usage: tools/pip_check.sh ZEL   (the zel that the faces' tests hold Python to)
set -euo pipefail
zel=$(realpath "${1:?usage: tools/pip_check.sh ZEL}")
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "pip_check: $*" >&2; exit 1; }
export PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1
mkdir "$work/src"
git -C "$source" ls-files -z | (cd "$source" && xargs -0 cp --parents -t "$work/src")
/usr/bin/python3 -m venv --system-site-packages "$work/venv"
python=$work/venv/bin/python
"$python" -m pip install --no-build-isolation -q "$work/src" >"$work/pip.log" 2>&1 || { cat "$work/pip.log"; fail "pip install"; }
installed=$(cd "$work" && "$python" -c 'import os, zel; print(os.path.dirname(zel.__file__))')
[[ $installed == "$work/venv/lib/"*"/site-packages/zel" ]] || fail "zel imported from $installed, not the environment"
(cd "$work" && ZEL=$zel "$python" -m pytest -q -p no:cacheprovider --doctest-modules "$installed" "$work/src/tests/python") \
  >"$work/pytest.log" 2>&1 || { cat "$work/pytest.log"; fail "pytest against the installed package"; }
(cd "$work/src" && /usr/bin/python3 -m build --wheel --no-isolation --outdir "$work/dist") >"$work/build.log" 2>&1 \
  || { cat "$work/build.log"; fail "python3 -m build --wheel"; }
wheel=$(basename "$work"/dist/*.whl)
/usr/bin/python3 - "$wheel" <<'PY' || fail "$wheel is not this Python's"
import sys
from packaging.tags import sys_tags
from packaging.utils import parse_wheel_filename
name, version, _, tags = parse_wheel_filename(sys.argv[1])
# A compiled module for this interpreter's version and ABI alone (cp311-cp311), on a platform it takes.
python = f"cp{sys.version_info.major}{sys.version_info.minor}"
assert name == "zel" and tags & set(sys_tags()), (name, tags)
assert all(t.interpreter == t.abi == python for t in tags), tags
PY
echo "pip_check: pip install . and pytest ($(tail -1 "$work/pytest.log")), wheel $wheel"
