#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
"""Third-party notices and a bill of materials for what an archive carries, made in one pass
from the components' own records.

  notices.py record SOURCE BUILD RECORDS
      After a Qt build: keeps the Qt source's licence and attribution files (qt_attribution.json)
      and, for every object file of the build, the attributions whose files the compiler read for
      it, so the notices can later be made for exactly what a program links in.
  notices.py windows RECORDS MAP OUTPUT --bom BOM --version VERSION [--commit C] [--ships FILE]...
      The notices of a statically linked Windows program, from its linker map: Qt and each
      component compiled into the parts of Qt it links, and each MinGW-w64 runtime library.
  notices.py linux OUTPUT FILE... --bom BOM --version VERSION [--commit C] [--ships FILE]...
      The notices of the libraries an archive copies, from Debian's copyright records.

OUTPUT is written at the top of the folder that ships. BOM is the same components as a
CycloneDX 1.6 document, with Bandix VERSION at commit C (default: the clone's HEAD) as its
subject, and OUTPUT and each other FILE that ships in that folder with its SHA-256; it is dated
SOURCE_DATE_EPOCH, else the commit's time.

Fails, naming the component or file, where a record is missing or a licence is no SPDX
expression, and then writes neither file.
Debian's records are read from the system at DPKG_ROOT if set, as dpkg-query itself does.
"""

import argparse
import functools
import hashlib
import json
import logging
import os
import re
import shutil
import subprocess
import sys
import uuid
from collections import namedtuple
from datetime import datetime, timezone
from pathlib import Path
from urllib.parse import quote

try:
    import debian.copyright
    from debian.changelog import Changelog
    from license_expression import ExpressionError, LicenseSymbol, Licensing, get_spdx_licensing
except ImportError as error:
    needs = "Debian's python3, with python3-debian and python3-license-expression"
    sys.exit(f"notices: {error}: it runs on {needs}")

ATTRIBUTIONS = "attributions"
OBJECTS = "objects.tsv"
QT_SOURCE = "qt-source.txt"
# dpkg-query finds packages under DPKG_ROOT by itself; the files they install are read there too.
SYSTEM_ROOT = Path(os.environ.get("DPKG_ROOT") or "/")
COMMON_LICENCE = re.compile(r"/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]")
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
# The SPDX licence list python3-license-expression ships: each identifier, current or deprecated
# (which it keeps as other names of a licence), and whether it names an exception. Its index
# gives a few licences other names too that SPDX never had, and LicenseRef-s of its own.
SPDX = get_spdx_licensing()
NOT_SPDX = {"BSD-2", "Assembly-exception", "Verbatim-man-pages"}
SPDX_IDENTIFIERS = {
    name: symbol.is_exception
    for symbol in SPDX.known_symbols.values()
    for name in (symbol.key, *symbol.aliases)
    if re.fullmatch(r"(?!LicenseRef-)[A-Za-z0-9.-]+", name) and name not in NOT_SPDX
}
LICENCE_REF = re.compile(r"(DocumentRef-[A-Za-z0-9.-]+:)?LicenseRef-[A-Za-z0-9.-]+")
SPDX_NAMES = {name.lower(): (name, exception) for name, exception in SPDX_IDENTIFIERS.items()}
# Debian's copyright records name licences by short names of their own, joined by "and", "or"
# and "with … exception" as an expression of unknown symbols would be. The names differ from
# SPDX's in more than letter case; one in none of the lists stays Debian's, as a LicenseRef,
# rather than be guessed.
DEBIAN_SYNOPSIS = Licensing()
DEBIAN_LICENCES = {
    "expat": "MIT",
    "boost-1.0": "BSL-1.0",
    "sil-ofl-1.1": "OFL-1.1",
    "gfdl-niv-1.3": "GFDL-1.3-no-invariants-only",
}
DEBIAN_EXCEPTIONS = {"qt-1.0": "Qt-GPL-exception-1.0", "gcc-3.1": "GCC-exception-3.1"}
DEBIAN_EXCEPTION = re.compile(r"(\S+) +exception", re.IGNORECASE)
GNU_LICENCE = re.compile(r"(A?GPL|LGPL|GFDL)-(\d)(\.\d)?(\+?)$")
# Sources whose copyright record is prose, not Debian's machine-readable format, so no licence
# can be read from it. GCC's runtime, the part of it a program links, is under its exception.
PROSE_RECORD_LICENCES = {"gcc-mingw-w64": "GPL-3.0-or-later WITH GCC-exception-3.1"}
LTRANS = re.compile(r"\.ltrans\d*\.ltrans\.o$")
PREAMBLE = """Third-party software in this copy of Bandix

Bandix itself is under the MIT License (LICENSE, beside this file). It carries the
components below, each under its own licence, given here in full.
"""
QT_OFFER = """
Bandix uses Qt under the LGPL-3.0. Qt's corresponding source is the Debian source package named
above (its .dsc file and its orig and debian tarballs), published with Bandix's own source in
the same release as this archive. The section "Rebuilding with your own Qt" of Bandix's README.md
(in that source) gives the configure line and the commands to rebuild Bandix with a modified Qt.
"""

