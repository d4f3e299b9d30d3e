// "其它..." of a concrete list: the material tool (45) in its concrete pick
// mode (5) under the title "材料表", the held concrete preset. Every page with
// such a list asks through here.
#pragma once

#include <functional>

#include "Ptr.h"

class CMatConcrete;
class CWnd;

// The library's current concrete when the engineer took it; null on Cancel
// or when the material tool is not installed.
CPtr<CMatConcrete> PickOtherConcrete(CWnd* owner, const CPtr<CMatConcrete>& current);

// Replaces the tool's dialog (tests script the pick; empty restores the
// tool); returns the previous picker.
using FConcretePicker = std::function<CPtr<CMatConcrete>(CWnd* owner, const CPtr<CMatConcrete>& current)>;
FConcretePicker SetConcretePicker(FConcretePicker picker);
