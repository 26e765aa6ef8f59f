"""zel the command, for the package's tests to hold its answers against: its JSON, its errors, its exit status."""
import json
import os
import re
import subprocess
import sys

ZEL = os.environ.get("ZEL", "zel")


def zel_json(*args):
    out = subprocess.run([ZEL, *args, "--json"], capture_output=True, text=True)
    assert out.returncode == 0, out.stderr
    return json.loads(out.stdout)


def zel_error(*args):
    out = subprocess.run([ZEL, *args], capture_output=True, text=True)
    assert out.returncode == 2
    return out.stderr.strip().removeprefix("zel: ")


def zel_status(*args):
    return subprocess.run([ZEL, *args], capture_output=True, text=True)


def run_python(code, timeout=60):
    return subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=timeout,
                          env=dict(os.environ))


def in_python_words(message):
    """zel's message with each option written as the Python argument that gives it: --flow-unit as flow_unit."""
    return re.sub(r"--([A-Za-z][A-Za-z-]*)", lambda m: m[1].replace("-", "_"), message)
