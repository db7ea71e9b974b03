#!/usr/bin/env python3
"""Third-party notices and a bill of materials for what an archive carries, made in one pass
from the components' own records.

  notices.py record SOURCE BUILD RECORDS
      After a Qt build: keeps the Qt source's licence and attribution files (qt_attribution.json)
      and, for every object file of the build, the attributions whose files the compiler read for
      it, so the notices can later be made for exactly what a program links in.
  notices.py windows RECORDS MAP OUTPUT --bom BOM --version VERSION [--commit COMMIT] [--ships FILE]...
      The notices of a statically linked Windows program, from its linker map: Qt and each
      component compiled into the parts of Qt it links, and each MinGW-w64 runtime library.
  notices.py linux OUTPUT FILE... --bom BOM --version VERSION [--commit COMMIT] [--ships FILE]...
      The notices of the libraries an archive copies, from Debian's copyright records.

OUTPUT is written at the top of the folder that ships. BOM is the same components as a
CycloneDX 1.6 document, with Bandix VERSION at COMMIT (default: the clone's HEAD) as its subject,
and OUTPUT and each other FILE that ships in that folder with its SHA-256; it is dated
SOURCE_DATE_EPOCH, else the commit's time.

Fails, naming the component or file, where a record is missing or a licence is no SPDX
expression, and then writes neither file.
Debian's records are read from the system at DPKG_ROOT if set, as dpkg-query itself does.
"""

import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import uuid
from datetime import datetime, timezone
from pathlib import Path
from typing import NamedTuple
from urllib.parse import quote

ATTRIBUTIONS = "attributions"
OBJECTS = "objects.tsv"
QT_SOURCE = "qt-source.txt"
QT_SOURCE_PACKAGE = "qt6-base"
# dpkg-query finds packages under DPKG_ROOT by itself; the files they install are read there too.
SYSTEM_ROOT = Path(os.environ.get("DPKG_ROOT") or "/")
COMMON_LICENCES = Path("/usr/share/common-licenses")
# The licence texts of Qt itself: LGPL-3.0 builds on the GPL-3.0, so both travel together.
QT_LICENCES = ["LICENSES/LGPL-3.0-only.txt", "LICENSES/GPL-3.0-only.txt"]
QT_LICENCE = "LGPL-3.0-only"
# The sentences these licences ask to be in the documentation of a program that uses the code.
ACKNOWLEDGEMENTS = {
    "IJG": "This software is based in part on the work of the Independent JPEG Group.",
    "FTL": "Portions of this software are copyright © 2022 The FreeType Project "
                "(www.freetype.org). All rights reserved.",
}
RULE = "=" * 78 + "\n"
HEADING = re.compile(rf"^{RULE}(.+)\n{RULE}", re.MULTILINE)
# The SPDX lists the BOM validator (tools/bom-validate) knows, so both accept the same licences.
SPDX_IDENTIFIERS = Path(__file__).resolve().parent.parent / "tools/bom-validate/spdx-identifiers.txt"
# Debian's copyright records name licences by short names of their own; these differ from SPDX's
# in more than letter case (which SPDX ignores). A name in none of the lists stays Debian's, as a
# LicenseRef, rather than be guessed.
DEBIAN_LICENCES = {"expat": "MIT", "boost-1.0": "BSL-1.0", "sil-ofl-1.1": "OFL-1.1",
                   "gfdl-niv-1.3": "GFDL-1.3-no-invariants-only"}
DEBIAN_EXCEPTIONS = {"qt-1.0": "Qt-GPL-exception-1.0", "gcc-3.1": "GCC-exception-3.1"}
GNU_LICENCE = re.compile(r"(A?GPL|LGPL|GFDL)-(\d)(\.\d)?(\+?)$")
# Sources whose copyright record is prose, not Debian's machine-readable format, so no licence
# can be read from it. GCC's runtime, the part of it a program links, is under its exception.
PROSE_RECORD_LICENCES = {"gcc-mingw-w64": "GPL-3.0-or-later WITH GCC-exception-3.1"}


LTRANS = re.compile(r"\.ltrans\d*\.ltrans\.o$")


