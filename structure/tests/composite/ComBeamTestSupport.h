// Helpers of the composite beam tests: fresh project libraries (the slab
// schemes read from the scheme files beside the program), a design whose
// protected operations the tests may call, the welded beam of the worked
// example, book text through a text file, and an independent plastic
// stress-block integration of a composite section.
#pragma once

#include <algorithm>
#include <clocale>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ComBeamDesign.h"
#include "LibData.h"
#include "Output.h"
#include "PinNail.h"
#include "SBLibs.h"
#include "SecBase.h"
#include "SecData.h"
#include "StructTestUtil.h"

namespace combeamtest {

class Probe : public CComBeamDesign {
public:
    using CComBeamDesign::BendCapacity;
    using CComBeamDesign::CheckPin;
    using CComBeamDesign::ConsCheck;
    using CComBeamDesign::DefCheck;
    using CComBeamDesign::FaceShearCheck;
    using CComBeamDesign::GetBe;
    using CComBeamDesign::GetNr;
    using CComBeamDesign::GetNv;
    using CComBeamDesign::IsPartLink;
    using CComBeamDesign::LimitCheck;
    using CComBeamDesign::OutputMainInfo;
    using CComBeamDesign::PinCal;
    using CComBeamDesign::PinRowDesign;
    using CComBeamDesign::RunChecks;
};

class ComBeamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        CLibDataRegistry::Reset();
        CLibDataRegistry::Register<CSBLibs>(QD_TOOL_SBLIBS);
    }
    void TearDown() override
    {
        CLibDataRegistry::Reset();
        CLibDataRegistry::Register(QD_TOOL_SBLIBS, CLibDataRegistry::Maker{});
    }
};

// A welded I-section without root radius.
inline void SetWeldedI(CComBeamDesign& d, double H, double B1, double B2, double tw, double t1, double t2)
{
    CSecBase& s = *d.Section;
    s.Set(SEC_RW, 0.0);
    s.Set(SEC_H, H);
    s.Set(SEC_TW, tw);
    s.Set(SEC_B1, B1);
    s.Set(SEC_b1, B1 * 0.5);
    s.Set(SEC_B2, B2);
    s.Set(SEC_b2, B2 * 0.5);
    s.Set(SEC_TF1, t1);
    s.Set(SEC_TF2, t2);
}

// The stud of library 1 with this diameter, height and spacing.
inline CPtr<CPinNail> FindStud(const CComBeamDesign& d, int dia, double h, double s)
{
    CPtr<CPinNails> lib = d.PinGroup.GetPinNails();
    if (!lib)
        return CPtr<CPinNail>();
    for (auto it = lib->GetBeginPinNail(); it != lib->GetEndPinNail(); ++it)
        if ((*it)->GetD() == dia && (*it)->GetH() == CReal(h) && (*it)->GetS() == CReal(s))
            return *it;
    return CPtr<CPinNail>();
}

// The worked example: welded I 400×200×8×12, span 6000, slab 150, default
// loads, studs d 19 h 100 at 200 in two rows 130 apart.
inline void SetExample(CComBeamDesign& d)
{
    SetWeldedI(d, 400, 200, 200, 8, 12, 12);
    CPtr<CPinNail> stud = FindStud(d, 19, 100, 200);
    ASSERT_TRUE(stud);
    d.PinGroup.SetPinNail(stud, 0);
    d.PinGroup.SetColNum(2, 0);
    d.PinGroup.SetColDist(130.0, 0);
}

// The rows whose item is the given text, in order.
inline std::vector<CResultInfo> RowsOf(const CComBeamDesign& d, const std::string& item)
{
    std::vector<CResultInfo> rows;
    for (const CResultInfo& r : d.Results)
        if (r.m_strItem.str() == item)
            rows.push_back(r);
    return rows;
}

// What the writer writes through a text file.
inline std::string BookText(const std::function<void(COutput*)>& write)
{
    qdtest::CTempFolder dir;
    const std::string path = dir.File("book.txt");
    {
        COutput out;
        EXPECT_TRUE(out.InitDevice(COutput::DEVICE_TXT, CString(path.c_str()), COutput::MODE_CREATE));
        write(&out);
        EXPECT_TRUE(out.Close());
    }
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// One rectangle of a section: bottom and top height, width, strength.
struct Block {
    double y0, y1, b, f;
};

// The plastic moment of a steel section under a concrete slab by direct
// integration of rectangular stress blocks: the neutral axis found by
// bisection on the force balance, the moment of all forces summed. With a
// cap on the slab force (partial connection) the slab carries that force
// over the top of the slab, and the steel alone finds its own axis.
inline double PlasticMoment(const std::vector<Block>& steel, const Block& slab, double slabCap)
{
    auto steelForces = [&](double z, double& comp, double& tens, double& moment) {
        comp = tens = moment = 0.0;
        for (const Block& b : steel) {
            const double above = std::max(0.0, b.y1 - std::max(z, b.y0));
            const double below = std::max(0.0, std::min(z, b.y1) - b.y0);
            if (above > 0) {
                const double yc = b.y1 - above / 2;
                comp += above * b.b * b.f;
                moment += above * b.b * b.f * yc;
            }
            if (below > 0) {
                const double yc = b.y0 + below / 2;
                tens += below * b.b * b.f;
                moment -= below * b.b * b.f * yc;
            }
        }
    };
    const double full = (slab.y1 - slab.y0) * slab.b * slab.f;
    double lo = steel.front().y0, hi = slab.y1;
    double slabForce = 0, slabY = 0;
    for (int it = 0; it < 200; ++it) {
        const double z = 0.5 * (lo + hi);
        double comp, tens, m;
        steelForces(std::min(z, slab.y0), comp, tens, m);
        if (z > slab.y0) {
            // Neutral axis in the slab: the steel is all in tension.
            slabForce = (slab.y1 - z) * slab.b * slab.f;
        } else {
            slabForce = full;
        }
        slabForce = std::min(slabForce, slabCap);
        // A capped slab force sits at the top of the slab.
        const double depth = slabForce / slab.b / slab.f;
        slabY = slab.y1 - depth / 2;
        const double net = comp + slabForce - tens;
        if (net > 0)
            lo = z;
        else
            hi = z;
        (void)m;
    }
    const double z = 0.5 * (lo + hi);
    double comp, tens, m;
    steelForces(std::min(z, slab.y0), comp, tens, m);
    return m + slabForce * slabY;
}

// The blocks of a welded I-section standing on y = 0.
inline std::vector<Block> WeldedBlocks(double H, double B1, double B2, double tw, double t1, double t2, double f)
{
    return {{0, t2, B2, f}, {t2, H - t1, tw, f}, {H - t1, H, B1, f}};
}

} // namespace combeamtest
