"""tools/notices.py on a small linker map, a Qt build's records (qt/) and a Debian system
(debian/, as DPKG_ROOT), against the notices and the bill of materials they must make."""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

FIXTURE = Path(__file__).resolve().parent
SCRIPT = FIXTURE.parent.parent / "tools/notices.py"


class NoticesRun(unittest.TestCase):
    """The Windows notices of the fixture's link, in a folder of their own beside their BOM, from a
    copy of the Qt records that a test may change."""

    def setUp(self):
        work = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, work)
        shutil.copytree(FIXTURE / "qt", work / "qt")
        self.records, self.map = work / "qt/records", work / "Bandix.map"
        link = (FIXTURE / "Bandix.map.in").read_text(encoding="utf-8")
        self.map.write_text(link.replace("@NOTICES_QT_PREFIX@", str(work / "qt")), encoding="utf-8")
        self.folder, self.bom = work / "folder", work / "folder.cdx.json"
        self.folder.mkdir()

    def notices(self, *ships):
        command = [sys.executable, SCRIPT, "windows", self.records, self.map]
        command += [
            self.folder / "THIRD-PARTY-NOTICES.txt",
            "--bom",
            self.bom,
            "--version",
            "1.0.0",
        ]
        command += ["--commit", "0123456789abcdef0123456789abcdef01234567"]
        command += [f"--ships={path}" for path in ships]
        system = {"DPKG_ROOT": str(FIXTURE / "debian"), "SOURCE_DATE_EPOCH": "1700000000"}
        return subprocess.run(command, env=os.environ | system, capture_output=True, text=True)


class NoticesTest(NoticesRun):
    def test_writes_the_notices_and_the_bom_of_the_link(self):
        # The BOM lists the files of the notices' folder: the notices and a licence, not a link.
        shutil.copyfile(FIXTURE / "debian/usr/share/common-licenses/GPL-3", self.folder / "LICENSE")
        (self.folder / "COPYING").symlink_to("LICENSE")
        run = self.notices(self.folder / "LICENSE", self.folder / "COPYING")
        self.assertEqual(run.returncode, 0, run.stderr)
        for written, expected in [
            (self.folder / "THIRD-PARTY-NOTICES.txt", FIXTURE / "THIRD-PARTY-NOTICES.txt"),
            (self.bom, FIXTURE / "Bandix.cdx.json"),
        ]:
            self.assertEqual(
                written.read_text(encoding="utf-8"), expected.read_text(encoding="utf-8")
            )

    def test_reads_debian_licence_names_as_spdx(self):
        found = importlib.util.spec_from_file_location("notices", SCRIPT)
        notices = importlib.util.module_from_spec(found)
        found.loader.exec_module(notices)
        for debian, spdx in [
            ("GPL-2+ or Expat", "GPL-2.0-or-later OR MIT"),
            ("zlib and LGPL-2.1 or GPL-3", "(Zlib AND LGPL-2.1-only) OR GPL-3.0-only"),
            # A deprecated SPDX identifier is SPDX's still: Debian 13's MinGW-w64 record names one.
            ("BSD-2-clause-NetBSD and ISC", "BSD-2-Clause-NetBSD AND ISC"),
            ("GPL-3 with GCC-3.1 exception", "GPL-3.0-only WITH GCC-exception-3.1"),
            ("GPL-2+ with OpenSSL exception", "LicenseRef-Debian-GPL-2-with-OpenSSL-exception"),
            ("MIT/X11 (BSD like)", "LicenseRef-Debian-MIT-X11-BSD-like"),
            ("BSD-2", "LicenseRef-Debian-BSD-2"),
            ("GPL-2 or", "LicenseRef-Debian-GPL-2-or"),
        ]:
            self.assertEqual(notices.debian_licence("test", debian), spdx, debian)


class NoticesRefusalTest(NoticesRun):
    def test_refuses_a_licence_that_is_no_spdx_expression(self):
        # Neither file is written, nor is an earlier BOM left behind.
        attribution = self.records / "attributions/src/3rdparty/libjpeg/qt_attribution.json"
        text = attribution.read_text(encoding="utf-8")
        attribution.write_text(text.replace('"IJG"', '"IJG-Nine"'), encoding="utf-8")
        self.bom.write_text("{}", encoding="utf-8")
        run = self.notices()
        self.assertNotEqual(run.returncode, 0)
        self.assertIn('LibJPEG: its licence "IJG-Nine" is no SPDX expression', run.stderr)
        self.assertFalse(self.bom.exists())
        self.assertFalse((self.folder / "THIRD-PARTY-NOTICES.txt").exists())
