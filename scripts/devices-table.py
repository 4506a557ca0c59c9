#!/usr/bin/env python3
"""Writes modules/devices.cpp, the table of the library's devices, from the
devices' facts (devices.json: for each device macro, the modules it has, the
catalogue entries and the list tokens it lacks, read from the V2.3 headers).

The facts do not say how the devices are grouped; FAMILIES below does, with
the common part names the setting lists them under. A device the facts name
and FAMILIES does not is an error, so a new device is not left out unseen.

Usage: scripts/devices-table.py [path/to/devices.json] > modules/devices.cpp
"""
import json
import os
import sys

# The library's groups in its own order, each with the part names people use.
FAMILIES = [
    ("STM8S207/208/007 高密度", ["STM8S208", "STM8S207", "STM8S007"]),
    ("STM8S105/005 中密度", ["STM8S105", "STM8S005"]),
    ("STM8S003/103 低成本/入门", ["STM8S103", "STM8S003", "STM8S001"]),
    ("STM8S903", ["STM8S903"]),
    ("STM8AF 汽车级", ["STM8AF52Ax", "STM8AF62Ax", "STM8AF626x", "STM8AF622x"]),
]

here = os.path.dirname(os.path.abspath(__file__))
source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "shared", "devices.json")
facts = json.load(open(source, encoding="utf-8"))["devices"]

family_of = {name: family for family, names in FAMILIES for name in names}
unknown = sorted(set(facts) - set(family_of))
missing = sorted(set(family_of) - set(facts))
if unknown or missing:
    sys.exit("devices-table.py: FAMILIES and the facts differ: " + ", ".join(unknown + missing))

# Devices with the same facts share their arrays.
arrays = {}  # (kind, items) -> name
lines = []


def array(kind, items):
    items = tuple(sorted(items))
    key = (kind, items)
    if key not in arrays:
        name = "%s_%d" % (kind, sum(1 for k in arrays if k[0] == kind) + 1)
        arrays[key] = name
        lines.append("constexpr std::string_view %s[] = {" % name)
        row = "   "
        for item in items:
            piece = ' "%s",' % item
            if len(row) + len(piece) > 110:
                lines.append(row)
                row = "   "
            row += piece
        lines.append(row)
        lines.append("};")
    return arrays[key]


rows = []
for family, names in FAMILIES:
    for name in names:
        device = facts[name]
        rows.append('    {"%s", "%s", Edition::v23, %s, %s, %s},' % (
            name, family,
            array("modules", device["modules"]),
            array("entries_absent", device["entries_absent"]),
            array("tokens_absent", device["tokens_absent"])))

out = [
    "// The library's devices: the modules each has, and the entries and list",
    "// tokens of those modules it lacks, as V2.3's headers declare them for the",
    "// device. Written by scripts/devices-table.py from devices.json; change",
    "// the script or the facts, not this file.",
    '#include "catalogue/device.h"',
    "",
    "namespace tavrelo {",
    "namespace {",
    "",
] + lines + [
    "",
    "constexpr Device table[] = {",
] + rows + [
    "};",
    "",
    "}  // namespace",
    "",
    "std::span<const Device> devices() { return table; }",
    "",
    "}  // namespace tavrelo",
]
sys.stdout.write("\n".join(out) + "\n")
