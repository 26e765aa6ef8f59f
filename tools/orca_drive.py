#!/usr/bin/python3
# Drives the program with keys only (xdotool) while Orca speaks, and checks what it says after each key: a table
# of key -> phrases that must be among the new utterances (Orca's own extra words around them are allowed).
import re, subprocess, sys, time

debug_file = sys.argv[1]
explore = "--explore" in sys.argv

# (keys, phrases that must be spoken, what it shows). Keys are xdotool key names. A phrase written "1:phrase" must
# be said exactly once in the step: a result said twice (as by a notification and a focus) fails.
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
    ("Return", ["Saturation Temperature", "212.00", "1:Liquid enthalpy 180.07 btu/lb", "1:Vapor density 0.0373 lb/ft3"],
     "Enter calculates; the results are spoken once, with their units"),
    ("shift+Tab Tab", ["Saturation Pressure", "14.696"], "a box is read with its whole value"),
    ("Tab Tab", ["Saturation result", "Saturation Temperature", "212.00"], "a result is reached by Tab and read"),
    ("Tab", ["table", "Liquid enthalpy, btu/lb, 180.07"], "the grid is a table; a cell says purpose, unit, value"),
    ("Tab", ["Vapor column header", "Vapor enthalpy, btu/lb, 1150.40"], "the next cell, under its header"),
    ("Tab", ["Liquid density, lb/ft3, 59.81"], "the next row"),
    ("shift+F10", ["Copy"], "Shift+F10 opens the cell's context menu, its first command said"),
    ("Escape", [], "the menu closes"),
    ("ctrl+i", ["Steam page and IAPWS-IF97", "table"], "the comparison window opens from the keyboard"),
    ("Down", ["Density, lb/ft3 (liquid)"], "the arrows move in its table, from its first row"),
    ("Tab", ["Copy"], "Tab leaves the table"),
    ("Tab", ["Close"], "Close is reached"),
    ("shift+Tab shift+Tab", ["Steam page and IAPWS-IF97", "table"], "Shift+Tab goes back into the table"),
    ("Escape", ["Liquid density"], "Escape closes it; the focus is back on the cell"),
    ("alt+p", ["Pressure Drop"], "the next page is announced"),
    ("Tab Tab", ["Pipe inside diameter", "inches"], "a number box says its purpose and unit"),
    ("a", ["Enter a valid positive value"], "the message box is read"),
    ("Return", ["Pipe inside diameter"], "closing it returns the focus to its box"),
    ("alt+c", ["Calculator"], "the calculator page is announced"),
    ("2 plus 3 equal", ["1:Calculator display 5"], "the display is spoken when it changes"),
    ("Tab", ["Calculator display, 5"], "the display reached by Tab says what it is"),
    ("alt+u", ["Units"], "the units page is announced"),
    ("Tab Tab", ["Convert from", "Inches"], "the value box says its caption and unit"),
    ("1 0 0", ["1:Converted value 8.3333 Feet"], "the converted value is spoken once, with its unit"),
    ("Tab", ["Convert from unit"], "the from unit"),
    ("x y z Tab wait", ["'xyz' is not in the list of Length units", "Escape"], "a refused unit says why"),
    ("Escape Tab", ["Converted value, Feet"], "Escape takes it back; the result says what it is"),
    ("F1", ["ZEL Assistant Help"], "F1 opens Help with the focus in its text"),
    ("Next", [], "Page Down moves in the text"),
    ("Escape", ["ZEL Assistant"], "Escape closes Help"),
]

# A result reached without its purpose: a bare number read as a label or a cell.
BARE = re.compile(r"-?[0-9][0-9.,E+-]* (label|table cell)\.?")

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
            if key == "wait":  # what is said a moment after the keys (a reason, once the focus is told)
                time.sleep(2)
                continue
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            time.sleep(0.4)
        time.sleep(2.4)  # speech lags behind the keys on a busy machine
        said, offset = spoken_since(offset)
        joined = " | ".join(said)
        missing = []
        for p in phrases:
            once = p.startswith("1:")
            p = p[2:] if once else p
            n = joined.lower().count(p.lower())
            if n == 0 or (once and n > 1):
                missing.append(p if n == 0 else f"{p} (said {n} times)")
        missing += [f"bare result {u!r}" for u in said if BARE.fullmatch(u.strip())]
        print(f"{'ok  ' if not missing else 'MISS'} {keys:24} {what}: {joined}")
        if missing:
            failures.append(f"{keys} ({what}): missing {missing}")
    if failures and not explore:
        print("orca_check: FAILED")
        for f in failures: print("  " + f)
        sys.exit(1)
    print(f"orca_check: {len(STEPS)} steps, every expected phrase spoken" if not failures else "orca_check: explored")

main()
