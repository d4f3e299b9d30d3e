// The texts and dimensions of a pinned joint's drawing as ezdxf reads them
// from its DXF.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

#include "DXFOut.h"
#include "Graph.h"
#include "TestFiles.h"

// "ERRORS n", then one "TEXT layer text" or "DIM layer text" line per text
// and dimension (pinned/dxf_notes.py).
inline std::string PinnedDxfNotes(const CGraph& g)
{
    const std::string dir = qdtest::MakeTempDir("qd-pinned-");
    const std::string path = dir + "/joint.dxf";
    {
        CDXFOut out;
        if (out.IntialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()) != 0)
            return "no template: " + out.GetLastError().str();
        g.DXFOut(out);
        if (!out.EndOutput())
            return "not written: " + out.GetLastError().str();
    }
    const std::string result = qdtest::RunTestScript("pinned/dxf_notes.py", path);
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
    return result;
}
