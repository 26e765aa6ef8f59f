#!/usr/bin/python3
# Lists what a screen reader sees of the running program (AT-SPI): every input by the name it is read out with,
# every list by its purpose (description) and its current item (Qt names a list by its item). Exits 1 when an
# input is unnamed, a list lacks its purpose or its current item, or a result cannot take the focus.
import pyatspi, sys, time

LISTS = {
    "Property", "Convert from unit", "Convert to unit",
    "Steam calculation", "Temperature unit", "Pressure unit", "Output unit system",
    "Pipe inside diameter unit", "Flow unit", "Density unit", "Viscosity unit", "Pipe material",
    "Velocity unit", "Pressure drop unit",
}

desktop = pyatspi.Registry.getDesktop(0)
app = None
for _ in range(40):
    for a in desktop:
        if a and a.name and ('ZELAssistant' in a.name or 'zel-assistant' in a.name):
            app = a
    if app: break
    time.sleep(0.25)
if not app:
    print("app not found"); sys.exit(1)

rows = []
def walk(node):
    try:
        role = node.getRoleName()
    except Exception:
        return
    if role in ('text', 'combo box', 'push button', 'label', 'entry', 'page tab'):
        focusable = node.getState().contains(pyatspi.STATE_FOCUSABLE)
        rows.append((role, node.name, node.description, focusable))
    for c in node:
        walk(c)
walk(app)

for r in rows: print(r)
inputs = [r for r in rows if r[0] in ('text', 'entry')]
lists = [r for r in rows if r[0] == 'combo box']
unnamed = [r for r in inputs + lists if not r[1]]
wrong = [r for r in lists if r[2] not in LISTS]
missing = LISTS - {r[2] for r in lists}
print(f"inputs: {len(inputs)}, lists: {len(lists)}")
print("inputs, or lists without a current item:", len(unnamed))
for r in wrong: print("list without its purpose:", r)
for n in sorted(missing): print("list not found by its purpose:", n)
results = [r for r in rows if r[0] == 'label' and r[3] and r[2]]
print(f"results that take the focus: {len(results)}")
sys.exit(1 if unnamed or wrong or missing or not results else 0)
