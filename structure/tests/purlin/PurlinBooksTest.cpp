// Every design of the family writes a Word book that an independent reader
// (python-docx) opens, with its head title and its verdict lines.
#include <functional>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "BookExpressions.h"

#include "KneeBraceDesign.h"
#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "SecI.h"
#include "SecZ.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"

using namespace purlintest;

namespace {

// The paragraphs of a .docx as python-docx reads them, one a line.
std::string DocxText(const std::string& path)
{
    return structtest::PythonOutput(
        "import docx,sys; print('\\n'.join(p.text for p in docx.Document(sys.argv[1]).paragraphs))", path);
}

} // namespace

TEST(PurlinBooks, WordBooksOpenInAnIndependentReader)
{
    CRPurlineDesign roof;
    roof.m_pSec = new CSecC;
    CWPurlineDesign girt;
    girt.m_pSec = new CSecC;
    CWindColDesign col;
    col.m_pSec = new CSecI;
    CKneeBraceDesign knee;
    struct Case {
        const char* file;
        const char* title;
        std::function<void(COutput&)> write;
        const char* verdict;
    } cases[] = {
        {"roof.docx", "屋檩计算书",
         [&](COutput& o) {
             roof.m_pOutput = &o;
             roof.Design();
         },
         "，合格！"},
        {"girt.docx", "墙架计算书",
         [&](COutput& o) {
             girt.m_pOutput = &o;
             girt.Design();
         },
         "，合格！"},
        {"column.docx", "抗风柱计算书",
         [&](COutput& o) {
             col.m_pOutput = &o;
             col.Design();
         },
         "，合格！"},
        {"knee.docx", "隅撑设计计算书",
         [&](COutput& o) {
             knee.Output(&o);
             knee.OutputSec(&o);
         },
         "截面几何参数如下:"},
    };
    // The rows of a run without a writer, to compare with the book runs.
    std::vector<CResultInfos> quiet;
    for (CMemDesign* d : std::initializer_list<CMemDesign*>{&roof, &girt, &col}) {
        d->Design();
        quiet.push_back(d->m_results);
    }
    qdtest::CTempFolder dir;
    ASSERT_TRUE(dir.Ok());
    for (const Case& c : cases) {
        const std::string path = dir.File(c.file);
        {
            COutput o;
            ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE)) << c.file;
            c.write(o);
            ASSERT_TRUE(o.Close()) << c.file;
        }
        const std::string text = DocxText(path);
        ASSERT_FALSE(text.empty()) << c.file;
        EXPECT_TRUE(Has(text, c.title)) << text;
        EXPECT_TRUE(Has(text, c.verdict)) << text;
        EXPECT_TRUE(Has(text, "QUARV钢结构系列设计软件")) << text;
    }
    // Each run let go of its writer and made the rows of the quiet run.
    int k = 0;
    for (CMemDesign* d : std::initializer_list<CMemDesign*>{&roof, &girt, &col}) {
        EXPECT_EQ(d->m_pOutput, nullptr);
        const CResultInfos& q = quiet[k++];
        ASSERT_EQ(d->m_results.GetSize(), q.GetSize());
        for (int i = 0; i < q.GetSize(); ++i) {
            EXPECT_EQ(d->m_results.GetAt(i).m_strItem, q.GetAt(i).m_strItem);
            EXPECT_EQ(d->m_results.GetAt(i).m_dValue, q.GetAt(i).m_dValue);
            EXPECT_EQ(d->m_results.GetAt(i).m_bPassed, q.GetAt(i).m_bPassed);
        }
    }
}

// Each text book re-computed by a reader of our own: every expression line
// gives its printed result within 0.5 % (and half its last digit), and no
// negative operand follows an operator unbracketed ("0.125×-0.9962" read as
// a subtraction). The roof purlin under suction writes negative loads.
TEST(PurlinBooks, TextBooksRecompute)
{
    CRPurlineDesign roofC;
    roofC.m_pSec = new CSecC;
    CRPurlineDesign roofZ;
    roofZ.m_pSec = new CSecZ;
    CWPurlineDesign girt;
    girt.m_pSec = new CSecC;
    CWindColDesign col;
    col.m_pSec = new CSecI;
    for (CMemDesign* d : std::initializer_list<CMemDesign*>{&roofC, &roofZ, &girt, &col}) {
        const std::string book = RunBook(*d);
        EXPECT_TRUE(booktest::Recomputes(book, 11));
    }
}
