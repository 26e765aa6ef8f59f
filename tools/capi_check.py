#!/usr/bin/python3
"""Holds the C library's answers against zel's: runs the C test program (tests/capi/capi_check.c), which prints each
call's answer beside the zel command for the same inputs, and runs each command with --json.

Usage: capi_check.py [--run WRAPPER] PROGRAM ZEL
  PROGRAM  the C test program, linked with the library under test (build tree, installed tree, package, zel.dll)
  ZEL      the zel command to hold it against
  --run    a command that runs PROGRAM (a Wine wrapper for zel.dll)
Each answer must equal zel's bit for bit, each refusal be zel's exit status 2 with a reason."""
import argparse
import json
import math
import re
import subprocess
import sys


def zel_answer(zel, args):
    run = subprocess.run([zel, *args] + ([] if args == ["--version"] else ["--json"]), capture_output=True,
                         text=True)
    return run.returncode, run.stdout, run.stderr


def same(c, z):
    if c is None or z is None:
        return c is None and z is None
    return float(c) == float(z) or (math.isnan(float(c)) and math.isnan(float(z)))


def expected(call, out):
    """zel's answer in the shape the C program prints it."""
    if call == "zel_version":
        return out.split()[-1]
    j = json.loads(out)
    if call == "zel_steam":
        number = re.search(r"= (-?[0-9.]+)", j["sentence"])
        values = [row[side] for row in j["rows"] for side in ("liquid_value", "vapor_value")]
        return {"saturation": float(number.group(1)) if number else None, "values": values}
    return j


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--run", default=None)
    parser.add_argument("program")
    parser.add_argument("zel")
    a = parser.parse_args()
    program = subprocess.run(([a.run] if a.run else []) + [a.program], capture_output=True, text=True)
    sys.stderr.write(program.stderr)
    faults = 0 if program.returncode == 0 else 1
    calls = {}
    for line in program.stdout.splitlines():
        case = json.loads(line)
        calls[case["call"]] = calls.get(case["call"], 0) + 1
        status, out, err = zel_answer(a.zel, case["zel"])
        where = f"{case['call']} as zel {' '.join(case['zel'])}"
        if case["status"] != status:
            print(f"capi_check: {where}: status {case['status']} ({case['message']}), zel's {status} ({err.strip()})")
            faults += 1
            continue
        if status == 1:
            # A trapped error: the library names one that zel warned of, by its number and where.
            warned = {f"error {n} in {' '.join(place.split())}" for place, n in
                      re.findall(r"warning: *(.*?) *\(error (\d+)\)", err)}
            if not any(w in " ".join(case["message"].split()) for w in warned):
                print(f"capi_check: {where}: trapped with '{case['message']}', zel warned {sorted(warned)}")
                faults += 1
            continue
        if status != 0:
            # zel's reason, each option written as the parameter that gives it (--flow-unit as flow_unit), without
            # its pointers to its own commands; the library may name the parameter in front.
            said = re.sub(r" \(see 'zel [^']*'\)$", "", err.strip().removeprefix("zel: "))
            said = re.sub(r"--([A-Za-z][A-Za-z-]*)", lambda m: m[1].replace("-", "_"), said)
            # Where a face words a list its own way (zel's "steam calculation" is the parameter mode), the name
            # refused and the suggestion agree.
            quoted = re.compile(r"'[^']*'(; did you mean '[^']*'\?)?")
            if not case["message"] or not (case["message"].endswith(said.split(": ", 1)[-1]) or (
                    "accepted: " in said and quoted.search(case["message"])[0] == quoted.search(said)[0])):
                print(f"capi_check: {where}: refused with '{case['message']}', zel with '{said}'")
                faults += 1
            continue
        want = expected(case["call"], out)
        got = case["answer"]
        if case["call"] == "zel_version":
            ok = got == want
        elif case["call"] == "zel_steam":
            ok = same(got["saturation"], want["saturation"]) and all(
                same(g, w) for g, w in zip(got["values"], want["values"]))
        else:
            ok = all(same(v, want.get(k)) for k, v in got.items())
        if not ok:
            print(f"capi_check: {where}: {json.dumps(got)} against zel's {json.dumps(want)}")
            faults += 1
    print(f"capi_check: {sum(calls.values())} calls ({', '.join(f'{k} {v}' for k, v in calls.items())}) against "
          f"zel: {'all equal' if faults == 0 else f'{faults} faults'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
