#!/usr/bin/env python3
"""Packs the icon theme's PNGs (drawn by the program's artwork code) into the Windows icon zel.exe carries.

    make_ico.py ICON-DIR ICON-NAME OUT.ico          writes the icon
    make_ico.py --check ICON-DIR ICON-NAME FILE.ico  fails when FILE.ico is not what the artwork draws now

The cross build has no Qt to draw with, so the icon is kept in resources/windows/ and the native build checks it.
Each image is stored as PNG, which Windows reads in icons since Vista.
"""
import struct
import sys
from pathlib import Path

SIZES = (16, 24, 32, 48, 64, 256)


def ico(icon_dir: Path, name: str) -> bytes:
    images = [(n, (icon_dir / f"{n}x{n}" / "apps" / f"{name}.png").read_bytes()) for n in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 = icon, count
    offset = 6 + 16 * len(images)
    for n, data in images:
        side = 0 if n == 256 else n  # 0 stands for 256
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main(argv):
    check = argv[:1] == ["--check"]
    if check:
        argv = argv[1:]
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    made = ico(Path(argv[0]), argv[1])
    target = Path(argv[2])
    if check:
        if not target.exists() or target.read_bytes() != made:
            print(f"{target} is not the program's icon: run tools/make_ico.py {argv[0]} {argv[1]} {target}",
                  file=sys.stderr)
            return 1
        return 0
    target.write_bytes(made)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
