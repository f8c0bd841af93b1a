"""The web build's copy of the texts into the site (SiteTexts.py, run by the
site target at every build): a served text edited in place survives the
next build, and one left alone follows data/."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "tools/SiteTexts.py")
TEXTS = ["t10_uvod.txt", "t10_Butt1.txt", "t10_Img1.txt", "t10_Img1_dole.txt"]
BOM = b"\xef\xbb\xbf"


class SiteTexts(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.folder.name)
        self.data, self.site, self.record = root / "data", root / "build" / "site", root / "build" / "texts.sha256"
        self.data.mkdir()
        self.site.mkdir(parents=True)
        for name in TEXTS:
            self.write_data(name, f"{name} verze 1\r\n")

    def tearDown(self):
        self.folder.cleanup()

    def write_data(self, name, text):
        (self.data / name).write_bytes(BOM + text.encode())

    def build(self):
        """One build's copy of the texts; returns what it printed."""
        run = subprocess.run([sys.executable, TOOL, self.record, self.site] + [self.data / name for name in TEXTS],
                             capture_output=True, text=True, check=True)
        return run.stdout

    def assert_served(self, name, source):
        self.assertEqual((self.site / name).read_bytes(), source, name)

    def test_a_build_writes_every_text_and_an_unedited_one_follows_data(self):
        self.build()
        for name in TEXTS:
            self.assert_served(name, (self.data / name).read_bytes())
        self.write_data("t10_Butt1.txt", "t10_Butt1.txt verze 2\r\n")
        self.assertEqual(self.build(), "")
        self.assert_served("t10_Butt1.txt", (self.data / "t10_Butt1.txt").read_bytes())

    def test_an_edited_text_is_kept_and_named_while_the_others_follow_data(self):
        self.build()
        edited = BOM + "Učitelův úvod\r\n".encode()
        (self.site / "t10_uvod.txt").write_bytes(edited)
        for rebuild in ["the same data", "newer data"]:
            with self.subTest(rebuild=rebuild):
                if rebuild == "newer data":
                    for name in TEXTS:
                        self.write_data(name, f"{name} verze 2\r\n")
                said = self.build()
                self.assert_served("t10_uvod.txt", edited)
                self.assertIn(str(self.site / "t10_uvod.txt"), said)
                self.assertIn(str(self.data / "t10_uvod.txt"), said)
                for name in TEXTS[1:]:
                    self.assert_served(name, (self.data / name).read_bytes())
                    self.assertNotIn(name, said)

    def test_a_text_with_no_record_is_kept_unless_it_is_the_builds(self):
        # A site folder from a build that kept no record: the build cannot
        # tell an edit there from an older data/, so it keeps what differs.
        older = BOM + b"t10_Img1.txt starsi\r\n"
        (self.site / "t10_Img1.txt").write_bytes(older)
        (self.site / "t10_Img1_dole.txt").write_bytes((self.data / "t10_Img1_dole.txt").read_bytes())
        said = self.build()
        self.assert_served("t10_Img1.txt", older)
        self.assertIn("t10_Img1.txt", said)
        self.write_data("t10_Img1_dole.txt", "t10_Img1_dole.txt verze 2\r\n")
        self.build()
        self.assert_served("t10_Img1_dole.txt", (self.data / "t10_Img1_dole.txt").read_bytes())

    def test_a_removed_text_is_written_again_and_then_follows_data(self):
        self.build()
        (self.site / "t10_uvod.txt").unlink()
        self.build()
        self.assert_served("t10_uvod.txt", (self.data / "t10_uvod.txt").read_bytes())
        self.write_data("t10_uvod.txt", "t10_uvod.txt verze 2\r\n")
        self.build()
        self.assert_served("t10_uvod.txt", (self.data / "t10_uvod.txt").read_bytes())

    def test_an_edit_that_matches_data_follows_data_again(self):
        self.build()
        self.write_data("t10_uvod.txt", "t10_uvod.txt verze 2\r\n")
        (self.site / "t10_uvod.txt").write_bytes((self.data / "t10_uvod.txt").read_bytes())
        self.build()
        self.write_data("t10_uvod.txt", "t10_uvod.txt verze 3\r\n")
        self.assertEqual(self.build(), "")
        self.assert_served("t10_uvod.txt", (self.data / "t10_uvod.txt").read_bytes())


if __name__ == "__main__":
    unittest.main()
