// The brake structure objects' empty stored form.
#include "Ctrl.h"

QD_IMPLEMENT_OBJ(CCtrlBan)
QD_IMPLEMENT_OBJ(CCtrlTruss)

CCtrlBan::~CCtrlBan() = default;
CCtrlTruss::~CCtrlTruss() = default;

// Only the identifier is copied: there is no content.
void CCtrlBan::CopyFrom(const CObj& other)
{
    CObj::operator=(other);
}
void CCtrlTruss::CopyFrom(const CObj& other)
{
    CObj::operator=(other);
}
