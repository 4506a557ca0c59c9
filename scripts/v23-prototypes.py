#!/usr/bin/env python3
"""Prints, per module, the V2.3 prototypes the core cannot compute from a
classic one (elided parameter lists, dropped parameters), wrapped the way the
module tables wrap long prototypes: the first parameters after the opening
parenthesis, the rest on lines indented by five spaces, none wider than what a
panel line shows. Paste the lines into the module's `EntryChange` table.
(CLK_SYSCLKEmergencyClear is listed only because its classic prototype lacks
the opening parenthesis; the core mends that one by itself.)

Usage: scripts/v23-prototypes.py [path/to/library-v23.json]
"""
import json
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "shared", "library-v23.json")
facts = json.load(open(source, encoding="utf-8"))

WIDTH = 66  # characters of a panel line (275 dialog units, 4 each)


def wrapped(function, returns, params):
    head = f"{returns} {function}("
    parts = [f"{t} {n}" for n, t in params] or ["void"]
    lines, line = [], head
    for i, part in enumerate(parts):
        piece = part + ("," if i + 1 < len(parts) else ");")
        if line.endswith("(") or line == "     ":
            if len(line) + len(piece) > WIDTH and line == head:
                lines.append(line)
                line = "     " + piece
            else:
                line += piece
        elif len(line) + 1 + len(piece) > WIDTH:
            lines.append(line)
            line = "     " + piece
        else:
            line += " " + piece
    lines.append(line)
    return lines


wanted = {e["entry"]: e for e in facts["elided"]}
for module, m in facts["modules"].items():
    for a in m["arity_differs"]:
        wanted.setdefault(a["entry"], {"entry": a["entry"], "function": a["function"],
                                       "v23_params": a["v23_params"], "v23_returns": a["v23_returns"]})

by_module = {}
for e in wanted.values():
    by_module.setdefault(e["entry"].split(":")[0], []).append(e)
for module, items in by_module.items():
    print(f"// {module}")
    for e in sorted(items, key=lambda e: int(e["entry"].split(":")[1])):
        params = [(p["name"], p["type"]) if isinstance(p, dict) else tuple(p) for p in e["v23_params"]]
        lines = wrapped(e["function"], e["v23_returns"], params)
        text = "\\n\"\n                  \"".join(lines)
        print(f'    {{.function = "{e["function"]}",\n     .prototype = "{text}"}},')
