// The member design tools, one row each: the tool's id, its stored type
// key, its design class, its sheet class, the sheet's title, the item's
// default description and what the item does differently. The tool registry
// and the member tools' plug-in (its items and sheets) both read this one
// list, so that an id or a key is written once.
//
// Ids and keys are stored in project files and chosen by the task panes:
// never renumber or rename a row. The list sits on the base floor because
// the registry maps ids to keys before any plug-in is loaded; the class and
// flag names are only names here.
//
// QD_MEMBER_TOOLS(TOOL) expands TOOL(id, key, Design, Sheet, title, desc,
// flags) for each tool.
#pragma once

// The roof bracing's key says "Room" where it means the roof, and keeps it:
// a project file stores each tool's type key with the tool, and the registry
// finds the tool again by that key when the project opens, so a new spelling
// would leave the roof bracings of every saved project unreadable.
#define QD_MEMBER_TOOLS(TOOL)                                                                                          \
    TOOL(206, "Steel.Purlin", CRPurlineDesign, CSH_Purlin, "檩条", "简支屋檩设计", kPlain)                             \
    TOOL(208, "Steel.WallPurlin", CWPurlineDesign, CSH_WallPurlin, "墙架", "简支墙架设计", kPlain)                     \
    TOOL(210, "Steel.CraneGirder", CCraneBeamDesign, CSH_CraneBeam, "吊车梁", "吊车梁设计", kCrane)                    \
    TOOL(211, "Steel.WindColumn", CWindColDesign, CSH_WindCol, "抗风柱", "抗风柱设计", kPlain)                         \
    TOOL(213, "Steel.KneeBrace", CKneeBraceDesign, CSH_KneeBrace, "厂房隅撑", "隅撑设计", kPlain)                      \
    TOOL(221, "Steel.RoomBrace", CRBraceDesign, CSH_RoofBrace, "屋面支撑", "屋面支撑设计", kPlain)                     \
    TOOL(222, "Steel.ColBrace", CCBraceDesign, CSH_ColBrace, "柱间支撑", "柱间支撑设计", kPlain)                       \
    TOOL(239, "Steel.TegmoraTruss", CPTrussDesign, CSH_PurlinTruss, "桁架檩条", "", kNamed)                            \
    TOOL(240, "Steel.PlankoraTruss", CFTrussDesign, CSH_FloorTruss, "桁架次梁", "", kNamed)
