// An element's own cross section: copy, content compare and stored form.
#include "LEleSec.h"

#include "SecBase.h"
#include "Stream.h"

CPtr<CSecBase> LEleCopySec(const CPtr<CSecBase>& sec)
{
    CObj* copy = sec ? sec->Clone() : nullptr;
    CSecBase* s = dynamic_cast<CSecBase*>(copy);
    if (!s)
        delete copy;
    return CPtr<CSecBase>(s);
}

bool LEleSameSec(const CPtr<CSecBase>& a, const CPtr<CSecBase>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->Comp(*b);
}

void LEleSaveSec(CStream& ar, const CPtr<CSecBase>& sec)
{
    if (!sec)
        CStream::ThrowWriteError();
    sec->SaveContent(ar);
}

CPtr<CSecBase> LEleLoadSec(CStream& ar)
{
    CObj* obj = CObj::LoadContent(ar);
    CSecBase* sec = dynamic_cast<CSecBase*>(obj);
    if (!sec) {
        delete obj;
        CStream::ThrowReadError();
    }
    return CPtr<CSecBase>(sec);
}