# One component an archive carries: its section of the notices and its entry in the BOM. Its
# source is the Debian source package it comes from, as (name, version).
Component = namedtuple(
    "Component", "ref name version licence source title text purl supplier", defaults=("", "")
)


class MissingRecord(Exception):
    pass


def licence_section(first_names, name, text):
    """A licence text in full the first time the notices give it, and by the name it was first
    given under afterwards: Qt, FreeType and the MinGW runtime name the same GPL and FreeType
    texts under several names, which would otherwise take a third of the file."""
    words = " ".join(text.split())
    if words in first_names:
        return f"\n{RULE}{name}:\n\nThe same text as {first_names[words]}, given above.\n"
    first_names[words] = name
    return f"\n{RULE}{name}:\n\n{text}"


def run(command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def read_attributions(json_file):
    # Qt's files hold line breaks inside strings, which strict JSON forbids.
    entries = json.loads(json_file.read_text(encoding="utf-8"), strict=False)
    return entries if isinstance(entries, list) else [entries]


def licence_files(entry):
    files = list(entry.get("LicenseFiles", []))
    return files + [entry[key] for key in ("LicenseFile", "CopyrightFile") if key in entry]


def scopes(folder, entry):
    """The source-relative files or folders an attribution covers. Qt 6.4 writes its files as one
    string; 6.8 as a list too."""
    names = [entry["Path"]] if "Path" in entry else entry.get("Files", ["."])
    names = names.split() if isinstance(names, str) else names
    return [os.path.normpath(f"{folder}/{name}") for name in names]


def object_keys(build):
    """Object file → its name where Qt installs it: "ARCHIVE:MEMBER" for an archive's member,
    from build.ninja's archive rules, and "objects/TARGET/PATH" for an object library's object
    (installed as lib/objects-<config>/TARGET/PATH)."""
    rule = re.compile(r"^build (\S+\.a): \S*STATIC_LIBRARY_LINKER\S* (.*?)(?: \||$)", re.MULTILINE)
    members = {
        obj: f"{os.path.basename(archive)}:{os.path.basename(obj)}"
        for archive, objects in rule.findall((build / "build.ninja").read_text(encoding="utf-8"))
        for obj in objects.split()
    }

    def key(obj):
        match = re.search(r"CMakeFiles/([^/]+)\.dir/(.+)$", obj)
        return members.get(obj) or (match and f"objects/{match.group(1)}/{match.group(2)}")

    return key


def keep(source, name, records):
    if (source / name).is_file():
        copy = records / ATTRIBUTIONS / name
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source / name, copy)


