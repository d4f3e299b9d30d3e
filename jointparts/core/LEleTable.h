// The bill of materials of a joint: member rows, each a named group of
// element lines (one kind of piece with its size text, length, counts
// and volume), and the steel weights computed from them. Rebuilt, never
// stored.
#pragma once

#include <vector>

#include "LEle.h"

// One element line.
struct LELE_IN_TABLE {
    int32_t m_nNum = 0; // the element's number
    CString m_strSpec;  // for a plate the size text of GetSpec, e.g. -200X10
    CReal m_Length;     // mm
    int32_t m_nCount1 = 0;
    int32_t m_nCount2 = 0;
    CReal m_Volume; // one piece, mm³

    bool operator==(const LELE_IN_TABLE& o) const;
    bool operator!=(const LELE_IN_TABLE& o) const { return !(*this == o); }

    int GetNum() const { return m_nCount1 + m_nCount2; }
    // Steel at 7850 kg/m³: with the volume in mm³ the weights are grams.
    CReal GetSingleWeight() const;
    CReal GetTotalWeight() const;
};

// One member row: a name and its element lines.
struct LMEM_IN_TABLE {
    CString m_strName;
    std::vector<LELE_IN_TABLE> m_Eles;

    bool operator==(const LMEM_IN_TABLE& o) const { return m_strName == o.m_strName && m_Eles == o.m_Eles; }
    bool operator!=(const LMEM_IN_TABLE& o) const { return !(*this == o); }

    CReal GetWeight() const;
};

class CLEleTable : public CObj {
public:
    static CObj* CLEleTableCreate();

    CLEleTable() = default;
    CLEleTable(const CLEleTable& other);
    CLEleTable& operator=(const CLEleTable& other);
    ~CLEleTable() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    // The table is rebuilt, never stored: nothing is written or read.
    void Save(CStream&) override {}
    void Load(CStream&) override {}

    bool operator==(const CLEleTable& other) const { return m_Mems == other.m_Mems; }
    bool operator!=(const CLEleTable& other) const { return !(*this == other); }

    int GetLMemNum() const { return static_cast<int>(m_Mems.size()); }
    LMEM_IN_TABLE GetLMem(int i) const { return m_Mems[static_cast<size_t>(i)]; }
    void AddLMem(const LMEM_IN_TABLE& row) { m_Mems.push_back(row); }
    void ClearLMem() { m_Mems.clear(); }
    void ResizeLMem(int n) { m_Mems.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    // Appends one empty member row; the arguments are not used.
    void CreateItem(CLEles& eles, int n);
    CReal GetWeight() const;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    std::vector<LMEM_IN_TABLE> m_Mems;
};
