# Runs one of the joint tests' readers over the files a test names. With
# "--each PATH..." it reads several in one run (python and ezdxf start
# once), each headed by a line "FILE n" (n from 0), with "FAILED" and the
# error for one it cannot read; a single PATH is read as it stands.
import sys


def run(read):
    if sys.argv[1] == "--each":
        for number, path in enumerate(sys.argv[2:]):
            print("FILE", number)
            try:
                read(path)
            except Exception as e:
                print("FAILED", repr(e))
    else:
        read(sys.argv[1])