def record(source, build, records):
    source, build, records = Path(source).resolve(), Path(build).resolve(), Path(records)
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
    # The Debian source package the libraries come from, as its changelog's latest entry names it.
    with open(source / "debian/changelog", encoding="utf-8") as changelog:
        latest = Changelog(changelog, max_blocks=1)
    (records / QT_SOURCE).write_text(f"{latest.package} {latest.version}\n", encoding="utf-8")

    # The compiler names most sources through the build's include folders ("build/include/
    # QtCore/../../../source/…"), so each path is made plain before it is matched.
    @functools.cache
    def covering(path):
        relative = os.path.relpath(os.path.normpath(os.path.join(build, path)), source)
        return {
            ident
            for ident, paths in attributions
            if any(relative == scope or relative.startswith(scope + "/") for scope in paths)
        }

    key, rows = object_keys(build), []
    deps = run(["ninja", "-C", str(build), "-t", "deps"])
    for obj, lines in re.findall(r"^(\S[^:\n]*):.*\n?((?: .*\n?)*)", deps, re.MULTILINE):
        if key(obj):
            found = set().union(*(covering(p.strip()) for p in lines.splitlines() if p.strip()))
            rows.append(f"{key(obj)}\t{' '.join(sorted(found))}\n")
    (records / OBJECTS).write_text("".join(sorted(rows)), encoding="utf-8")


def debian_package(path):
    for candidate in dict.fromkeys([os.path.realpath(path), os.path.normpath(path)]):
        found = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if found.returncode == 0:
            return found.stdout.split(":", 1)[0].split(",")[0].strip()
    raise MissingRecord(
        f"{path} belongs to no installed Debian package, so it has no copyright record"
    )


def debian_components(files, first_names):
    """One component per Debian source package: its copyright record and the licences it names.
    Also the short names its License fields give, for the acknowledgements they ask for."""
    by_source = {}
    for path in files:
        package = debian_package(path)
        query = ["dpkg-query", "-W", "-f=${source:Package}\t${source:Version}", package]
        by_source.setdefault(tuple(run(query).split("\t")), set()).add(package.split(":")[0])
    components, licences = [], []
    for (source, version), packages in sorted(by_source.items()):
        doc = SYSTEM_ROOT / "usr/share/doc"
        copyrights = sorted({(doc / package / "copyright").resolve() for package in packages})
        missing = [str(path) for path in copyrights if not path.is_file()]
        if missing:
            raise MissingRecord(f"{source}: no copyright record at {', '.join(missing)}")
        # Binary packages of one source mostly carry the same record.
        records = list(dict.fromkeys(path.read_text(encoding="utf-8") for path in copyrights))
        text = "\n".join(records)
        for name in sorted(set(COMMON_LICENCE.findall(text))):
            if not (SYSTEM_ROOT / name[1:]).is_file():
                raise MissingRecord(
                    f"{source}: its copyright record names {name}, which is missing"
                )
            text += licence_section(first_names, name, (SYSTEM_ROOT / name[1:]).read_text("utf-8"))
        expression, names = record_licence(source, records)
        licences += names
        title = f"{source} {version} (Debian packages {', '.join(sorted(packages))})"
        text = f"{QT_OFFER}\n{text}" if source == "qt6-base" else text
        ident, purl = (source, version), debian_purl(source, version)
        components.append(
            Component(f"debian:{source}", *ident, expression, ident, title, text, purl)
        )
    return components, licences


def debian_purl(source, version):
    return f"pkg:deb/debian/{source}@{quote(version, safe='')}?arch=source"


def record_licence(source, records):
    """The SPDX expression of all the licences a source's copyright records give its files, and
    the short names of every licence they give."""
    if source in PROSE_RECORD_LICENCES:
        return PROSE_RECORD_LICENCES[source], [PROSE_RECORD_LICENCES[source]]
    terms, names = set(), []
    for text in records:
        try:
            paragraphs = debian.copyright.Copyright(text.splitlines(), strict=False)
            names += [p.license.synopsis for p in paragraphs.all_paragraphs() if p.license]
            # The packaging's own files do not ship.
            shipped = [p for p in paragraphs.all_files_paragraphs() if p.license]
            shipped = [p for p in shipped if not all(f.startswith("debian/") for f in p.files)]
        except debian.copyright.Error:
            raise MissingRecord(
                f"{source}: its copyright record is not machine-readable, so its licence is unknown"
            ) from None
        terms |= {debian_licence(source, p.license.synopsis) for p in shipped if p.license.synopsis}
    if not terms:
        raise MissingRecord(f"{source}: its copyright record gives no licence")
    if len(terms) == 1:
        return terms.pop(), names
    return " AND ".join(f"({term})" if " " in term else term for term in sorted(terms)), names


