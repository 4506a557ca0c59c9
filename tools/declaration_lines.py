#!/usr/bin/env python3
"""Counts the source lines each entry declaration in modules/ takes.

An entry is declared where its `entry(` call is written. Its declaration is
the statement or table element that holds it:
  - a named declaration (`constexpr auto x = family(...);`,
    `constexpr Record x[] = {...};`), with the `template <...>` line above it;
  - in a module table, the run of arguments from the one holding `entry(` up
    to the next one that starts another entry or names a declared one (a
    name followed by more records of the panel, a shared group, belongs to
    the entry).
Lines are counted from the declaration's first line to its last, blank and
comment-only lines left out.

    tools/declaration_lines.py [--list] [FILE]...   (default: modules/*.cpp modules/*.h)
"""
import glob
import re
import sys


def strip(src):
    """The source with comments and string contents blanked, line ends kept."""
    out, i, n = [], 0, len(src)
    while i < n:
        c = src[i]
        if src.startswith("//", i):
            while i < n and src[i] != "\n":
                out.append(" "); i += 1
        elif src.startswith("/*", i):
            j = src.index("*/", i) + 2
            out.append(re.sub(r"[^\n]", " ", src[i:j])); i = j
        elif c in "\"'":
            out.append(c); i += 1
            while i < n and src[i] != c:
                if src[i] == "\\": out.append(" "); i += 1
                out.append(" " if src[i] != "\n" else "\n"); i += 1
            out.append(c); i += 1
        else:
            out.append(c); i += 1
    return "".join(out)


def code_lines(text, first, last):
    """Lines first..last (0-based) of `text` that hold code."""
    lines = text.split("\n")[first:last + 1]
    return sum(1 for line in lines if line.strip())


def declarations(path):
    src = open(path, encoding="utf-8").read()
    code = strip(src)
    line_of = lambda pos: code.count("\n", 0, pos)
    found = []
    for m in re.finditer(r"\bentry\(", code):
        pos = m.start()
        # Walk out to the enclosing bracket: the family call or table.
        depth, i = 0, pos - 1
        while i >= 0:
            ch = code[i]
            if ch in ")]}": depth += 1
            elif ch in "([{":
                if depth == 0: break
                depth -= 1
            i -= 1
        opener = i
        before = code[:opener].rstrip()
        head = re.search(r"(\w+)\s*$", before)
        head = head.group(1) if head else ""
        if head == "module_table" or code[opener] == "{" and not re.search(r"=\s*$", before):
            start, end = run_in_table(code, opener, pos)
        elif code[opener] == "{" or head != "module_table" and re.search(r"=\s*\w*\s*$", before):
            start, end = named(code, opener)
        else:  # a family call inside a table
            start, end = run_in_table(code, *enclosing_table(code, opener))
        first, last = line_of(start), line_of(end)
        prev = code.rfind("\n", 0, start)
        prev_line = code[code.rfind("\n", 0, prev) + 1:prev] if prev > 0 else ""
        if prev_line.strip().startswith("template"): first -= 1
        label = re.search(r'entry\(\s*("[^"]*"|[^,)]*)', src[pos:pos + 400])
        found.append((code_lines(code, first, last), path, first + 1, label.group(1) if label else "?"))
    return found


def enclosing_table(code, opener):
    depth, i = 0, opener - 1
    while i >= 0:
        ch = code[i]
        if ch in ")]}": depth += 1
        elif ch in "([{":
            if depth == 0: return i, opener
            depth -= 1
        i -= 1
    raise ValueError("no table")


def arguments(code, opener):
    """(start, end) of each top-level argument inside the bracket at `opener`."""
    parts, depth, start = [], 0, opener + 1
    i = opener + 1
    while True:
        ch = code[i]
        if ch in "([{": depth += 1
        elif ch in ")]}":
            if depth == 0:
                parts.append((start, i)); return parts
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append((start, i)); start = i + 1
        i += 1


def trimmed(code, a, b):
    while a < b and code[a].isspace(): a += 1
    while b > a and code[b - 1].isspace(): b -= 1
    return a, b


def run_in_table(code, opener, pos):
    parts = [trimmed(code, a, b) for a, b in arguments(code, opener)]
    parts = [(a, b) for a, b in parts if b > a]
    k = next(j for j, (a, b) in enumerate(parts) if a <= pos < b or a <= pos and j == len(parts) - 1)
    def starts_entry(text):
        return re.match(r"\w+\(\s*entry\(", text) or re.match(r"entry\(", text)

    def is_record(text):
        return re.match(r"\w+\(", text) and not starts_entry(text)

    end = parts[k][1]
    rest = [code[a:b] for a, b in parts[k + 1:]]
    for j, (a, b) in enumerate(parts[k + 1:]):
        text = rest[j]
        # A named run of records (a group shared by several panels) belongs
        # to the entry when more of its records follow; a name followed by
        # another name or an entry is a module's list of shared entries.
        named_part = re.fullmatch(r"[\w:]+", text) and j + 1 < len(rest) and is_record(rest[j + 1])
        if not (is_record(text) or named_part):
            break
        end = b
    return parts[k][0], end - 1


def named(code, opener):
    stmt = max(code.rfind(";", 0, opener), code.rfind("{\n", 0, opener), code.rfind("}", 0, opener)) + 1
    while code[stmt].isspace(): stmt += 1
    if code.startswith("template", stmt):
        stmt = code.index(">", stmt) + 1
        while code[stmt].isspace(): stmt += 1
    end = code.index(";", opener)
    depth, i = 0, opener
    while True:  # the statement's own semicolon, past nested brackets
        ch = code[i]
        if ch in "([{": depth += 1
        elif ch in ")]}": depth -= 1
        elif ch == ";" and depth == 0: end = i; break
        i += 1
    return stmt, end


def main(argv):
    listing = "--list" in argv
    files = [a for a in argv if a != "--list"] or sorted(glob.glob("modules/*.cpp") + glob.glob("modules/*.h"))
    found = [d for f in files for d in declarations(f)]
    buckets = {"1-2": 0, "3": 0, "4-5": 0, "6+": 0}
    for lines, path, line, label in found:
        buckets["1-2" if lines <= 2 else "3" if lines == 3 else "4-5" if lines <= 5 else "6+"] += 1
        if listing: print(f"{lines:3}  {path}:{line}  {label}")
    total = len(found)
    print(f"{total} declarations: " + ", ".join(f"{k} lines {v} ({100 * v // max(total, 1)}%)" for k, v in buckets.items()))


if __name__ == "__main__":
    main(sys.argv[1:])
