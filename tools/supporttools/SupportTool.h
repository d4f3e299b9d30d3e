// The support library tool (type 61): the project's one support library and
// the list dialog that edits it, as every library tool's item (TLibTool).
// Its project record is the base record followed by the library's own.
#pragma once

#include <cstdint>

#include "LibToolItem.h"
#include "Support.h"
#include "SupportDlg.h"

class CSupportTool : public TLibTool<CSupports, CSupportDlg> {
public:
    static constexpr int32_t kType = 61;
    static constexpr uint32_t kListTemplate = 27000;

    CSupportTool() : TLibTool({kType, "支座库", kListTemplate}) {}

    CSupportDlg* GetListDlg() const { return GetEditor(); }
};