def debian_licence(source, synopsis):
    """A License field's short names ("GPL-2+ or Expat", "GPL-3 with Qt-1.0 exception") as SPDX:
    "and" binds before "or", as in Debian's format, whose commas would reorder them."""
    if "," in synopsis:
        raise MissingRecord(
            f'{source}: its licence "{synopsis}" groups names with commas, which this cannot read'
        )
    try:
        # A name may hold characters no licence key can ("MIT/X11", "(BSD like)"); it stays a
        # LicenseRef all the same, whose name spells them as "-".
        expression = DEBIAN_SYNOPSIS.parse(re.sub(r"[^-:\w\s.+]", "_", synopsis))
    except ExpressionError:
        # Not even Debian's syntax ("GPL-2 or"): one name of its own.
        return debian_licence_name(synopsis)
    spdx = {symbol: LicenseSymbol(debian_licence_term(symbol)) for symbol in expression.symbols}
    return expression.subs(spdx).render()


def debian_licence_term(symbol):
    """A licence name, or a licence "with" an "… exception", as SPDX's: Debian's exception names
    are SPDX's but for the word "exception"; an exception SPDX lacks makes a LicenseRef of both."""
    if not hasattr(symbol, "exception_symbol"):
        return debian_licence_name(symbol.key)
    licence, exception = symbol.license_symbol.key, symbol.exception_symbol.key
    named = DEBIAN_EXCEPTION.fullmatch(exception)
    if named and " " not in licence:
        name = named.group(1)
        spdx = DEBIAN_EXCEPTIONS.get(name.lower()) or spdx_name(name, exception=True)
        if spdx:
            return f"{debian_licence_name(licence)} WITH {spdx}"
    return licence_ref(f"{licence} with {exception}")


def debian_licence_name(name):
    gnu = GNU_LICENCE.match(name)
    if gnu:
        family, major, minor, later = gnu.groups()
        return f"{family}-{major}{minor or '.0'}-{'or-later' if later else 'only'}"
    spdx = DEBIAN_LICENCES.get(name.lower()) or spdx_name(name, exception=False)
    return spdx or licence_ref(name)


def licence_ref(name):
    return "LicenseRef-Debian-" + re.sub(r"[^A-Za-z0-9.-]+", "-", name).strip("-")


def spdx_name(name, exception):
    spelling, is_exception = SPDX_NAMES.get(name.lower(), (None, None))
    return spelling if is_exception == exception else None


def check_licence(component):
    """Refuses a licence that is no SPDX expression of identifiers spelt as SPDX spells them and
    LicenseRef-s, with an exception after each WITH and nowhere else."""
    try:
        parsed = SPDX.parse(component.licence, strict=True)
    except ExpressionError:
        parsed = None
    names = set(re.findall(r"[^\s()]+", component.licence)) - {"AND", "OR", "WITH"}
    spelt = all(n.removesuffix("+") in SPDX_IDENTIFIERS or LICENCE_REF.fullmatch(n) for n in names)
    if parsed is None or not spelt:
        licence = component.licence
        raise MissingRecord(f'{component.name}: its licence "{licence}" is no SPDX expression')


def attribution_components(records, identifiers, first_names, qt_source):
    components, found = [], set()
    for json_file in sorted((records / ATTRIBUTIONS).rglob("qt_attribution.json")):
        for entry in (e for e in read_attributions(json_file) if e["Id"] in identifiers):
            ident, name, licence = entry["Id"], entry["Name"], entry.get("LicenseId", "")
            found.add(ident)
            lines = [f"Licence: {entry.get('License', '')} ({licence})"]
            if "Copyright" in entry:
                lines.append(f"Copyright: {entry['Copyright']}")
            for file in licence_files(entry):
                if not (json_file.parent / file).is_file():
                    raise MissingRecord(f"{name} ({ident}): its licence file {file} is missing")
                text = (json_file.parent / file).read_text(encoding="utf-8", errors="replace")
                lines.append(licence_section(first_names, file, text))
            title = f"{name}{' ' + entry['Version'] if 'Version' in entry else ''}, in Qt"
            version, text = entry.get("Version", ""), "\n".join(lines)
            ref = f"qt-attribution:{ident}"
            components.append(Component(ref, name, version, licence, qt_source, title, text))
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
        purl = debian_purl(*qt_source)
        return Component("qt", "qtbase", qt_source[1], QT_LICENCE, qt_source, title, text, purl)
    package = spdx_package(documents[-1], "SPDXRef-Package-qtbase")
    if "PackageVersion" not in package:
        raise MissingRecord(f"qtbase: {documents[-1].name} gives it no version")
    tags = ("PackageLicenseDeclared", "PackageLicenseConcluded")
    licences = [v for tag in tags for v in package.get(tag, []) if v not in ("NOASSERTION", "NONE")]
    references = package.get("ExternalRef", [])
    purls = [ref.split()[2] for ref in references if re.match(r"PACKAGE[-_]MANAGER purl \S", ref)]
    supplier = re.sub(r"^(Organization|Person): *", "", package.get("PackageSupplier", [""])[0])
    name, version = package["PackageName"][0], package["PackageVersion"][0]
    licence, purl = (licences or [QT_LICENCE])[0], (purls or [""])[0]
    return Component("qt", name, version, licence, qt_source, title, text, purl, supplier)


