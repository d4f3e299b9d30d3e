// The tools this plug-in serves: one row per tool id with its type key, how
// its item and its sheet are made, the sheet's title, the item's default
// description and what the item does differently.
#pragma once

#include <cstdint>

#include "DesignToolItem.h"

class CDesignSheet;
class CWnd;
class IToolItem;
class QWidget;

struct SToolRow {
    int32_t id;
    const char* key;
    IToolItem* (*makeItem)(const SToolRow& row);
    // Null while the tool has no sheet.
    CDesignSheet* (*makeSheet)(const CString& title, QWidget* parent);
    const char* title;
    const char* defaultDesc;
    SItemFlags flags;
};

// The row of the id; null for an id this plug-in does not serve.
const SToolRow* FindToolRow(int32_t id);

// A new item of the tool (null for an id not served, or when it cannot be
// made); the caller owns it.
IToolItem* CreateToolItem(int32_t id);

// A new sheet of the tool with its title, for the parent window (its window
// is made by CDesignSheet::CreateWnd); null for a tool without a sheet or
// when it cannot be made. The caller owns it.
CDesignSheet* CreateToolSheet(CWnd* parent, int32_t id);
