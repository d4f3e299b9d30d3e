// Fill settings of filled elements and of the drawing defaults: whether a
// closed element is drawn as its outline or filled, and with which
// background mode.
#pragma once

#include <cstdint>

#include "Real.h"

class CStream;

class CGFillProp {
public:
    CGFillProp() = default;

    int GetBkMode() const { return m_BkMode; }
    int GetFillMode() const { return m_FillMode; }
    CReal GetTransPercent() const { return m_TransPercent; }
    // Each setter returns the value it replaced.
    int SetBkMode(int mode);
    int SetFillMode(int mode);
    CReal SetTransPercent(const CReal& percent);

    // Equal background mode and transparency; the fill mode is not compared.
    bool operator==(const CGFillProp& o) const;
    bool operator!=(const CGFillProp& o) const { return !(*this == o); }
    // Background mode, then fill mode, then transparency.
    bool operator<(const CGFillProp& o) const;

    // Stream form: background mode (int32), fill mode (int32), transparency.
    void Save(CStream& ar) const;
    void Load(CStream& ar);

private:
    int32_t m_BkMode = 0;
    CReal m_TransPercent = 0.5;
    int32_t m_FillMode = 0;
};

// The fill settings a closed element carries (its fill mode 1 fills it with
// the pen colour), with their accessors; the element stores and compares
// them itself.
class CGFilled {
public:
    const CGFillProp& GetFillProp() const { return m_Fill; }
    int SetBkMode(int mode) { return m_Fill.SetBkMode(mode); }
    int SetFillMode(int mode) { return m_Fill.SetFillMode(mode); }
    CReal SetTransPercent(CReal p) { return m_Fill.SetTransPercent(p); }

protected:
    CGFillProp m_Fill;
};