def spdx_package(document, identifier):
    """The package of a tag-value SPDX document with the given SPDXID, as tag → values."""
    blocks, text = [], document.read_text(encoding="utf-8")
    for tag, value in re.findall(r"^(\w+): *(<text>.*?</text>|[^\n]*)$", text, re.M | re.S):
        # Each package, file, snippet or licence starts with its own tag; all else belongs to it.
        if tag in ("PackageName", "FileName", "SnippetSPDXID", "LicenseID") or not blocks:
            blocks.append({})
        value = value.removeprefix("<text>").removesuffix("</text>").strip()
        blocks[-1].setdefault(tag, []).append(value)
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
    """The attributions whose files the linked Qt objects were compiled from."""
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


def opening(licence_ids):
    """The notices' opening, with the sentences owed for the licences among those named."""
    words = set(re.findall(r"[A-Za-z0-9.+-]+", " ".join(licence_ids)))
    owed = "".join(f"\n{sentence}" for name, sentence in ACKNOWLEDGEMENTS.items() if name in words)
    return PREAMBLE + owed + ("\n" if owed else "")


def windows(records, map_file, output, subject):
    records = Path(records)
    inputs = linked_inputs(map_file)
    qt_prefix = str(records.parent) + "/"
    qt_inputs = {(path, member) for path, member in inputs if path.startswith(qt_prefix)}
    system_files = sorted({path for path, _ in inputs if path.startswith("/usr/")})
    others = sorted(p for p, _ in inputs - qt_inputs if re.match(r"/(?!usr/)", p))
    if others:
        raise MissingRecord(
            f"{others[0]} is linked in, but is neither Qt, Debian's nor Bandix's own"
        )
    if not qt_inputs:
        raise MissingRecord(f"{map_file} links no Qt from {qt_prefix}")
    qt_source = tuple((records / QT_SOURCE).read_text(encoding="utf-8").split())
    first_names, folder = {}, records / ATTRIBUTIONS
    texts = [
        licence_section(first_names, name, (folder / name).read_text(encoding="utf-8"))
        for name in QT_LICENCES
        if (folder / name).is_file()
    ]
    if not texts:
        raise MissingRecord(f"Qt: its licence texts are missing from {records / ATTRIBUTIONS}")
    qt_licence = f"Licence: GNU Lesser General Public License v3.0 only ({QT_LICENCE})\n"
    qt = qt_component(records, qt_source, qt_licence + QT_OFFER + "\n".join(texts))
    bundled = qt_components(records, qt_inputs)
    bundled = attribution_components(records, bundled, first_names, qt_source)
    runtime, runtime_licences = debian_components(system_files, first_names)
    notices_opening = opening([component.licence for component in bundled] + runtime_licences)
    write_outputs(output, notices_opening, [qt] + bundled + runtime, subject)


def linux(output, files, subject):
    components, licences = debian_components(files, {})
    write_outputs(output, opening(licences), components, subject)