class LicenceTexts:
    """Each licence text in full the first time the notices give it, and by the name it was
    first given under afterwards: Qt, FreeType and the MinGW runtime name the same GPL and
    FreeType texts under several names, which would otherwise take a third of the file."""

    def __init__(self):
        self.first_names = {}

    def section(self, name, text):
        words = " ".join(text.split())
        if words in self.first_names:
            return f"\n{RULE}{name}:\n\nThe same text as {self.first_names[words]}, given above.\n"
        self.first_names[words] = name
        return f"\n{RULE}{name}:\n\n{text}"


class MissingRecord(Exception):
    pass


class Component(NamedTuple):
    """One component an archive carries: its section of the notices and its entry in the BOM."""
    ref: str
    name: str
    version: str
    licence: str
    source: tuple
    title: str
    text: str
    purl: str = ""
    supplier: str = ""


def read_attributions(json_file):
    # Qt's files hold line breaks inside strings, which strict JSON forbids.
    entries = json.loads(json_file.read_text(encoding="utf-8"), strict=False)
    return entries if isinstance(entries, list) else [entries]


def licence_files(entry):
    files = list(entry.get("LicenseFiles", []))
    files += [entry[key] for key in ("LicenseFile", "CopyrightFile") if key in entry]
    return files


def scopes(folder, entry):
    """The source-relative files or folders an attribution covers."""
    if "Path" in entry:
        return [os.path.normpath(f"{folder}/{entry['Path']}")]
    if "Files" in entry:
        # Qt 6.4 writes the files as one string; 6.8 as a list too.
        files = entry["Files"]
        names = files.split() if isinstance(files, str) else files
        return [os.path.normpath(f"{folder}/{name}") for name in names]
    return [folder]


def covers(scope, path):
    return path == scope or path.startswith(scope + "/")


def ninja_static_libraries(build):
    """Object file → (archive name, member name), from build.ninja's archive rules."""
    members = {}
    for line in (build / "build.ninja").read_text(encoding="utf-8").splitlines():
        match = re.match(r"build (\S+\.a): \S*STATIC_LIBRARY_LINKER\S* (.*?)(?: \||$)", line)
        if match:
            archive = os.path.basename(match.group(1))
            for obj in match.group(2).split():
                members[obj] = f"{archive}:{os.path.basename(obj)}"
    return members


def object_key(obj, members):
    if obj in members:
        return members[obj]
    # Object libraries are installed as lib/objects-<config>/TARGET/PATH.
    match = re.search(r"CMakeFiles/([^/]+)\.dir/(.+)$", obj)
    return f"objects/{match.group(1)}/{match.group(2)}" if match else None


def keep(source, name, records):
    if (source / name).is_file():
        copy = records / ATTRIBUTIONS / name
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source / name, copy)


def record(source, build, records):
    source, build, records = Path(source).resolve(), Path(build), Path(records)
    attributions = []
    for json_file in sorted(source.rglob("qt_attribution.json")):
        folder = str(json_file.parent.relative_to(source))
        for entry in read_attributions(json_file):
            attributions.append((entry["Id"], scopes(folder, entry)))
            # A file the source lacks stays missing here: packaging names it if it ships.
            for name in licence_files(entry):
                keep(source, os.path.normpath(f"{folder}/{name}"), records)
        keep(source, f"{folder}/{json_file.name}", records)
    for name in QT_LICENCES:
        keep(source, name, records)
    # "qt6-base (6.4.2+dfsg-10) unstable; …": the Debian source package the libraries come from.
    name, version = re.match(r"(\S+) \(([^)]+)\)", (source / "debian/changelog").read_text().split("\n")[0]).groups()
    (records / QT_SOURCE).write_text(f"{name} {version}\n", encoding="utf-8")

    members = ninja_static_libraries(build)
    deps = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                          capture_output=True, text=True).stdout
    rows, key, found, covering = [], None, set(), {}

    def flush():
        if key:
            rows.append(f"{key}\t{' '.join(sorted(found))}\n")

    # The compiler names most sources through the build's include folders ("build/include/
    # QtCore/../../../source/…"), so each path is made plain before it is matched.
    for line in deps.splitlines():
        if line and not line.startswith(" "):
            flush()
            key, found = object_key(line.split(":", 1)[0], members), set()
        elif key and line.strip():
            path = os.path.normpath(os.path.join(build.resolve(), line.strip()))
            if path not in covering:
                relative = os.path.relpath(path, source)
                covering[path] = {ident for ident, paths in attributions
                                  if any(covers(scope, relative) for scope in paths)}
            found |= covering[path]
    flush()
    (records / OBJECTS).write_text("".join(sorted(rows)), encoding="utf-8")


