// The tool table of the library tools: one row per tool id, each an item of
// the library template over its library and its editor.
#include "LibTool.h"

#include "AnchorRodEditor.h"
#include "BoltEditor.h"
#include "CraneEditor.h"
#include "DeckEditor.h"
#include "LCEditor.h"
#include "LCLib.h"
#include "Load.h"
#include "LoadEditor.h"
#include "MatEditor.h"
#include "SBEditor.h"
#include "PlateEditor.h"
#include "SBLibs.h"
#include "SecEditor.h"
#include "SoilEditor.h"
#include "StudEditor.h"

IToolItem* CreateLibTool(int32_t type)
{
    switch (type) {
    case 43: return new TLibTool<CLoads, CLoadLibDlg>({43, "杆件荷载库", 19025});
    case 44: return new TLibTool<CLCLib, CLCLibDlg>({44, "荷载工况库", 19026});
    case 45: return new TLibTool<CMats, CMatDlg>({45, "材料库", 14001});
    case 46: return new TLibTool<CCranes, CCraneLibDlg>({46, "吊车库", 14018});
    case 47: return new TLibTool<CSPlates, CSPlateLibDlg>({47, "压型钢板库", 14019});
    case 48: return new TLibTool<CDBoltLibs, CBoltDlg>({48, "螺栓库", 19020});
    case 49: return new TLibTool<CSBLibs, CSBDlg>({49, "钢筋库", 19024});
    case 50: return new TLibTool<CSBansLib, CSBanDlg>({50, "零件钢板库", 19020});
    case 51: return new TLibTool<CAnchorRodLibs, CAnchorRodDlg>({51, "锚栓库", 19020});
    case 52: return new TLibTool<CPinNailLib, CPinNailDlg>({52, "栓钉库", 19027});
    case 53: return new TLibTool<CSecs, CSecLibDlg>({53, "截面库", 14017});
    case 54: return new TLibTool<CSoilsLib, CSoilDlg>({54, "地基资料库", 29015});
    default: return nullptr;
    }
}
