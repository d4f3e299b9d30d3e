// Wind-load coefficients of the load code for a building or a tower: the
// height variation coefficient of wind pressure μz, the wind vibration
// coefficient βz (for cladding the gust coefficient βgz) and the
// characteristic wind load wk = βz·μs·μz·w0, in two editions: the earlier
// code (three terrain categories) and GB 50009-2001 (four).
//
// Units are those of the load code: heights and widths in metres, w0 in
// kN/m², periods in seconds. Heights passed to the getters are absolute and
// are measured from the reference height H0.
#pragma once

class CLoadWindRefer {
public:
    // Calculation kinds.
    enum { KIND_EARLIER = 0, KIND_HIGHRISE = 1, KIND_TOWER = 2, KIND_CLADDING = 3 };
    // Structure types selecting the column of the pulsation amplification
    // table: 0 or 8 steel, 1 steel with infill walls, any other concrete and
    // masonry (the earlier code: 0 and 1 steel, others concrete).
    enum { STRUCT_STEEL = 0, STRUCT_STEEL_INFILL = 1, STRUCT_CONCRETE = 2 };

    CLoadWindRefer() = default;
    virtual ~CLoadWindRefer() = default;
    CLoadWindRefer(const CLoadWindRefer&) = default;
    CLoadWindRefer& operator=(const CLoadWindRefer&) = default;

    // Throws std::invalid_argument for a calculation kind outside 0..3, a
    // terrain category outside 0..3 (0..2 for the earlier code) or a tower
    // without a positive width ratio.
    void InitWindRefer(float H, float B, float w0, float T1, int kind, int terrain, float H0, float widthRatio);

    // Linear interpolation and extrapolation through (x1, y1), (x2, y2); y1
    // when the two abscissae are closer than 0.00001.
    static float GetInsertValue(float x1, float y1, float x2, float y2, float x);

    float GetNiuZ(double z) const;
    // βz at z, or βgz for cladding (whatever the period); updates ξ and ν.
    // The earlier code's pulsation influence table is not part of this
    // program: where the earlier code needs it, std::domain_error is thrown.
    float GetBetZ(double z);
    // 0 at or below H0.
    float GetWk(double z, float mus);
    void GetCoef(double z, float mus, double& muz, double& xi, double& nu);

    void SetStructType(int type) { m_nStructType = type; }
    int GetStructType() const { return m_nStructType; }
    double GetXi() const { return m_dXi; }
    double GetNu() const { return m_dNu; }

private:
    double GetXiOf(double x) const;
    double GetPhiZ(double m) const;
    double GetNuOf(double f, double h) const;

    float m_fWidthRatio = 1.0f;
    float m_fH = 0.0f;
    float m_fB = 0.0f;
    float m_fW0 = 0.0f;
    float m_fT1 = 0.0f;
    double m_dH0 = 0.0;
    int m_nKind = KIND_HIGHRISE;
    int m_nTerrain = 1;
    double m_dXi = 1.0;
    double m_dNu = 1.0;
    int m_nStructType = STRUCT_STEEL;
};
