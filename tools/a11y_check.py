#!/usr/bin/python3
# Lists what a screen reader sees of the running program (AT-SPI) and counts inputs without a name.
import pyatspi, sys, time
desktop = pyatspi.Registry.getDesktop(0)
app = None
for _ in range(40):
    for a in desktop:
        if a and a.name and 'ZELAssistant' in a.name:
            app = a
    if app: break
    time.sleep(0.25)
if not app:
    print("app not found"); sys.exit(1)
rows = []
def walk(node, depth=0):
    try:
        role = node.getRoleName()
    except Exception:
        return
    if role in ('text', 'combo box', 'push button', 'label', 'entry', 'page tab'):
        rows.append((role, node.name, node.description))
    for c in node:
        walk(c, depth + 1)
walk(app)
unnamed = [r for r in rows if r[0] in ('text', 'combo box', 'entry') and not r[1]]
for r in rows[:60]: print(r)
print("inputs without a name:", len(unnamed))
