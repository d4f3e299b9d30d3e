// Helpers of the pinned joint tests: a shear-plate joint laid out by hand
// for the hand calculations, and a web bolt group that counts its layout
// designs and can be scripted bolt by bolt.
#pragma once

#include <map>

#include "LinkBeamSecILinkBan.h"
#include "LinkTestSupport.h"

// HN300×150×6.5×9 in Q235 without root radius.
inline CPtr<CSecBase> Beam300() { return ISection(300, 150, 9, 9, 6.5); }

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
    bool AutoDesignShear(const CReal& M, const CReal& V, const CReal& H, CReal& Ly, CReal& Lx, bool fixLy,
                         bool fixLx, bool spreadRows, bool spreadCols) override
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
