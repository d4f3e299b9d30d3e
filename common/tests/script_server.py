#!/usr/bin/python3
"""Runs the tests' python scripts one after another in this one process, so
that a test that runs a reader many times starts python and imports olefile
once.

Reads requests from standard input: a line with the byte count, then the
request: fields joined by NUL, the first "out" (standard output only) or
"both" (standard error too), then the script's path and its arguments.
Answers each on standard output: a line "<exit status> <byte count>", then
what the script printed. Every script runs as its own __main__, with fresh
globals and sys.argv as a start of its own would give it."""
import gc
import io
import os
import runpy
import sys
import traceback


def run(mode, argv):
    out = io.TextIOWrapper(io.BytesIO(), encoding="utf-8", write_through=True)
    err = out if mode == "both" else io.TextIOWrapper(io.BytesIO(), encoding="utf-8", write_through=True)
    status = 0
    sys.argv = list(argv)
    sys.path[0] = os.path.dirname(os.path.abspath(argv[0]))
    saved = sys.stdout, sys.stderr
    sys.stdout, sys.stderr = out, err
    try:
        runpy.run_path(argv[0], run_name="__main__")
    except SystemExit as e:
        if e.code is None:
            status = 0
        elif isinstance(e.code, int):
            status = e.code
        else:
            print(e.code, file=sys.stderr)
            status = 1
    except BaseException:
        traceback.print_exc()
        status = 1
    finally:
        sys.stdout, sys.stderr = saved
    # Files a script left open are closed, as its own process's end would.
    gc.collect()
    return status, out.buffer.getvalue()


def main():
    requests = sys.stdin.buffer
    answers = sys.stdout.buffer
    while True:
        line = requests.readline()
        if not line:
            return
        fields = requests.read(int(line)).decode("utf-8").split("\0")
        status, printed = run(fields[0], fields[1:])
        answers.write(b"%d %d\n" % (status & 0xFF, len(printed)))
        answers.write(printed)
        answers.flush()


if __name__ == "__main__":
    main()