def debian_package(path):
    """The installed Debian package that holds the file, as dpkg knows it."""
    for candidate in dict.fromkeys([os.path.realpath(path), os.path.normpath(path)]):
        found = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if found.returncode == 0:
            return found.stdout.split(":", 1)[0].split(",")[0].strip()
    raise MissingRecord(f"{path} belongs to no installed Debian package, so it has no copyright record")


def debian_components(files, texts):
    """One component per Debian source package: its copyright record and the licences it names.
    Also the licences its License fields name, for the acknowledgements they ask for."""
    by_source = {}
    for path in files:
        package = debian_package(path)
        source, version = subprocess.run(
            ["dpkg-query", "-W", "-f=${source:Package}\t${source:Version}", package],
            check=True, capture_output=True, text=True).stdout.split("\t")
        by_source.setdefault((source, version), set()).add(package.split(":")[0])
    components, licences = [], []
    for (source, version), packages in sorted(by_source.items()):
        copyrights = {(SYSTEM_ROOT / "usr/share/doc" / package / "copyright").resolve() for package in packages}
        missing = [str(path) for path in copyrights if not path.is_file()]
        if missing:
            raise MissingRecord(f"{source}: no copyright record at {', '.join(missing)}")
        # Binary packages of one source mostly carry the same record.
        records = list(dict.fromkeys(path.read_text(encoding="utf-8") for path in sorted(copyrights)))
        text = "\n".join(records)
        licences += re.findall(r"^License: *(.+)$", text, re.MULTILINE)
        for name in sorted(set(re.findall(r"/usr/share/common-licenses/([A-Za-z0-9.+-]*[A-Za-z0-9+])", text))):
            licence = COMMON_LICENCES / name
            installed = SYSTEM_ROOT / licence.relative_to("/")
            if not installed.is_file():
                raise MissingRecord(f"{source}: its copyright record names {licence}, which is missing")
            text += texts.section(licence, installed.read_text(encoding="utf-8"))
        title = f"{source} {version} (Debian packages {', '.join(sorted(packages))})"
        if source == QT_SOURCE_PACKAGE:
            text = f"{QT_OFFER}\n{text}"
        purl = debian_purl(source, version)
        components.append(Component(f"debian:{source}", source, version,
                                    record_licence(source, records), (source, version), title, text, purl))
    return components, licences


def debian_purl(source, version):
    return f"pkg:deb/debian/{source}@{quote(version, safe='')}?arch=source"


def record_licence(source, records):
    """The SPDX expression of all the licences a source's copyright records give its files."""
    if source in PROSE_RECORD_LICENCES:
        return PROSE_RECORD_LICENCES[source]
    terms = set()
    for record in records:
        if not record.startswith("Format:"):
            raise MissingRecord(f"{source}: its copyright record is not machine-readable, so its licence is unknown")
        for files, licence in re.findall(r"^Files: *(.+(?:\n[ \t].+)*)\n(?:.+\n)*?License: *(.+)$", record,
                                         re.MULTILINE):
            # The packaging's own files do not ship.
            if not all(name.startswith("debian/") for name in files.split()):
                terms.add(debian_licence_expression(source, licence.strip()))
    if not terms:
        raise MissingRecord(f"{source}: its copyright record gives no licence")
    if len(terms) == 1:
        return terms.pop()
    return " AND ".join(f"({term})" if " " in term else term for term in sorted(terms))


def debian_licence_expression(source, licence):
    """A License field's short names ("GPL-2+ or Expat", "GPL-3 with Qt-1.0 exception") as SPDX:
    "and" binds before "or", as in Debian's format, whose commas would reorder them."""
    if "," in licence:
        raise MissingRecord(f"{source}: its licence \"{licence}\" groups names with commas, which this cannot read")
    choices = [[debian_licence_term(part) for part in re.split(r" +and +", choice)]
               for choice in re.split(r" +or +", licence)]
    if len(choices) == 1:
        return " AND ".join(choices[0])
    return " OR ".join(f"({' AND '.join(parts)})" if len(parts) > 1 else parts[0] for parts in choices)


