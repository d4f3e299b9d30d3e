// Helpers of the column-base joint tests: the reinforcement libraries of
// the base tests, a row by its item, and the book and drawing of a joint
// read back by python-docx and ezdxf.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "Graph.h"
#include "LinkColumn.h"
#include "LinkTestSupport.h"
#include "Output.h"
#include "TestFiles.h"
#include "bases/BaseTestSupport.h"

// The forces a base is checked under (N, mm).
inline void LoadBase(CLinkBase& j, double N, double Vx, double Vy, double Mx, double My)
{
    j.Force(LB_N) = N;
    j.Force(LB_VX) = Vx;
    j.Force(LB_VY) = Vy;
    j.Force(LB_MX) = Mx;
    j.Force(LB_MY) = My;
}

// The joint checked with its book written: the book's text.
inline std::string CheckedBook(CLinkBase& j)
{
    return Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
}

inline const CResultInfo* FindBaseRow(const CResultInfos& rows, const char* item)
{
    for (const CResultInfo& r : rows)
        if (r.m_strItem == CString(item))
            return &r;
    return nullptr;
}

// The joint's Word book holds every text; its drawing passes the audit
// with entities on the four layers.
inline void ExpectBookAndDrawing(CLinkBase& j, const std::vector<const char*>& texts)
{
    const qdtest::CTempFolder scratch("qd-base-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/book.docx";
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE));
        j.WriteCalcBook(out);
        ASSERT_TRUE(out.Close()) << out.GetError().str();
    }
    const std::string text = qdtest::RunTestScript("readers.py", "docx " + path);
    for (const char* s : texts)
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;

    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    const std::string audit = AuditDxf(*g);
    EXPECT_NE(audit.find("ERRORS 0"), std::string::npos) << audit;
    for (const char* layer : {"Pannel", "Column", "Text", "Dim"})
        EXPECT_NE(audit.find(std::string(" ") + layer + " "), std::string::npos) << layer << "\n" << audit;
}
