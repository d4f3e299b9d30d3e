"""Overwrites bytes of one stream of a compound file in place (the stream
keeps its size): ole_patch.py FILE STREAM OFFSET HEX. A negative offset
counts from the stream's end. Prints the stream's size."""
import sys

import olefile

path, stream, offset, data = sys.argv[1], sys.argv[2], int(sys.argv[3]), bytes.fromhex(sys.argv[4])
ole = olefile.OleFileIO(path, write_mode=True)
body = bytearray(ole.openstream(stream).read())
if offset < 0:
    offset += len(body)
body[offset:offset + len(data)] = data
ole.write_stream(stream, bytes(body))
ole.close()
print(len(body))
