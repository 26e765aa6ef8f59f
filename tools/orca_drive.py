#!/usr/bin/python3
# Drives the program with keys only (xdotool) while Orca speaks, and checks what it says after each key: a table
# of key -> phrases that must be among the new utterances (Orca's own extra words around them are allowed).
import re, subprocess, sys, time

debug_file = sys.argv[1]
explore = "--explore" in sys.argv

# (keys, phrases that must be spoken, what it shows). Keys are xdotool key names.
STEPS = [
    ("alt+s", ["Steam"], "a page switch is announced"),
    ("Tab", ["Steam calculation", "Saturated Steam: Pressures"], "a list says its purpose and its item"),
    ("Down", ["Saturated Steam: Temperatures"], "Down speaks the new item"),
    ("Up", ["Saturated Steam: Pressures"], "Up speaks the new item"),
    ("Tab", ["Temperature unit", "° F"], "the temperature list"),
    ("Tab", ["Pressure unit", "psia"], "the pressure list"),
    ("Tab", ["Output unit system", "English Units"], "the unit system list"),
    ("Tab", ["Saturation Pressure", "psia"], "a number box says its purpose and unit"),
    ("1 4 period 6 9 6", [], "typing a pressure"),
    ("Return", ["Saturation Temperature", "212.00", "Liquid enthalpy 180.07"],
     "Enter calculates; the results are spoken"),
    ("shift+Tab Tab", ["Saturation Pressure", "14.696"], "a box is read with its whole value"),
    ("Tab Tab", ["Saturation Temperature", "212.00"], "a result is reached by Tab and read"),
    ("alt+p", ["Pressure Drop"], "the next page is announced"),
    ("Tab Tab", ["Pipe inside diameter", "inches"], "a number box says its purpose and unit"),
    ("a", ["Enter a valid positive value"], "the message box is read"),
    ("Return", ["Pipe inside diameter"], "closing it returns the focus to its box"),
    ("alt+c", ["Calculator"], "the calculator page is announced"),
    ("2 plus 3 equal", ["Calculator display 5"], "the display is spoken when it changes"),
    ("alt+u", ["Units"], "the units page is announced"),
    ("Tab Tab", ["Convert from", "Inches"], "the value box says its caption and unit"),
    ("1 0 0", ["Converted value", "8.3333"], "the converted value is spoken"),
]

def spoken_since(offset):
    with open(debug_file, encoding="utf-8", errors="replace") as f:
        f.seek(offset)
        text = f.read()
        end = f.tell()
    return re.findall(r"SPEECH OUTPUT: '(.*)'", text), end

def main():
    # Wait for the program's window and Orca's first words about it.
    time.sleep(5)
    subprocess.run(["xdotool", "search", "--sync", "--name", "ZEL Assistant", "windowactivate"], timeout=20,
                   capture_output=True)
    time.sleep(2)
    _, offset = spoken_since(0)
    failures = []
    for keys, phrases, what in STEPS:
        for key in keys.split():
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            time.sleep(0.4)
        time.sleep(1.6)
        said, offset = spoken_since(offset)
        joined = " | ".join(said)
        missing = [p for p in phrases if p.lower() not in joined.lower()]
        print(f"{'ok  ' if not missing else 'MISS'} {keys:24} {what}: {joined}")
        if missing:
            failures.append(f"{keys} ({what}): missing {missing}")
    if failures and not explore:
        print("orca_check: FAILED")
        for f in failures: print("  " + f)
        sys.exit(1)
    print(f"orca_check: {len(STEPS)} steps, every expected phrase spoken" if not failures else "orca_check: explored")

main()
