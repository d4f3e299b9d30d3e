// Drawing settings: the process-wide defaults that new elements take
// (CGEnv) and the fit-to-sheet and minimum-text settings of one drawing
// (CGProp).
#pragma once

#include <cstdint>

#include "GFillProp.h"
#include "Real.h"

class CStream;

class CGEnv {
public:
    // The single instance, made with the defaults on first use.
    static CGEnv& Inst();

    CGEnv(const CGEnv&) = default;
    CGEnv& operator=(const CGEnv&) = default;

    int GetTextAlign() const { return m_TextAlign; }
    int GetBkMode() const { return m_Fill.GetBkMode(); }
    int GetFillMode() const { return m_Fill.GetFillMode(); }
    CReal GetTransPercent() const { return m_Fill.GetTransPercent(); }
    uint32_t GetBkColor() const { return m_BkColor; }
    bool GetIsAutoSelFrame() const { return m_bAutoSelFrame; }
    int GetDimType() const { return m_DimType; }
    bool GetIsAutoText() const { return m_bAutoText; }
    bool GetIsAutoPosText() const { return m_bAutoPosText; }
    int GetTextPos() const { return m_TextPos; }
    int GetTextAdjustPos() const { return m_TextAdjustPos; }
    const CGFillProp& GetFillProp() const { return m_Fill; }

    // Setters that return the previous value.
    int SetTextAlign(int v);
    int SetBkMode(int v) { return m_Fill.SetBkMode(v); }
    int SetFillMode(int v) { return m_Fill.SetFillMode(v); }
    CReal SetTransPercent(const CReal& v) { return m_Fill.SetTransPercent(v); }
    int SetDimType(int v);
    bool SetIsAutoText(bool v);
    bool SetIsAutoPosText(bool v);
    int SetTextPos(int v);
    int SetTextAdjustPos(int v);
    void SetBkColor(uint32_t c) { m_BkColor = c; }
    void SetIsAutoSelFrame(bool v) { m_bAutoSelFrame = v; }

    // Text alignment, fill settings, background colour and the frame flag;
    // the dimension defaults are not stored.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

private:
    CGEnv() = default;

    int32_t m_TextAlign = 8;
    CGFillProp m_Fill;
    uint32_t m_BkColor = 0;
    bool m_bAutoSelFrame = true;
    int32_t m_DimType = 0;
    bool m_bAutoText = true;
    bool m_bAutoPosText = true;
    int32_t m_TextPos = 14;
    int32_t m_TextAdjustPos = 6;
};

// Puts the process-wide drawing defaults back as they were when it goes out
// of scope: a drawing that sets them for its own dimensions must not change
// where the next drawing puts its texts.
class CGEnvKeep {
public:
    CGEnvKeep() : m_Saved(CGEnv::Inst()) {}
    ~CGEnvKeep() { CGEnv::Inst() = m_Saved; }
    CGEnvKeep(const CGEnvKeep&) = delete;
    CGEnvKeep& operator=(const CGEnvKeep&) = delete;

private:
    CGEnv m_Saved;
};

class CGProp {
public:
    CGProp() = default;

    bool GetIsFit() const { return m_bFit; }
    void SetIsFit(bool v) { m_bFit = v; }
    bool GetIsMinText() const { return m_bMinText; }
    void SetIsMinText(bool v) { m_bMinText = v; }
    int GetMinTextUnit() const { return m_MinTextUnit; }
    void SetMinTextUnit(int v) { m_MinTextUnit = v; }
    CReal GetMinTextH() const { return m_MinTextH; }
    void SetMinTextH(const CReal& v) { m_MinTextH = v; }
    CReal GetMinTextProp() const { return m_MinTextProp; }
    void SetMinTextProp(const CReal& v) { m_MinTextProp = v; }

    // The minimum text height in millimetres: unit 0 is millimetres already;
    // any other unit means whole screen pixels, converted at the fixed
    // logical resolution that all outputs share.
    CReal SetMinTextHwithMM() const;
    void SetPreviewGraph();

    // The minimum-text unit and height count only while the minimum text
    // height is enforced; the computed text scale factor never counts.
    bool operator==(const CGProp& o) const;
    bool operator!=(const CGProp& o) const { return !(*this == o); }

    void Save(CStream& ar) const;
    void Load(CStream& ar);

private:
    bool m_bFit = false;
    bool m_bMinText = false;
    int32_t m_MinTextUnit = 0;
    CReal m_MinTextH = 2.5;
    CReal m_MinTextProp = 1.0;
};
