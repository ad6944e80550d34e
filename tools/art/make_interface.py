#!/usr/bin/env python3
"""Writes the art of the screens as SVG files: make_interface.py OUT_DIR."""

import sys
from pathlib import Path

from interface import brand, icons, kit, rewards, upgrades, weapons

if __name__ == "__main__":
    for family in (kit, icons, rewards, upgrades, weapons, brand):
        for name, text in family.sprites():
            file = Path(sys.argv[1], name + ".svg")
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
