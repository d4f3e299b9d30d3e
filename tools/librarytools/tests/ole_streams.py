"""Lists the streams of a compound file, one path a line (an independent
reader of what the project wrote)."""
import sys

import olefile

ole = olefile.OleFileIO(sys.argv[1])
for entry in ole.listdir(streams=True, storages=False):
    print("/".join(entry))
