"""Compares the built section databases with the tables' CSV sources.

usage: section_db_check.py <database folder> <csv folder>

Prints one line per mismatch, then "tables N rows M nulls K": the tables
found, their rows in all, and the NULL cells of the value columns.
"""
import csv
import os
import sqlite3
import sys

LIBS = [("China.db", "china"), ("Ame.db", "america"), ("Eng.db", "britain"), ("Jap.db", "japan")]


def main(db_dir, csv_dir):
    tables = rows = nulls = 0
    for db_name, folder in LIBS:
        con = sqlite3.connect("file:%s?mode=ro" % os.path.join(db_dir, db_name), uri=True)
        names = {r[0] for r in con.execute("SELECT name FROM sqlite_master WHERE type='table'")}
        files = sorted(f for f in os.listdir(os.path.join(csv_dir, folder)) if f.endswith(".csv"))
        if names != {f[:-4] for f in files}:
            print("%s: tables %s, files %s" % (db_name, sorted(names), files))
        for f in files:
            table = f[:-4]
            with open(os.path.join(csv_dir, folder, f), encoding="utf-8", newline="") as fh:
                data = list(csv.reader(fh))
            header, body = data[0], data[1:]
            if table not in names:
                continue
            tables += 1
            cols = [c[1] for c in con.execute("PRAGMA table_info([%s])" % table)]
            if cols != header:
                print("%s: columns %s, header %s" % (table, cols, header))
            got = con.execute("SELECT * FROM [%s] ORDER BY rowid" % table).fetchall()
            rows += len(got)
            if len(got) != len(body):
                print("%s: %d rows, csv %d" % (table, len(got), len(body)))
            for db_row, csv_row in zip(got, body):
                for i, (v, c) in enumerate(zip(db_row, csv_row)):
                    if c == "":
                        if v is not None:
                            print("%s %s [%s]: %r for an empty cell" % (table, csv_row[0], header[i], v))
                        nulls += 1
                    elif isinstance(v, str):
                        if v != c:
                            print("%s %s [%s]: %r, csv %r" % (table, csv_row[0], header[i], v, c))
                    elif v is None or float(v) != float(c):
                        print("%s %s [%s]: %r, csv %r" % (table, csv_row[0], header[i], v, c))
    print("tables %d rows %d nulls %d" % (tables, rows, nulls))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
