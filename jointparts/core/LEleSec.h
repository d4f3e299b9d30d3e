// The cross section an element keeps of its own (the ring's column, a
// member end's member): copied, compared by content and stored with its
// type key.
#pragma once

#include "Ptr.h"

class CSecBase;
class CStream;

// An independent copy; empty for none.
CPtr<CSecBase> LEleCopySec(const CPtr<CSecBase>& sec);
// Both missing, or the same key and equal content.
bool LEleSameSec(const CPtr<CSecBase>& a, const CPtr<CSecBase>& b);
// The key and the section's record; without a section the write error is
// thrown (a record without it could not be read back).
void LEleSaveSec(CStream& ar, const CPtr<CSecBase>& sec);
// A new section from its key and record; the read error when the key is not
// a section's.
CPtr<CSecBase> LEleLoadSec(CStream& ar);
