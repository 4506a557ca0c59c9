#!/usr/bin/env python3
"""Prints, per module, the entries whose prototype names its parameters
otherwise than the V2.3 headers, as `EntryChange` lines for the module's
V2.3 table (the core then renames them in the prototype and keeps its lines).

Usage: scripts/v23-parameter-names.py EXPORT_JSON [path/to/library-v23.json]
where EXPORT_JSON is what `tavrelo-cli export` writes (the classic tree).
"""
import json
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
export = json.load(open(sys.argv[1], encoding="utf-8"))
source = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "..", "shared", "library-v23.json")
functions = json.load(open(source, encoding="utf-8"))["functions"]


def parameter_names(prototype):
    inside = prototype[prototype.find("(") + 1:prototype.rfind(")")]
    if ".." in inside or inside.strip() in ("", "void"):
        return None
    return [re.search(r"(\w+)\s*$", part).group(1) for part in inside.split(",")]


for module in export["modules"]:
    lines = []
    for entry in module["entries"]:
        function = functions.get(entry["function"])
        names = parameter_names(entry["prototype"])
        if function is None or names is None:
            continue
        v23 = [name for name, _ in function["params"]]
        if len(v23) == len(names) and v23 != names:
            lines.append(f'    {{.function = "{entry["function"]}", .parameter_names = "{", ".join(v23)}"}},')
    if lines:
        print(f"// {module['module']}")
        print("\n".join(lines))