def debian_licence_term(term):
    match = re.fullmatch(r"(\S+) +with +(\S+) +exception", term, re.IGNORECASE)
    if match:
        exception = DEBIAN_EXCEPTIONS.get(match.group(2).lower()) or spdx_identifier(match.group(2), "exception")
        if exception:
            return f"{debian_licence_name(match.group(1))} WITH {exception}"
        return licence_ref(term)
    return debian_licence_name(term)


def debian_licence_name(name):
    gnu = GNU_LICENCE.match(name)
    if gnu:
        family, major, minor, later = gnu.groups()
        return f"{family}-{major}{minor or '.0'}-{'or-later' if later else 'only'}"
    return DEBIAN_LICENCES.get(name.lower()) or spdx_identifier(name, "license") or licence_ref(name)


def licence_ref(name):
    return "LicenseRef-Debian-" + re.sub(r"[^A-Za-z0-9.-]+", "-", name).strip("-")


def spdx_lists():
    lists = {"license": {}, "exception": {}}
    for line in SPDX_IDENTIFIERS.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            kind, identifier = line.split()
            lists[kind][identifier.lower()] = identifier
    return lists


SPDX = spdx_lists()


def spdx_identifier(name, kind):
    """SPDX's own spelling of a licence or exception name, which SPDX matches ignoring case."""
    return SPDX[kind].get(name.lower())


def check_licence(component):
    """Refuses a licence that is no SPDX expression: known identifiers, LicenseRef-s, WITH and
    AND/OR between them, and parentheses."""
    tokens = re.findall(r"\(|\)|[^\s()]+", component.licence)
    expecting_licence, depth, position = True, 0, 0
    while position < len(tokens):
        token = tokens[position]
        if expecting_licence and token == "(":
            depth += 1
        elif expecting_licence and is_licence(token):
            if tokens[position + 1:position + 2] == ["WITH"]:
                exception = tokens[position + 2:position + 3]
                if not exception or exception[0] not in SPDX["exception"].values():
                    break
                position += 2
            expecting_licence = False
        elif not expecting_licence and token == ")" and depth > 0:
            depth -= 1
        elif not expecting_licence and token in ("AND", "OR"):
            expecting_licence = True
        else:
            break
        position += 1
    if position < len(tokens) or expecting_licence or depth:
        raise MissingRecord(f"{component.name}: its licence \"{component.licence}\" is no SPDX expression")


def is_licence(token):
    return (token.removesuffix("+") in SPDX["license"].values()
            or re.fullmatch(r"(DocumentRef-[A-Za-z0-9.-]+:)?LicenseRef-[A-Za-z0-9.-]+", token) is not None)


def attribution_components(records, identifiers, texts, qt_source):
    """One component per Qt attribution, from the attribution files kept beside the Qt build."""
    components, found = [], set()
    for json_file in sorted((records / ATTRIBUTIONS).rglob("qt_attribution.json")):
        for entry in read_attributions(json_file):
            if entry["Id"] not in identifiers:
                continue
            found.add(entry["Id"])
            lines = [f"Licence: {entry.get('License', '')} ({entry.get('LicenseId', '')})"]
            if "Copyright" in entry:
                lines.append(f"Copyright: {entry['Copyright']}")
            for name in licence_files(entry):
                text = json_file.parent / name
                if not text.is_file():
                    raise MissingRecord(f"{entry['Name']} ({entry['Id']}): its licence file {name} is missing")
                lines.append(texts.section(name, text.read_text(encoding="utf-8", errors="replace")))
            version = f" {entry['Version']}" if "Version" in entry else ""
            components.append(Component(f"qt-attribution:{entry['Id']}", entry["Name"], entry.get("Version", ""),
                                        entry.get("LicenseId", ""), qt_source,
                                        f"{entry['Name']}{version}, in Qt", "\n".join(lines)))
    for missing in sorted(identifiers - found):
        raise MissingRecord(f"the compiled-in component {missing} has no attribution record")
    return components


