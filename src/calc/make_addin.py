"""Writes the add-in's type library source (IDL) and Calc's configuration of its functions (names, descriptions
and arguments for the Function Wizard) from the one table in zelcalc/signatures.py.
Usage: make_addin.py OUT.idl OUT.xcu"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, str(Path(__file__).parent / "pythonpath"))
from zelcalc import signatures  # noqa: E402


# "matrix": what Calc takes as an array answer (a single cell shows its one element).
IDL_TYPES = {"matrix": "sequence< sequence< any > >"}


def idl():
    *modules, interface = signatures.INTERFACE.split(".")
    lines = [f"module {m} {{" for m in modules]
    lines.append(f"interface {interface} : com::sun::star::uno::XInterface {{")
    for name, _, returns, _, args in signatures.FUNCTIONS:
        params = ", ".join(f"[in] {kind} {arg}" for arg, _, kind, _ in args)
        lines.append(f"    {IDL_TYPES.get(returns, returns)} {name}({params});")
    lines.append("};")
    lines.append(" ".join("};" for _ in modules))
    return "\n".join(lines) + "\n"


def prop(name, value):
    return f'<prop oor:name="{name}"><value xml:lang="en">{escape(value)}</value></prop>'


def xcu():
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<oor:component-data xmlns:oor="http://openoffice.org/2001/registry" '
           'xmlns:xs="http://www.w3.org/2001/XMLSchema" oor:name="CalcAddIns" oor:package="org.openoffice.Office">',
           '<node oor:name="AddInInfo">',
           f'<node oor:name={quoteattr(signatures.SERVICE)} oor:op="replace">',
           '<node oor:name="AddInFunctions">']
    for name, shown, _, description, args in signatures.FUNCTIONS:
        out.append(f'<node oor:name="{name}" oor:op="replace">')
        out += [prop("DisplayName", shown), prop("Description", description),
                '<prop oor:name="Category"><value>Add-In</value></prop>',
                '<node oor:name="Parameters">']
        for arg, arg_shown, _, arg_description in args:
            out += [f'<node oor:name="{arg}" oor:op="replace">', prop("DisplayName", arg_shown),
                    prop("Description", arg_description), '</node>']
        out += ['</node>', '</node>']
    out += ['</node>', '</node>', '</node>', '</oor:component-data>']
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    Path(sys.argv[1]).write_text(idl())
    Path(sys.argv[2]).write_text(xcu())