def write_outputs(output, opening, components, subject):
    """The notices and the BOM of the same components, both checked before either is written."""
    output = Path(output)
    for component in components:
        check_licence(component)
        if len(component.source) != 2 or not all(component.source):
            raise MissingRecord(
                f"{component.name}: no record of the Debian source package it comes from"
            )
    sections = (f"\n{RULE}{c.title}\n{RULE}\n{c.text.rstrip()}\n" for c in components)
    notices = opening + "".join(sections)
    # The notices are among the files that ship, with the bytes about to be written.
    files = shipped_files(output.parent, {output.name: notices.encode("utf-8")}, subject["ships"])
    bom = bom_document(subject, components, files)
    # Each section of the notices has its component in the BOM, and each component its section.
    properties = [prop for entry in bom["components"] for prop in entry.get("properties", [])]
    listed = {prop["value"] for prop in properties if prop["name"] == "bandix:notice"}
    sections = set(HEADING.findall(notices))
    for title in sorted(sections ^ listed):
        where = ("the notices but not the BOM", "the BOM but not the notices")[title in listed]
        raise MissingRecord(f"{title} is in {where}")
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
    bandix = {"type": "application", "bom-ref": "bandix", "name": "Bandix"}
    bandix |= {"version": subject["version"], "licenses": [{"expression": "MIT"}]}
    if subject["commit"]:
        bandix["properties"] = [{"name": "bandix:commit", "value": subject["commit"]}]
    entries = [bom_component(component) for component in components]
    for name, digest in files:
        hashes = [{"alg": "SHA-256", "content": digest}]
        entries.append({"type": "file", "bom-ref": f"file:{name}", "name": name, "hashes": hashes})
    bom = {"bomFormat": "CycloneDX", "specVersion": "1.6", "version": 1, "components": entries}
    bom["metadata"] = {"timestamp": subject["timestamp"], "component": bandix}
    # The same content always gets the same serial number, so two builds of a commit match.
    bom["serialNumber"] = f"urn:uuid:{uuid.uuid5(uuid.NAMESPACE_URL, 'bandix:' + bom_text(bom))}"
    return bom


def bom_component(component):
    notice = {"name": "bandix:notice", "value": component.title}
    source = {"name": "bandix:source", "value": debian_purl(*component.source)}
    entry = {"type": "library", "bom-ref": component.ref, "name": component.name}
    entry |= {"licenses": [{"expression": component.licence}], "properties": [notice, source]}
    optional = {"version": component.version, "purl": component.purl}
    entry |= {key: value for key, value in optional.items() if value}
    if component.supplier:
        entry["supplier"] = {"name": component.supplier}
    return entry


def bom_text(bom):
    return json.dumps(bom, indent=2, sort_keys=True, ensure_ascii=False) + "\n"


def subject(arguments):
    """Bandix as the BOM describes it: its version and commit, dated as the archive is. Built from
    the release's source archive, which has no history, it names no commit; it is then dated by
    SOURCE_DATE_EPOCH, which the packaging sets."""
    commit = arguments.commit or git("rev-parse", "HEAD")
    epoch = (
        os.environ.get("SOURCE_DATE_EPOCH") or commit and git("show", "-s", "--format=%ct", commit)
    )
    if not epoch:
        raise MissingRecord(
            "the bill of materials has no date: set SOURCE_DATE_EPOCH outside a git clone"
        )
    timestamp = datetime.fromtimestamp(int(epoch), timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    described = {"bom": arguments.bom, "version": arguments.version, "commit": commit}
    return described | {"timestamp": timestamp, "ships": arguments.ships}


def git(*arguments):
    """Git's answer in this clone, or "" where it has no history (or there is no git)."""
    try:
        return run(["git", "-C", str(Path(__file__).resolve().parent), *arguments]).strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


def main(argv):
    parser = argparse.ArgumentParser(prog="notices.py", usage=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("record").add_argument("paths", nargs=3)
    for name, paths in (("windows", 3), ("linux", "+")):
        command = commands.add_parser(name)
        command.add_argument("paths", nargs=paths)
        command.add_argument("--bom", required=True)
        command.add_argument("--version", required=True)
        command.add_argument("--commit")
        command.add_argument("--ships", action="append", default=[])
    arguments = parser.parse_args(argv[1:])
    # python3-debian warns of each record whose Format is an older spelling of the format's URL.
    logging.getLogger("debian").setLevel(logging.ERROR)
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