def qt_component(records, qt_source, text):
    """Qt itself, as its own build's SPDX document records it where it wrote one (Qt 6.8 on),
    else as the Debian source package it was built from. Qt 6.8 asserts no licence for qtbase
    as a whole: it then has the one Bandix takes it under, which the notices give."""
    title = f"Qt {qt_source[1]} (Debian source package {qt_source[0]})"
    documents = sorted((records.parent / "sbom").glob("qtbase-*.spdx"))
    if not documents:
        return Component("qt", "qtbase", qt_source[1], QT_LICENCE, qt_source, title, text, debian_purl(*qt_source))
    package = spdx_package(documents[-1], "SPDXRef-Package-qtbase")
    licences = [value for tag in ("PackageLicenseDeclared", "PackageLicenseConcluded")
                for value in package.get(tag, []) if value not in ("NOASSERTION", "NONE")]
    purls = [ref.split()[2] for ref in package.get("ExternalRef", [])
             if re.match(r"PACKAGE[-_]MANAGER purl \S+", ref)]
    if "PackageVersion" not in package:
        raise MissingRecord(f"qtbase: {documents[-1].name} gives it no version")
    supplier = package.get("PackageSupplier", [""])[0]
    return Component("qt", package["PackageName"][0], package["PackageVersion"][0], (licences or [QT_LICENCE])[0],
                     qt_source, title, text, purls[0] if purls else "",
                     re.sub(r"^(Organization|Person): *", "", supplier))


def spdx_package(document, identifier):
    """The package of a tag-value SPDX document with the given SPDXID, as tag → values."""
    blocks = []
    for tag, value in re.findall(r"^(\w+): *(<text>.*?</text>|[^\n]*)$", document.read_text(encoding="utf-8"),
                                 re.MULTILINE | re.DOTALL):
        # Each package, file, snippet or licence starts with its own tag; all else belongs to it.
        if tag in ("PackageName", "FileName", "SnippetSPDXID", "LicenseID") or not blocks:
            blocks.append({})
        blocks[-1].setdefault(tag, []).append(value.removeprefix("<text>").removesuffix("</text>").strip())
    for block in blocks:
        if "PackageName" in block and block.get("SPDXID", [""])[0] == identifier:
            return block
    raise MissingRecord(f"{document.name} records no package {identifier}")


def linked_inputs(map_file):
    """Each archive member and object file whose sections the linker kept, from its map."""
    text = Path(map_file).read_text(encoding="utf-8", errors="replace")
    kept = text.split("Linker script and memory map", 1)
    if len(kept) != 2:
        raise MissingRecord(f"{map_file} is not a GNU ld map file")
    inputs = set(re.findall(r"\s(/\S+?\.a)\(([^)\s]+)\)", kept[1]))
    objects = set(re.findall(r"\s(\S+?\.(?:o|obj))\s*$", kept[1], re.MULTILINE))
    ltrans = {path for path in objects if LTRANS.search(path)}
    inputs |= {(path, "") for path in objects - ltrans}
    if ltrans:
        # Link-time optimisation compiles the program and the members it loaded into new objects
        # of its own: what was kept can no longer be told per member, so every loaded one counts.
        inputs |= set(re.findall(r"^(/\S+?\.a)\(([^)\s]+)\)", kept[0], re.MULTILINE))
    return inputs


def qt_components(records, inputs):
    keys = {}
    for line in (records / OBJECTS).read_text(encoding="utf-8").splitlines():
        key, _, identifiers = line.partition("\t")
        keys.setdefault(key, set()).update(identifiers.split())
    found = set()
    for path, member in inputs:
        objects = re.search(r"/objects-[^/]+/(.+)$", path)
        key = f"objects/{objects.group(1)}" if objects else f"{os.path.basename(path)}:{member}"
        if key not in keys:
            raise MissingRecord(f"no record of the sources {path}({member}) was built from")
        found |= keys[key]
    return found


def acknowledgements(licence_ids):
    """The sentences owed for the licences among the given SPDX-style identifiers."""
    words = set(re.findall(r"[A-Za-z0-9.+-]+", " ".join(licence_ids)))
    return [sentence for licence, sentence in ACKNOWLEDGEMENTS.items() if licence in words]


