#!/usr/bin/env python3
"""The packaged VS Code extension: what VS Code reads from the .vsix.

Checks that the manifest in the package is the source's, that its entry
point and everything it requires are in the package, that it starts on C
files, and that the settings it offers are the ones it hands to the server
and the ones the server reads."""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

vsix_path, source = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


vsix = zipfile.ZipFile(vsix_path)
names = set(vsix.namelist())
manifest = json.loads(vsix.read("extension/package.json"))
with open(f"{source}/package.json", encoding="utf-8") as f:
    check(manifest == json.load(f), "the packaged package.json is the source's")
with open(f"{source}/package-lock.json", encoding="utf-8") as f:
    lock = json.load(f)

main = manifest["main"].removeprefix("./")
check(f"extension/{main}" in names, f"the entry point {main} is packaged")
check("onLanguage:c" in manifest["activationEvents"], "starts on C files")

# Every module the entry point requires is packaged (vscode is the host's),
# in the version the lock file pins.
script = vsix.read(f"extension/{main}").decode()
for module in re.findall(r"require\('([^']+)'\)", script):
    if module == "vscode":
        continue
    package = module.split("/")[0]
    packaged = f"extension/node_modules/{package}/package.json"
    check(packaged in names, f"{package} is packaged")
    if packaged in names:
        version = json.loads(vsix.read(packaged))["version"]
        check(version == lock["packages"][f"node_modules/{package}"]["version"], f"{package} as the lock pins it")
    check(f"extension/node_modules/{module}.js" in names or module == package, f"{module} is packaged")

# The settings offered are those extension.js passes on and the server reads.
offered = {key.removeprefix("tavrelo.") for key in manifest["contributes"]["configuration"]["properties"]}
passed = set(re.findall(r"'(\w+)'", re.search(r"for \(const key of \[([^\]]*)\]", script).group(1)))
check(offered == passed | {"path"}, f"settings offered {sorted(offered)} are those passed {sorted(passed)} and path")
with open(f"{source}/../cli/lsp/server.h", encoding="utf-8") as f:
    server = f.read()
for key in passed:
    check(f'"{key}"' in server, f"the server reads {key}")

# What the marketplace and VS Code read from the package's own manifest.
identity = ET.fromstring(vsix.read("extension.vsixmanifest")).find(".//{*}Identity")
check(identity is not None and identity.get("Id") == manifest["name"] and identity.get("Version") == manifest["version"]
      and identity.get("Publisher") == manifest["publisher"], "the package's identity")
check(not any(n.endswith(".vsix") for n in names), "no package inside the package")

for failure in failures:
    print("FAILED:", failure)
print(f"{vsix_path}: {len(names)} files, {'ok' if not failures else f'{len(failures)} failures'}")
sys.exit(1 if failures else 0)
