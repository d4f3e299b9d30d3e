#pragma once
// Stirrup schemes: the stirrup bar, its spacing and the arrangement of the
// legs; their named libraries and the set of libraries (default file
// SBHors.dat).

#include "SB.h"

// The arrangement of the stirrup legs with the leg numbers given for the X
// and the Y direction.
class CSBHorStyle {
public:
    enum HOR_TYPE {
        HOR_RECT = 0,          // rectangular hoops
        HOR_CIRCLE = 1,        // circular hoop
        HOR_RECT_CIRCLE = 2,   // rectangular hoop with an inner circular one
        HOR_CIRCLE_TIES = 3,   // circular hoop with ties
        HOR_RECT_RHOMBUS = 4,  // rectangular hoop with an inner rhombus
        HOR_CIRCLE_RHOMBUS = 5 // circular hoop with an inner rhombus
    };

    // Rectangular, 2 and 2.
    CSBHorStyle() = default;
    CSBHorStyle(const CSBHorStyle&) = default;
    CSBHorStyle& operator=(const CSBHorStyle&) = default;
    ~CSBHorStyle() = default;

    int GetHorType() const { return m_type; }
    void SetHorType(int type) { m_type = type; }
    int GetXNumber() const { return m_x; }
    void SetXNumber(int n) { m_x = n; }
    int GetYNumber() const { return m_y; }
    void SetYNumber(int n) { m_y = n; }

    CString GetStyleName() const;
    // 2*2矩形箍, 圆形箍, 圆形内设3*2拉筋箍 ...
    CString GetDesc() const;
    // The legs counted in the X and in the Y direction.
    CReal GetAxNum() const { return GetNum(m_x); }
    CReal GetAyNum() const { return GetNum(m_y); }

    bool operator==(const CSBHorStyle& other) const
    {
        return m_type == other.m_type && m_x == other.m_x && m_y == other.m_y;
    }
    bool operator!=(const CSBHorStyle& other) const { return !(*this == other); }

    // Hor type, X number, Y number (int32 each).
    void Save(CStream& s) const;
    void Load(CStream& s);

    void Output(COutput& out) const;

private:
    int GetNum(int n) const;

    int32_t m_type = HOR_RECT;
    int32_t m_x = 2;
    int32_t m_y = 2;
};

class CSBHor : public CSBOneBarScheme {
public:
    // A default bar at 150 mm, rectangular 2*2, named "自动".
    CSBHor();
    CSBHor(const CSBHor& other) = default;
    CSBHor& operator=(const CSBHor& other) = default;
    ~CSBHor() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    // The name, or for "自动" 2*2矩形箍φ8@150.
    CString GetDesc() const override;
    // Identifier, name, bar, gap, arrangement.
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    bool operator==(const CSBHor& other) const;
    bool operator!=(const CSBHor& other) const { return !(*this == other); }

    CReal GetGap() const { return m_gap; }
    void SetGap(const CReal& gap) { m_gap = gap; }
    int GetHorType() const { return m_style.GetHorType(); }
    void SetHorType(int type) { m_style.SetHorType(type); }
    int GetXNumber() const { return m_style.GetXNumber(); }
    void SetXNumber(int n) { m_style.SetXNumber(n); }
    int GetYNumber() const { return m_style.GetYNumber(); }
    void SetYNumber(int n) { m_style.SetYNumber(n); }
    CString GetStyleName() const { return m_style.GetStyleName(); }
    const CSBHorStyle& GetStyle() const { return m_style; }

    CString GetName() const { return m_name; }
    void SetName(CString name) { m_name = name; }

    // Area of the legs in the X and in the Y direction, mm².
    CReal GetAx() const { return m_bar.GetArea() * m_style.GetAxNum(); }
    CReal GetAy() const { return m_bar.GetArea() * m_style.GetAyNum(); }

    void Output(COutput& out) const;

    static CObj* CSBHorCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CReal m_gap = 150.0;
    CSBHorStyle m_style;
    CString m_name = "自动";
};

class CSBHors : public TSBSchemes<CSBHor, CSBHors> {
public:
    CString GetType() const override;

    QD_SB_SCHEMES_OPS(CSBHor, SBHor)

    void Output(COutput& out) const;

    static CObj* CSBHorsCreate();
};

struct SBHorsLibTraits : TSBLibTraits<CSBHors, CSBHor> {
    static constexpr const char* fileName = "SBHors.dat";
    static constexpr bool addByNameMakesCurrent = true;
    static constexpr int64_t minSchemeBytes = 28;
    // Diameter, grade, surface, gap, hor type, X number, Y number: 28 bytes.
    static bool ReadScheme(CDataFile& file, CSBHor& scheme);
    static bool SkipScheme(CDataFile& file) { return file.Skip(minSchemeBytes, "箍筋配筋方案"); }
};

// The set of libraries; a new one holds the default libraries of SBHors.dat.
class CSBHorsLib : public TSBSchemeSet<CSBHors, SBHorsLibTraits> {
public:
    // AddSBHors with a name makes the new library current.
    QD_SB_SET_OPS(CSBHors, SBHors)
};

QD_SB_TEMPLATES(extern, CSBHor, CSBHors, SBHorsLibTraits);