def windows(records, map_file, output, subject):
    records = Path(records)
    inputs = linked_inputs(map_file)
    qt_prefix = str(records.parent) + "/"
    qt_inputs = {(path, member) for path, member in inputs if path.startswith(qt_prefix)}
    system_files = sorted({path for path, _ in inputs if path.startswith("/usr/")})
    others = sorted({path for path, _ in inputs - qt_inputs if path.startswith("/") and not path.startswith("/usr/")})
    if others:
        raise MissingRecord(f"{others[0]} is linked in, but is neither Qt, Debian's nor Bandix's own")
    if not qt_inputs:
        raise MissingRecord(f"{map_file} links no Qt from {qt_prefix}")
    qt_source = tuple((records / QT_SOURCE).read_text(encoding="utf-8").split())
    texts = LicenceTexts()
    qt_text = "\n".join(texts.section(name, (records / ATTRIBUTIONS / name).read_text(encoding="utf-8"))
                        for name in QT_LICENCES if (records / ATTRIBUTIONS / name).is_file())
    if not qt_text:
        raise MissingRecord("Qt: its licence texts are missing from " + str(records / ATTRIBUTIONS))
    qt = qt_component(records, qt_source,
                      f"Licence: GNU Lesser General Public License v3.0 only ({QT_LICENCE})\n{QT_OFFER}{qt_text}")
    bundled = attribution_components(records, qt_components(records, qt_inputs), texts, qt_source)
    runtime, runtime_licences = debian_components(system_files, texts)
    licence_ids = [component.licence for component in bundled] + runtime_licences
    write_outputs(output, preamble(acknowledgements(licence_ids)), [qt] + bundled + runtime, subject)


def linux(output, files, subject):
    components, licences = debian_components(files, LicenceTexts())
    write_outputs(output, preamble(acknowledgements(licences)), components, subject)


def write_outputs(output, preamble_text, components, subject):
    """The notices and the BOM of the same components, both checked before either is written."""
    output = Path(output)
    for component in components:
        check_licence(component)
        if len(component.source) != 2 or not all(component.source):
            raise MissingRecord(f"{component.name}: no record of the Debian source package it comes from")
    notices = preamble_text + "".join(f"\n{RULE}{component.title}\n{RULE}\n{component.text.rstrip()}\n"
                                      for component in components)
    # The notices are among the files that ship, with the bytes about to be written.
    files = shipped_files(output.parent, {output.name: notices.encode("utf-8")}, subject["ships"])
    bom = bom_document(subject, components, files)
    check_same_components(notices, bom)
    output.write_text(notices, encoding="utf-8")
    Path(subject["bom"]).write_text(bom_text(bom), encoding="utf-8")


def shipped_files(folder, pending, ships):
    """Each file that ships, by its name in the folder, with its SHA-256: those about to be
    written there and the others named. A link ships as a link, not as its target's bytes."""
    folder = folder.absolute()
    contents = {name: hashlib.sha256(data).hexdigest() for name, data in pending.items()}
    for path in (Path(ship).absolute() for ship in ships):
        if not path.is_relative_to(folder):
            raise MissingRecord(f"{path} ships, but is not in {folder}")
        name = path.relative_to(folder).as_posix()
        if not path.is_symlink() and name not in contents:
            contents[name] = hashlib.sha256(path.read_bytes()).hexdigest()
    return sorted(contents.items())


def bom_document(subject, components, files):
    """A CycloneDX 1.6 document: Bandix as its subject, each component, each file that ships."""
    bandix = {"type": "application", "bom-ref": "bandix", "name": "Bandix", "version": subject["version"],
              "licenses": [{"expression": "MIT"}]}
    if subject["commit"]:
        bandix["properties"] = [{"name": "bandix:commit", "value": subject["commit"]}]
    entries = [bom_component(component) for component in components]
    entries += [{"type": "file", "bom-ref": f"file:{name}", "name": name,
                 "hashes": [{"alg": "SHA-256", "content": digest}]} for name, digest in files]
    bom = {"bomFormat": "CycloneDX", "specVersion": "1.6", "version": 1,
           "metadata": {"timestamp": subject["timestamp"], "component": bandix},
           "components": entries}
    # The same content always gets the same serial number, so two builds of a commit match.
    bom["serialNumber"] = f"urn:uuid:{uuid.uuid5(uuid.NAMESPACE_URL, 'bandix:' + bom_text(bom))}"
    return bom


