// A plate picked from the project's plate library (tool 50) in its pick
// dialog, preset on the design's own library and the current plate.
#pragma once

#include "Ptr.h"

class CSBan;
class CSBans;
class CWnd;

// On OK plate becomes the library's current plate and true comes back.
// Without the library tool: "对应的项目没有安装！" and false.
bool PickPlate(CWnd* page, const CPtr<CSBans>& own, CPtr<CSBan>& plate, const char* title);
