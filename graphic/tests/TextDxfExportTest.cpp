// Exports a drawing with texts, every dimension kind and every engineering
// symbol to DXF and checks the file with an independent reader (ezdxf): no
// audit errors or fixes, and every text reads back unchanged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "BreakLine.h"
#include "CrossSectionLine.h"
#include "DXFOut.h"
#include "Dim.h"
#include "ElevationTag.h"
#include "GLLStr.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "TestFiles.h"
#include "WeldEndTag.h"

namespace {

const char* kAudit = R"PY(
import sys
import ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
with open(sys.argv[2], "w", encoding="utf-8") as out:
    for e in doc.modelspace().query("TEXT"):
        out.write(e.dxf.text + "\n")
for err in auditor.errors:
    print("error:", err.message)
for fix in auditor.fixes:
    print("fix:", fix.message)
sys.exit(1 if auditor.has_errors or auditor.has_fixes else 0)
)PY";

template <class T> void Put(CGraph& g, const T& templ) {
    g.GetMani()->AddT(templ);
}

// The files go to a folder of their own, removed whatever assertion returns early.
void ExportAndAudit(const CGraph& g, const std::string& templ) {
    const qdtest::CTempFolder dir("qdtextdxf");
    ASSERT_TRUE(dir.Ok());
    const std::string dxf = dir.File("out.dxf"), texts = dir.File("texts.txt"), script = dir.File("audit.py");
    {
        CDXFOut out;
        ASSERT_EQ(out.InitialDXFFile(CString(templ.c_str()), CString(dxf.c_str())), 0)
            << out.GetLastError().GetString();
        g.DXFOut(out);
        ASSERT_TRUE(out.EndOutput()) << out.GetLastError().GetString();
    }
    std::ofstream(script) << kAudit;
    const std::string cmd = "/usr/bin/python3 " + script + " " + dxf + " " + texts;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "ezdxf audit reported errors or fixes for " << dxf;

    std::multiset<std::string> read;
    std::ifstream in(texts);
    for (std::string line; std::getline(in, line);) read.insert(line);
    for (const char* want : {"Section A-A", "剖面图 1:50", "3000", "3041", "500", "L=1000", "±0.000", "(3.500)", "1",
                             "立面图", "1:50", "钢梁 H400x200", "3", "4", "45", "6", "45°", "8"})
        EXPECT_EQ(read.count(want), 1u) << want;
}

TEST(TextDxfExportTest, EveryTextDimensionAndSymbolPassesTheAudit) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/setup.sh installs it)";

    CGraph g;
    g.SetDrawProp(CReal(10.0));
    CGMani* m = g.GetMani();
    m->Add(CText(CPt2D(0.0, 0.0), "Section A-A", CReal(0.0)));
    m->Add(CText(CPt2D(0.0, 100.0), "剖面图 1:50", CReal(0.5)));
    for (int type : {0, 1, 2}) {
        CDim* d = m->Add(CDim(CPt2D(0.0, 0.0), CPt2D(3000.0, 500.0), CPt2D(0.0, -1000.0 - 300.0 * type), ""));
        d->SetDimType(type);
    }
    CDim* named = m->Add(CDim(CPt2D(0.0, 0.0), CPt2D(1000.0, 0.0), CPt2D(0.0, 500.0), ""));
    named->SetText("L=1000");
    Put(g, CElevationTag(CPt2D(0.0, 0.0), CReal(0.0), std::vector<CReal>{CReal(0.0), CReal(3.5)}));
    Put(g, CBreakLine(CPt2D(0.0, 0.0), CPt2D(500.0, 0.0)));
    Put(g, CArcBreakLine(CPt2D(0.0, 0.0), CPt2D(200.0, 0.0), 1));
    Put(g, CCrossSectionLine(CPt2D(100.0, 100.0), CReal(0.0), 1, "1"));
    Put(g, CSymmetryLine(CPt2D(0.0, 0.0), CPt2D(0.0, 800.0)));
    Put(g, CMapNameLine(CPt2D(0.0, -2000.0), "立面图", 0, 50));
    Put(g, CGLLStr("钢梁 H400x200", CPt2D(10.0, 10.0), CReal(1.0), CReal(4.0), std::vector<CPt2D>{CPt2D(20.0, 10.0)}));
    Put(g, CGLC(3, CPt2D(50.0, 50.0), CReal(1.0), CReal(4.0), CReal(5.0)));
    Put(g, CGLLC(4, CPt2D(90.0, 50.0), CReal(1.0), CReal(4.0), false, CReal(5.0), CReal(4.0)));
    Put(g, CWeldEndTag(CPt2D(-10.0, -10.0), CPt2D(0.0, 0.0), 45));
    Put(g, CWeldFilletEndTag(std::vector<CPt2D>{CPt2D(-10.0, -10.0), CPt2D(-12.0, -6.0)}, CPt2D(0.0, 0.0), CReal(6.0),
                             CReal(45.0), CReal(8.0), true, 1, true, 0));

    // The template made by the independent writer, and the one the program ships.
    const qdtest::CTempFolder dir("qdtextdxf");
    ASSERT_TRUE(dir.Ok());
    const std::string made = dir.File("template.dxf");
    const std::string make = "/usr/bin/python3 -c \"import ezdxf,sys; ezdxf.new('R2010').saveas(sys.argv[1])\" " + made;
    ASSERT_EQ(std::system(make.c_str()), 0);
    for (const std::string& templ : {made, std::string(QD_TEST_SOURCE_DIR "/../Template/Quarv.dxf")}) {
        SCOPED_TRACE(templ);
        ExportAndAudit(g, templ);
    }
}

} // namespace
