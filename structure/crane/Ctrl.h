// The brake structure objects: the brake plate and brake truss that a
// project stores by key, and the holder of the brake plate sheet. They carry
// no data of their own yet: nothing fills them, so they store an empty
// record and any two of a kind compare equal.
#pragma once

#include "Obj.h"

class CCtrlBan : public CObj {
    QD_DECLARE_OBJ(CCtrlBan)
    CCtrlBan() = default;
    ~CCtrlBan() override;

    CObj* Clone() const override { return new CCtrlBan(*this); }
    void CopyFrom(const CObj& other) override;
    CString GetType() const override { return "CtrlBan"; }
    CString GetDesc() const override { return "CtrlBan"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}

protected:
    bool CompSameType(const CObj&) const override { return true; }
};

class CCtrlTruss : public CObj {
    QD_DECLARE_OBJ(CCtrlTruss)
    CCtrlTruss() = default;
    ~CCtrlTruss() override;

    CObj* Clone() const override { return new CCtrlTruss(*this); }
    void CopyFrom(const CObj& other) override;
    CString GetType() const override { return "CtrlTruss"; }
    CString GetDesc() const override { return "CtrlTruss"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}

protected:
    bool CompSameType(const CObj&) const override { return true; }
};

// The brake structure holder of the brake plate sheet.
class CCtrl {
public:
    CCtrl() = default;
    ~CCtrl() = default;
};
