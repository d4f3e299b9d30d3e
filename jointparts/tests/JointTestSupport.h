// Helpers of the connection-element tests: fresh in-process libraries under
// the "C" locale, a joint drawing with the element layers and counts of what
// an element drew on each layer, and the DXF audit by an independent reader.
#pragma once

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Bolt.h"
#include "DXFOut.h"
#include "GLine.h"
#include "Graph.h"
#include "LibData.h"
#include "Ptr.h"
#include "Pt3D.h"
#include "Stream.h"
#include "Real.h"
#include "ReadBack.h"
#include "SBan.h"
#include "SecTestSupport.h"
#include "ScriptServer.h"
#include "TestFiles.h"

// Every test starts from the default libraries and the default tolerance.
class JointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        CLibDataRegistry::Reset();
        m_prec = CReal::SetPrecision(0.001);
    }
    void TearDown() override
    {
        CReal::SetPrecision(m_prec);
        CLibDataRegistry::Reset();
    }

private:
    double m_prec = 0.001;
};

// A plate of the default plate library of exactly this thickness.
inline CPtr<CSBan> PlateOf(double t)
{
    CPtr<CSBans> lib = GetLibData<CSBansLib>(QD_TOOL_SBANS)->GetDefaultSBans();
    for (auto it = lib->GetBeginSBan(); it != lib->GetEndSBan(); ++it)
        if ((*it)->GetT() == t)
            return *it;
    return CPtr<CSBan>();
}

// A bolt of default library `type` (the libraries are numbered by bolt type)
// of diameter d, as a record of its own with the given grade.
inline CBolt BoltOf(int type, int d, int grade)
{
    CPtr<CDBolts> lib = GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS)->GetDBolts(type);
    CBolt b;
    b.SetDBolts(lib);
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it) {
        if ((*it)->Getd() != d)
            continue;
        CPtr<CDBolt> rec(new CDBolt(**it));
        rec->SetMatGrade(grade);
        b.SetDBolt(rec);
        break;
    }
    return b;
}

// Little-endian record bytes built by hand, to compare with what Save wrote.
class CRecordBytes {
public:
    CRecordBytes& I32(int32_t v) { return Put(&v, 4); }
    CRecordBytes& I64(int64_t v) { return Put(&v, 8); }
    CRecordBytes& F64(double v) { return Put(&v, 8); }
    CRecordBytes& Raw(std::initializer_list<uint8_t> b)
    {
        m_Bytes.insert(m_Bytes.end(), b.begin(), b.end());
        return *this;
    }
    // The element's common record: identifier, points, plane, beam id,
    // exist flag, angle.
    CRecordBytes& Common(int64_t id, const std::vector<CPt3D>& pts, int32_t plane = 0, int32_t beam = 0,
                         int32_t exist = 1, double angle = 0.0)
    {
        I64(id).I32(static_cast<int32_t>(pts.size()));
        for (const CPt3D& p : pts)
            F64(p.x.toD()).F64(p.y.toD()).F64(p.z.toD());
        return I32(plane).I32(beam).I32(exist).F64(angle);
    }
    const std::vector<uint8_t>& Get() const { return m_Bytes; }

private:
    CRecordBytes& Put(const void* p, size_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        m_Bytes.insert(m_Bytes.end(), b, b + n);
        return *this;
    }
    std::vector<uint8_t> m_Bytes;
};

// The record of obj, read by a new object made from the same key: read to
// its end into an equal object that writes the same bytes again.
inline void ExpectKeyRoundTrip(const char* key, CObj& obj)
{
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(obj);
    std::unique_ptr<CObj> back(CObjCreator::Inst().Create(key));
    ASSERT_TRUE(back) << key;
    EXPECT_EQ(qdtest::SaveAndLoad([&obj](CStream& s) { obj.Save(s); }, [&back](CStream& s) { back->Load(s); }), 0u)
        << key;
    EXPECT_TRUE(back->Comp(obj)) << key;
    EXPECT_EQ(qdtest::SaveToBytes(*back), bytes) << key;
}

// A joint drawing with the layers the elements draw on.
inline CPtr<CGraph> JointGraph()
{
    CPtr<CGraph> g(new CGraph);
    for (const char* name : {"Pannel", "Dim", "Text", "Bolt", "Axis", "Pin"})
        g->AddLayer(CLayer(name, 0xFFFFFF, 0, 0.25));
    return g;
}

// "GEle.GLine Pannel" -> n, over the top-level elements of the drawing.
inline std::map<std::string, int> CountByLayer(const CGraph& g)
{
    std::map<std::string, int> counts;
    for (const CGEle* e : g.GetChildren()) {
        const CLayer* l = e->GetLayer();
        ++counts[e->GetType().str() + " " + (l ? l->GetName().str() : std::string("-"))];
    }
    return counts;
}

// The lines of the drawing, in the order they were added.
inline std::vector<const CGLine*> Lines(const CGraph& g)
{
    std::vector<const CGLine*> lines;
    for (const CGEle* e : g.GetChildren())
        if (const CGLine* l = dynamic_cast<const CGLine*>(e))
            lines.push_back(l);
    return lines;
}

// Each drawing written as DXF and read back by ezdxf (dxf_audit.py), all
// in one run: per drawing, its "ERRORS n", "FIXES n" and "COUNT type layer
// n" lines.
inline std::vector<std::string> AuditDxfOf(const std::vector<const CGraph*>& graphs)
{
    std::vector<std::string> results(graphs.size());
    qdtest::CTempFolder dir("qd-joint-");
    std::vector<std::string> argv{QD_SOURCE_DIR "/jointparts/tests/dxf_audit.py"};
    for (size_t i = 0; i < graphs.size(); ++i) {
        const std::string path = dir.File("joint" + std::to_string(i) + ".dxf");
        CDXFOut out;
        if (out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()) != 0)
            return std::vector<std::string>(graphs.size(), "no template: " + out.GetLastError().str());
        graphs[i]->DXFOut(out);
        if (!out.EndOutput())
            results[i] = "not written: " + out.GetLastError().str();
        argv.push_back(path);
    }
    // One file's lines come without a heading. The script is the joint
    // parts' own, whichever test program includes this.
    std::istringstream read(qdtest::RunScript(argv, nullptr, qdtest::EScriptErrors::Pass));
    std::string* result = graphs.size() == 1 && results[0].empty() ? &results[0] : nullptr;
    for (std::string line; std::getline(read, line);) {
        if (line.rfind("FILE ", 0) == 0) {
            const size_t number = std::stoul(line.substr(5));
            result = number < results.size() && results[number].empty() ? &results[number] : nullptr;
        } else if (result) {
            *result += line + "\n";
        }
    }
    return results;
}

// The one drawing's lines of AuditDxfOf.
inline std::string AuditDxf(const CGraph& g)
{
    return AuditDxfOf({&g}).front();
}
