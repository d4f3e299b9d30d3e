// Helpers of the pinned joint tests: a shear-plate joint laid out by hand
// for the hand calculations, and a web bolt group that counts its layout
// designs and can be scripted bolt by bolt.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "LinkBeamSecILinkBan.h"
#include "LinkPinnedLap.h"
#include "LinkTestSupport.h"
#include "ScriptServer.h"
#include "LinkTypes.h"
#include "PinnedTypes.h"

// HN300×150×6.5×9 in Q235 without root radius.
inline CPtr<CSecBase> Beam300()
{
    return ISection(300, 150, 9, 9, 6.5);
}

// The plate rectangle Lx × Ly × t in Q235 and the bolts rows × cols at the
// pitch (M20 bearing-type, grade 8.8, 21.5 mm holes), the plies linked.
inline void LayPlate(CLinkBeamSecILinkBan& j, double Lx, double Ly, double t, int rows, int cols, double pitch)
{
    j.PlateRect().Set(Lx, Ly);
    j.PlateRect().SetSBan(t, SteelOf(14));
    j.Plate().SetSBan(j.PlateRect().GetSBan());
    j.WebBolts().Set(rows, cols, pitch, pitch);
    j.WebBolts().Bolt() = BoltOf(5, 20, 4);
    j.InitEles();
}

// The shear plate joint of the bolt page's hand calculation (tool 120): one
// column of three M20 bolts (21.5 mm holes, so pitches up to 172 and edges
// up to 86) at 70 in a 220 × 80 × 8 plate (both edges 40), gap 10,
// V 100.219 kN, the secondary HN300 on an I 400 × 200 × 12 × 8 main beam.
inline void LayBoltPageOracle(CLinkPinnedLap& j)
{
    j.Beam().SetSec(Beam300(), nullptr);
    j.MainBeam().SetSec(ISection(400, 200, 12, 12, 8), nullptr);
    LayPlate(j, 80.0, 220.0, 8.0, 3, 1, 70.0);
    j.SetGap(10.0);
    j.Force(LF_V) = 100219.0;
}

// The library index of the group's bolt; -1 when it is not in its library.
inline int LibraryIndex(const CBolt& b)
{
    CPtr<CDBolts> lib = b.GetDBolts();
    CPtr<CDBolt> cur = b.GetDBolt();
    if (!lib || !cur)
        return -1;
    int i = 0;
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it, ++i)
        if ((*it)->GetID() == cur->GetID())
            return i;
    return -1;
}

// Counts the layout designs. Scripted, a library bolt with a ratio passes
// its design and reports that ratio; any other fails.
class CCountingBolts : public CBoltGroupRect {
public:
    bool AutoDesignShear(const CReal& M, const CReal& V, const CReal& H, CReal& Ly, CReal& Lx, bool fixLy, bool fixLx,
                         bool spreadRows, bool spreadCols) override
    {
        ++designs;
        if (designs == 1)
            firstWidth = Lx;
        if (scripted)
            return ratios.count(LibraryIndex(Bolt())) > 0;
        return CBoltGroupRect::AutoDesignShear(M, V, H, Ly, Lx, fixLy, fixLx, spreadRows, spreadCols);
    }
    int CalShear(const CReal& M, const CReal& V, const CReal& H, CReal& ratio, const CString& title) override
    {
        if (!scripted)
            return CBoltGroupRect::CalShear(M, V, H, ratio, title);
        ratio = ratios.count(LibraryIndex(Bolt())) ? ratios[LibraryIndex(Bolt())] : 99.0;
        return 0;
    }

    int designs = 0;
    CReal firstWidth = -1.0;
    bool scripted = false;
    std::map<int, double> ratios;
};

// The tool types of the registry that have a row in the pinned type table.
inline std::vector<const SLinkType*> PinnedToolTypes()
{
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    std::vector<const SLinkType*> types;
    for (size_t i = 0; i < n; ++i)
        if (rows[i].toolId != 0 && PinnedTypeOf(rows[i].key).key[0] != 0)
            types.push_back(&rows[i]);
    return types;
}

// Writes the joint's drawing of the views asked for (3: all) in the mode as
// DXF; empty, or what went wrong.
inline std::string WritePinnedDxf(CLinkBase& j, const std::string& path, int mode = 3, int view = 3)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, view, false);
    j.GenGraph(g, mode, view);
    CDXFOut out;
    if (out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()) != 0)
        return "no template: " + out.GetLastError().str();
    g->DXFOut(out);
    if (!out.EndOutput())
        return "not written: " + out.GetLastError().str();
    return "";
}

// The joint's drawing of the views asked for (3: all) in the mode, written
// as DXF and read back by dxf_notes.py.
inline std::string PinnedDxfNotes(CLinkBase& j, int mode = 3, int view = 3)
{
    const qdtest::CTempFolder scratch("qd-pinned-dxf-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/joint.dxf";
    const std::string written = WritePinnedDxf(j, path, mode, view);
    if (!written.empty())
        return written;
    return qdtest::RunScript({QD_SOURCE_DIR "/jointdesigns/tests/pinned/dxf_notes.py", path}, nullptr,
                             qdtest::EScriptErrors::Pass);
}
