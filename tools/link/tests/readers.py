# Reads what the joint tests write, with independent readers: "docx PATH"
# prints the paragraphs of a Word document and a last line "pictures=N";
# "ole PATH" prints the stream names of a compound file and, per stream,
# its bytes in hex.
import sys

mode, path = sys.argv[1], sys.argv[2]
if mode == "docx":
    import docx
    d = docx.Document(path)
    print("\n".join(p.text for p in d.paragraphs))
    print("pictures=%d" % len(d.inline_shapes))
elif mode == "ole":
    import olefile
    ole = olefile.OleFileIO(path)
    for entry in ole.listdir():
        name = "/".join(entry)
        print("STREAM", name, ole.openstream(entry).read().hex())