def bom_component(component):
    source, version = component.source
    entry = {"type": "library", "bom-ref": component.ref, "name": component.name,
             "licenses": [{"expression": component.licence}],
             "properties": [{"name": "bandix:notice", "value": component.title},
                            {"name": "bandix:source", "value": debian_purl(source, version)}]}
    if component.version:
        entry["version"] = component.version
    if component.purl:
        entry["purl"] = component.purl
    if component.supplier:
        entry["supplier"] = {"name": component.supplier}
    return entry


def bom_text(bom):
    return json.dumps(bom, indent=2, sort_keys=True, ensure_ascii=False) + "\n"


def check_same_components(notices, bom):
    """Each section of the notices has its component in the BOM, and each component its section."""
    sections = set(HEADING.findall(notices))
    listed = {prop["value"] for entry in bom["components"] for prop in entry.get("properties", [])
              if prop["name"] == "bandix:notice"}
    for title in sorted(sections ^ listed):
        where = "the notices but not the BOM" if title in sections else "the BOM but not the notices"
        raise MissingRecord(f"{title} is in {where}")


def subject(arguments):
    """Bandix as the BOM describes it: its version and commit, dated as the archive is. Built from
    the release's source archive, which has no history, it names no commit; it is then dated by
    SOURCE_DATE_EPOCH, which the packaging sets."""
    repository = Path(__file__).resolve().parent
    commit = arguments.commit or git(repository, "rev-parse", "HEAD")
    epoch = os.environ.get("SOURCE_DATE_EPOCH") or (commit and git(repository, "show", "-s", "--format=%ct", commit))
    if not epoch:
        raise MissingRecord("the bill of materials has no date: set SOURCE_DATE_EPOCH outside a git clone")
    timestamp = datetime.fromtimestamp(int(epoch), timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    return {"bom": arguments.bom, "version": arguments.version, "commit": commit, "timestamp": timestamp,
            "ships": arguments.ships}


def git(repository, *arguments):
    """Git's answer in the repository, or "" where it has no history (or there is no git)."""
    try:
        return subprocess.run(["git", "-C", str(repository), *arguments], check=True, capture_output=True,
                              text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


QT_OFFER = """
Bandix uses Qt under the LGPL-3.0. Qt's corresponding source is the Debian source package named
above (its .dsc file and its orig and debian tarballs), published with Bandix's own source in
the same release as this archive. The section "Rebuilding with your own Qt" of Bandix's README.md
(in that source) gives the configure line and the commands to rebuild Bandix with a modified Qt.
"""


def preamble(sentences):
    lines = ["Third-party software in this copy of Bandix",
             "",
             "Bandix itself is under the MIT License (LICENSE, beside this file). It carries the",
             "components below, each under its own licence, given here in full."]
    if sentences:
        lines += [""] + sentences
    return "\n".join(lines) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(prog="notices.py", usage=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    recording = commands.add_parser("record")
    recording.add_argument("paths", nargs=3)
    for name, paths in (("windows", 3), ("linux", "+")):
        command = commands.add_parser(name)
        command.add_argument("paths", nargs=paths)
        command.add_argument("--bom", required=True)
        command.add_argument("--version", required=True)
        command.add_argument("--commit")
        command.add_argument("--ships", action="append", default=[])
    arguments = parser.parse_args(argv[1:])
    try:
        if arguments.command == "record":
            record(*arguments.paths)
        elif arguments.command == "windows":
            windows(*arguments.paths, subject(arguments))
        else:
            linux(arguments.paths[0], arguments.paths[1:], subject(arguments))
    except MissingRecord as error:
        # No BOM of an earlier run may pass for this one's.
        if arguments.command != "record":
            Path(arguments.bom).unlink(missing_ok=True)
        sys.exit(f"notices: {error}")


if __name__ == "__main__":
    main(sys.argv)
