#!/usr/bin/python3
"""Prints the cells of an .xls workbook for the stand-in server: xls_to_cells.py WORKBOOK.xls

The output is words: the number of sheets, and for each sheet the first row, first column, height
and width of its used range, followed by that range's cells, row by row:

    -  empty       T  length and UTF-16 units     N  number
    B  0 or 1      D  days since 1899-12-30       E  error number
"""

import io
import sys

import xlrd

DAYS_BEFORE_1904 = 1462
FIRST_ERROR_NUMBER = 2000


def cell_words(cell, counts_from_1904):
    match cell.ctype:
        case xlrd.XL_CELL_TEXT:
            units = memoryview(cell.value.encode("utf-16-le", "surrogatepass")).cast("H")
            return ["T", len(units), *units]
        case xlrd.XL_CELL_NUMBER:
            return ["N", cell.value]
        case xlrd.XL_CELL_DATE if cell.value < 1:
            # The real server hands a time without a day over as a plain number.
            return ["N", cell.value]
        case xlrd.XL_CELL_DATE:
            return ["D", cell.value + (DAYS_BEFORE_1904 if counts_from_1904 else 0)]
        case xlrd.XL_CELL_BOOLEAN:
            return ["B", cell.value]
        case xlrd.XL_CELL_ERROR:
            return ["E", FIRST_ERROR_NUMBER + cell.value]
    return ["-"]


def used_range(sheet):
    """The rows and the columns that hold a value or a format."""
    used = [
        (row, column)
        for row in range(sheet.nrows)
        for column in range(sheet.ncols)
        if sheet.cell_type(row, column) != xlrd.XL_CELL_EMPTY
    ]
    if not used:
        return range(0), range(0)
    rows, columns = zip(*used)
    return range(min(rows), max(rows) + 1), range(min(columns), max(columns) + 1)


def print_cells(book):
    print(book.nsheets)
    for sheet in book.sheets():
        rows, columns = used_range(sheet)
        print(rows.start + 1, columns.start + 1, len(rows), len(columns))
        for row in rows:
            for column in columns:
                print(*cell_words(sheet.cell(row, column), book.datemode == 1))


def main(path):
    try:
        book = xlrd.open_workbook(path, formatting_info=True, logfile=io.StringIO())
    except OSError as error:
        sys.exit(f"Cannot read {path}: {error.strerror}")
    except Exception:  # xlrd reports damage with every kind of exception
        sys.exit(f"Cannot read {path}: it is damaged, or not an .xls workbook")
    print_cells(book)


if __name__ == "__main__":
    main(sys.argv[1])
