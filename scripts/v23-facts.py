#!/usr/bin/env python3
"""Writes tests/v23_facts.txt, the facts about library V2.3 that the edition
test checks the V2.3 tree against, from the facts file (library-v23.json):

    F NAME COUNT RETURNS TYPE:PARAMETER...
                     a V2.3 function: its parameter count, return type and
                     parameters (types without spaces)
    I NAME           an identifier V2.3 defines (enum member or type)
    B FUNCTION ID    a choice box V2.3 changes; the lines after it say how:
      - TOKEN        an item V2.3 does not accept there (refused, undefined,
                     or of a type the parameter's check refuses)
      + TOKEN        a value V2.3 accepts there that the list lacks
      ~ TOKEN        an item of another type that the check accepts (it may
                     give way to the parameter's own member of that value)
      | A | B        an OR-value the check names
    D FUNCTION ID    a choice box whose argument V2.3 dropped
    A FUNCTION       an entry whose function V2.3 lacks
    N FUNCTION       a V2.3 function no classic entry has

The facts file sits beside the repository, in ../shared/ from its root;
a fresh clone rebuilds the facts with

    scripts/v23-facts.py > tests/v23_facts.txt

and `--check` compares them with tests/v23_facts.txt instead (the test
suite runs it, skipped with exit status 77 where the facts file is missing):

    scripts/v23-facts.py [--check] [path/to/library-v23.json]
"""
import json
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.normpath(os.path.join(here, ".."))
args = sys.argv[1:]
check = "--check" in args
args = [a for a in args if a != "--check"]
source = args[0] if args else os.path.normpath(os.path.join(root, "..", "shared", "library-v23.json"))
if check and not os.path.exists(source):
    print(f"skipped: no facts file at {source}")
    sys.exit(77)
facts = json.load(open(source, encoding="utf-8"))

out = ["# Facts about library V2.3 for tests/edition_test.cpp; made by scripts/v23-facts.py."]
for name, f in sorted(facts["functions"].items()):
    types = " ".join(p[1].replace(" ", "") + ":" + p[0] for p in f["params"])
    out.append(f"F {name} {len(f['params'])} {f['returns'].replace(' ', '')} {types}".rstrip())
names = set()
for enum, members in facts["enums"].items():
    names.add(enum)
    names.update(m["name"] for m in members)
for name in sorted(names):
    out.append(f"I {name}")

for box in facts["choices"]:
    function, control, status = box["function"], box["control"], box["status"]
    if status == "argument V2.3 lacks":
        out.append(f"D {function} {control}")
        continue
    if status not in ("complete", "incomplete"):
        continue
    lines = []
    refused = list(box.get("rejected_by_check") or [])
    refused += [u["token"] for u in box.get("undefined") or []]
    refused += [o["token"] for o in box.get("other_type") or [] if not o["accepted_by_check"]]
    lines += [f"- {t}" for t in refused]
    lines += [f"+ {m['name']}" for m in box.get("missing") or []]
    lines += [f"~ {o['token']}" for o in box.get("other_type") or [] if o["accepted_by_check"]]
    lines += [f"| {c['value']}" for c in box.get("listed_combinations_not_offered") or []]
    if lines:
        out.append(f"B {function} {control}")
        out += ["  " + line for line in lines]

for module, m in facts["modules"].items():
    for absent in m["absent_from_v23"]:
        out.append(f"A {absent['function']}")
    for missing in m["missing_from_catalogue"]:
        out.append(f"N {missing['function']}")

text = "\n".join(out) + "\n"
if check:
    kept = os.path.join(root, "tests", "v23_facts.txt")
    with open(kept, encoding="utf-8", newline="") as f:
        if f.read() != text:
            print(f"{kept} differs from what {source} gives; rebuild it: scripts/v23-facts.py > tests/v23_facts.txt")
            sys.exit(1)
    sys.exit(0)
sys.stdout.write(text)
