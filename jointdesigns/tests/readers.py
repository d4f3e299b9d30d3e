# Reads what the joint tests write, with independent readers: "docx PATH"
# prints the paragraphs of a Word document and a last line "pictures=N";
# "ole PATH" prints the stream names of a compound file and, per stream,
# its bytes in hex; "arith PATH WORD" re-computes, in the lines of a text
# book holding WORD, every numeric expression between "=" signs and checks
# it against the value that ends the line, to the digits printed: it prints
# "OK line" or "BAD line: got" for each and a last line "checked N bad M";
# "stream PATH NAME" prints the bytes of one stream in hex; "write PATH NAME
# HEX" writes them (a stream of the same size) in place; "docxs PATH..."
# prints what "docx" prints for each of several documents in one run, each
# headed by a line "FILE n" (n from 0; "FAILED" and the error for a document
# it cannot read).
import re
import sys


def docx_text(path):
    import docx
    d = docx.Document(path)
    return "\n".join(p.text for p in d.paragraphs) + "\npictures=%d" % len(d.inline_shapes)


mode, path = sys.argv[1], sys.argv[2]
if mode == "docxs":
    for number, each in enumerate(sys.argv[2:]):
        print("FILE", number)
        try:
            print(docx_text(each))
        except Exception as e:
            print("FAILED", repr(e))
elif mode == "docx":
    print(docx_text(path))
elif mode == "ole":
    import olefile
    ole = olefile.OleFileIO(path)
    for entry in ole.listdir():
        name = "/".join(entry)
        print("STREAM", name, ole.openstream(entry).read().hex())
elif mode == "stream":
    import olefile
    print(olefile.OleFileIO(path).openstream(sys.argv[3]).read().hex())
elif mode == "write":
    import olefile
    ole = olefile.OleFileIO(path, write_mode=True)
    ole.write_stream(sys.argv[3], bytes.fromhex(sys.argv[4]))
    ole.close()
elif mode == "arith":
    word = sys.argv[3]
    allowed = re.compile(r"^[0-9.+\-*/() ]+$")
    value = re.compile(r"^(-?[0-9]+(?:\.([0-9]+))?)\s*\S*$")
    checked = bad = 0
    for line in open(path, encoding="utf-8").read().split("\n"):
        if word not in line:
            continue
        parts = line.strip().split("=")
        m = value.match(parts[-1].strip()) if len(parts) >= 3 else None
        if not m:
            continue
        v = float(m.group(1))
        half = 0.5 * 10 ** -len(m.group(2) or "") + 1e-9
        for expr in parts[1:-1]:
            e = expr.replace("×", "*").replace("[", "(").replace("]", ")").replace("^", "**")
            if not allowed.match(e.replace("**", "*")):
                continue
            got = eval(e)
            checked += 1
            if abs(got - v) <= half:
                print("OK " + line.strip())
            else:
                bad += 1
                print("BAD %s: %r" % (line.strip(), got))
    print("checked %d bad %d" % (checked, bad))
