#!/usr/bin/python3
"""Writes samples/movies.xls, whose films and people are made up, and its mapping file."""

from datetime import date, time
from pathlib import Path

import xlwt

# Each column's heading and the CategoryIndex that it is mapped to.
COLUMNS = {
    "Title": 1, "Year": 4, "Rating": 9, "Added": 16, "Length": 18,
    "Size": 26, "Viewed": 42, "Directors": 44, "Comment": 15, "Shelf": 49,
}

SHEETS = {
    "Films": [
        ["Up & Down", 1983, 7.5, date(2007, 12, 31), time(1, 56),
         "1,5 GB", True, "Ann One; Bob Two", "Better than <most>", "A3"],
        ["Тихая гавань", 2004, 8.25, date(2019, 3, 8), time(2, 5),
         "700 MB", "no", "Вера Соколова", "Подарок от Лены", "Б1"],
        ["雨の図書館", 2016, 6, date(2024, 2, 29), time(1, 28),
         "4.37 GB", "yes", "森田 葵 / Zoë Müller", "With subtitles", 12],
    ],
    "Shorts": [
        ["Ο φάρος", 1999, None, None, "0:14", None, False, "Ελένη Νικολάου"],
    ],
}

STYLES = {
    date: xlwt.easyxf(num_format_str="YYYY-MM-DD"),
    time: xlwt.easyxf(num_format_str="h:mm"),
}


def write_workbook(path):
    book = xlwt.Workbook()
    for name, rows in SHEETS.items():
        sheet = book.add_sheet(name)
        for row, values in enumerate([COLUMNS, *rows]):
            for column, value in enumerate(values):
                if type(value) in STYLES:
                    sheet.write(row, column, value, STYLES[type(value)])
                elif value is not None:
                    sheet.write(row, column, value)
    book.save(path)


if __name__ == "__main__":
    samples = Path(__file__).resolve().parents[2] / "samples"
    write_workbook(samples / "movies.xls")
    (samples / "excelconf.cfg").write_bytes(b"".join(b"%d\r\n" % i for i in COLUMNS.values()))
