"""The user's commands. Needs Wine up: commands_test.py SCRATCH_FOLDER"""

import os
import shutil
import subprocess
import sys
import unittest
from datetime import date, time
from pathlib import Path

import xlwt

ROOT = Path(__file__).resolve().parents[2]
SAMPLE = ROOT / "samples/movies.xls"
FOLDER = Path(sys.argv.pop())


def run_import(workbook):
    command = [ROOT / "tools/scripts/trial", FOLDER, "import", workbook]
    return subprocess.run(command, capture_output=True, check=False)


class TrialImport(unittest.TestCase):
    def setUp(self):
        shutil.rmtree(FOLDER, ignore_errors=True)
        (FOLDER / "Plugins").mkdir(parents=True)

    def assert_fails(self, result, line):
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stderr.decode(), line + "\n")

    def test_the_sample_gives_its_records_and_nothing_else(self):
        result = run_import(SAMPLE)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(result.stdout, (ROOT / "tests/plugin/sample-records.txt").read_bytes())

    def test_the_saved_map_meets_the_cells_types_and_range_up_to_a_failure(self):
        (FOLDER / "Plugins/excelconf.cfg").write_bytes(b"1\r\n16\r\n42\r\n15\r\n")
        book = xlwt.Workbook()
        book.dates_1904 = True
        sheet = book.add_sheet("From B3")
        sheet.write(2, 1, date(2007, 12, 31), xlwt.easyxf(num_format_str="D-MMM-YY"))
        sheet.write(2, 3, time(1, 30), xlwt.easyxf(num_format_str="h:mm"))
        sheet.write(3, 2, "not\nyet")
        book.save(FOLDER / "my films.xls")

        result = run_import(FOLDER / "my films.xls")
        self.assertEqual(
            result.stdout,
            b"<xml><movie><dateadded>2007-12-31</dateadded>\r\n"
            b"<comment>0.0625</comment>\r\n</movie>\r\n</xml>\r\n",
        )
        self.assert_fails(result, "Import failed: 'not yet' is not a valid boolean value")

    def test_a_missing_or_damaged_file_is_told_in_one_line(self):
        path = FOLDER / "cut.xls"
        self.assert_fails(run_import(path), f"Cannot read {path}: No such file or directory")
        path.write_bytes(SAMPLE.read_bytes()[:1500])
        self.assert_fails(
            run_import(path), f"Cannot read {path}: it is damaged, or not an .xls workbook"
        )


class RunScript(unittest.TestCase):
    def test_what_it_cannot_do_is_said_on_standard_error(self):
        for words, beginning in [
            ([], b"Usage:"),
            (["frobnicate"], b"Usage:"),
            (["configure"], b"The dialog needs a display"),
        ]:
            result = subprocess.run(
                [ROOT / "run", *words], env={"PATH": os.defpath}, capture_output=True, check=False
            )
            self.assertNotEqual(result.returncode, 0)
            self.assertEqual(result.stdout, b"")
            self.assertTrue(result.stderr.startswith(beginning), result.stderr)


if __name__ == "__main__":
    unittest.main()
