// Helpers of the weld and member-end tests: a plate of any thickness, steel
// grade and kind (the welds read only its thickness, its steel's type code
// and its type key), and an element stored with its key and created back by
// it.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "LEle.h"
#include "LinkBanBase.h"
#include "Mat.h"
#include "ReadBack.h"

// The first of the element's rows with the item; null without one.
inline const CResultInfo* Row(const CLEle& e, const char* item)
{
    for (const CResultInfo& r : e.GetResults())
        if (r.m_strItem == item)
            return &r;
    return nullptr;
}

// The object stored as a project stores a keyed object, and the new object
// the factory makes of it by its key; the whole record is read.
inline std::unique_ptr<CObj> ThroughKey(CObj& obj)
{
    uint64_t unread = 1;
    std::unique_ptr<CObj> back = qdtest::ReadBackByKey(obj, &unread);
    EXPECT_EQ(unread, 0u) << "record not read to its end";
    return back;
}

class TestPlate : public ILinkBan {
public:
    // A separate plate ("LEle.LinkBan") unless another key is given.
    TestPlate(double t, int steelCode, const char* key = "LEle.LinkBan") : m_T(t), m_Key(key)
    {
        if (steelCode > 0) {
            m_Steel = CPtr<CMatSteel>(new CMatSteel);
            m_Steel->SetTypeDetail(steelCode);
        }
    }
    CReal GetT() const override { return m_T; }
    CPtr<CMatSteel> GetMat() const override { return m_Steel; }
    CObj* Clone() const override { return new TestPlate(*this); }
    void CopyFrom(const CObj&) override {}
    CString GetType() const override { return m_Key; }
    CString GetDesc() const override { return m_Key; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}

protected:
    bool CompSameType(const CObj&) const override { return false; }

private:
    double m_T;
    CString m_Key;
    CPtr<CMatSteel> m_Steel;
};
