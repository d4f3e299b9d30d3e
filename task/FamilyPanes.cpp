// The five task panes of the tool families: each is one row of fixed values
// and its tree, both data. The export hands them to the host in this order.

#include <QImage>

#include <set>
#include <vector>

#include "IconStrip.h"
#include "JointToolRows.h"
#include "ToolTaskPane.h"
#include "Widgets.h"

namespace {

const int32_t G = kGroupType;

// The joint tools' ids by class, read from the one table of joint tools, so
// that the joint tree names a tool the table serves and never repeats its id.
namespace Joint {
#define QD_PANE_JOINT_TOOL(id, key, Class, caption) Class = id,
#define QD_PANE_JOINT_BASE(key, Class, caption)
#define QD_PANE_JOINT_RESERVED(id, key)
enum : int32_t { QD_JOINT_TOOLS(QD_PANE_JOINT_TOOL, QD_PANE_JOINT_BASE, QD_PANE_JOINT_RESERVED) };
#undef QD_PANE_JOINT_TOOL
#undef QD_PANE_JOINT_BASE
#undef QD_PANE_JOINT_RESERVED
} // namespace Joint

// A node of a tree in pre-order: its depth (1 for the root's children).
struct STreeRow {
    int32_t depth;
    const char* text;
    int32_t type;
    int32_t image;
};

struct SFamily {
    const char* title;
    const char* groupCaption;
    const char* taskText;
    int32_t treeId;
    int32_t images; // images in the family's strip
    int32_t expandDepth;
    int32_t first;
    int32_t end; // excluded
    bool hasResults;
    const char* dllName;
    std::vector<STreeRow> tree;
};

const SFamily kSections = {"截面属性查询",
                           "可查询的截面",
                           "查询截面属性>>",
                           15114,
                           43,
                           1,
                           0,
                           43,
                           false,
                           "ProfileTools.so",
                           {
                               {1, "基本截面", G, 0},
                               {2, "H形", 0, 1},
                               {2, "L形", 1, 2},
                               {2, "槽形（C形）", 2, 3},
                               {2, "T形", 3, 4},
                               {2, "圆管形", 4, 5},
                               {2, "箱形", 5, 6},
                               {2, "Z形", 6, 7},
                               {2, "圆形", 7, 8},
                               {2, "矩形", 8, 9},
                               {2, "正多边形", 9, 10},
                               {2, "U形", 11, 11},
                               {2, "变截面", 10, 12},
                               {1, "钢骨砼截面", G, 13},
                               {2, "工字钢骨砼", 38, 14},
                               {2, "箱形钢骨砼", 39, 15},
                               {2, "十字钢骨砼", 40, 16},
                               {2, "山形钢骨砼", 41, 17},
                               {1, "钢管砼截面", G, 18},
                               {2, "圆形钢管砼", 36, 19},
                               {2, "矩形钢管砼", 37, 20},
                               {1, "基本组合截面", G, 21},
                               {2, "双角钢对顶十字", 14, 22},
                               {2, "双角钢长肢背对", 15, 23},
                               {2, "双角钢短肢背对", 16, 24},
                               {2, "四角钢箱形", 17, 25},
                               {2, "双槽(C)钢箱形", 18, 26},
                               {2, "双槽(C)钢H形", 19, 27},
                               {2, "双工字钢箱形", 20, 28},
                               {2, "工槽箱形", 21, 29},
                               {2, "槽角长肢共线", 22, 30},
                               {2, "槽角短肢共线", 23, 31},
                               {2, "工角长肢共线", 24, 32},
                               {2, "工角短肢共线", 25, 33},
                               {2, "TTI十字", 26, 34},
                               {2, "IT山形", 27, 35},
                               {2, "双圆形钢管", 28, 36},
                               {2, "三角组合圆形钢管", 29, 37},
                               {2, "矩形四圆形钢管", 30, 38},
                               {1, "钢管砼组合截面", G, 39},
                               {2, "双圆钢管砼", 31, 40},
                               {2, "三角三圆钢管砼", 32, 41},
                               {2, "矩形四圆钢管砼", 33, 42},
                           }};

const SFamily kMembers = {"钢构件设计",
                          "可使用的工具",
                          "使用工具进行设计>>",
                          15115,
                          12,
                          1,
                          206,
                          241,
                          true,
                          "MemberTools.so",
                          {
                              {1, "构件", G, 0},
                              {2, "简支屋檩", 206, 1},
                              {2, "简支墙架", 208, 3},
                              {2, "吊车梁", 210, 5},
                              {2, "抗风柱", 211, 6},
                              {1, "子结构", G, 8},
                              {2, "屋面支撑", 221, 9},
                              {2, "柱间支撑", 222, 10},
                          }};

const SFamily kComposite = {"组合构件设计",
                            "可使用的工具",
                            "使用工具进行设计>>",
                            15016,
                            2,
                            1,
                            257,
                            265,
                            true,
                            "DeckPanes.so",
                            {
                                {1, "构件", G, 0},
                                {2, "简支组合梁", 257, 1},
                            }};

const SFamily kJoints = {"钢节点设计",
                         "可进行设计的节点",
                         "设计节点>>",
                         15112,
                         23,
                         2,
                         62,
                         206,
                         true,
                         "Link.so",
                         {
                             {1, "梁柱连接", G, 1},
                             {2, "门式刚架节点", G, 7},
                             {3, "梁单边梁柱刚接", G, 7},
                             {4, "端板竖放", Joint::CLink_BC_HH_SR_SV, 0},
                             {4, "端板横放", Joint::CLink_BC_HH_SR_SH, 0},
                             {4, "端板斜放", Joint::CLink_BC_HH_SR_SS, 0},
                             {3, "梁双边柱强轴梁柱刚接", G, 8},
                             {4, "两边端板竖放", Joint::CLink_BC_HH_SR_DV, 0},
                             {4, "端板横放", Joint::CLink_BC_HH_SR_DH, 0},
                             {3, "梁双边柱强轴梁柱铰接", G, 9},
                             {4, "端板横放", Joint::CLink_BC_HH_SJ_DH, 0},
                             {2, "H形柱H形梁", G, 2},
                             {3, "柱强轴梁柱刚接", G, 10},
                             {4, "全焊接", Joint::CLink_BC_HH_SR_W, 0},
                             {4, "混合", Joint::CLink_BC_HH_SR_C, 0},
                             {4, "悬螺栓", Joint::CLink_BC_HH_SR_X, 0},
                             {4, "悬混合一", Joint::CLink_BC_HH_SR_XC1, 0},
                             {4, "悬混合二", Joint::CLink_BC_HH_SR_XC2, 0},
                             {4, "端板连接", Joint::CLink_BC_HH_SR_V, 0},
                             {3, "柱强轴梁柱铰接", G, 11},
                             {4, "连接板", Joint::CLink_BC_HH_SJ_P, 0},
                             {4, "角钢连接", Joint::CLink_BC_HH_SJ_J, 0},
                             {4, "端板连接", Joint::CLink_BC_HH_SJ_V, 0},
                             {3, "柱弱轴梁柱刚接", G, 12},
                             {4, "混合", Joint::CLink_BC_HH_WR_C, 0},
                             {4, "悬螺栓", Joint::CLink_BC_HH_WR_X, 0},
                             {3, "柱弱轴梁柱铰接", G, 13},
                             {4, "连接板", Joint::CLink_BC_HH_WJ_P, 0},
                             {2, "箱形柱H形梁", G, 2},
                             {3, "梁柱刚接", G, 10},
                             {4, "全焊接", Joint::CLink_BC_HX_R_W, 0},
                             {4, "混合", Joint::CLink_BC_HX_R_C, 0},
                             {4, "悬螺栓", Joint::CLink_BC_HX_R_X, 0},
                             {4, "悬混合一", Joint::CLink_BC_HX_R_XC1, 0},
                             {4, "悬混合二", Joint::CLink_BC_HX_R_XC2, 0},
                             {4, "端板连接", Joint::CLink_BC_HX_R_V, 0},
                             {3, "梁柱铰接", G, 11},
                             {4, "连接板", Joint::CLink_BC_HX_J_P, 0},
                             {4, "角钢连接", Joint::CLink_BC_HX_J_J, 0},
                             {2, "钢管柱H形梁", G, 14},
                             {3, "梁柱刚接", G, 14},
                             {4, "混合", Joint::CLink_BC_HP_R_C, 0},
                             {4, "悬螺栓", Joint::CLink_BC_HP_R_X, 0},
                             {3, "梁柱铰接", G, 15},
                             {4, "连接板", Joint::CLink_BC_HP_J_P, 0},
                             {1, "梁梁连接", G, 3},
                             {2, "H形梁", G, 3},
                             {3, "拼接刚接", G, 16},
                             {4, "全螺栓", Joint::CLink_BB_HH_SR_B, 0},
                             {4, "端板连接", Joint::CLink_BB_HH_SR_V, 0},
                             {4, "混合连接", Joint::CLink_BB_HH_SR_C, 0},
                             {3, "搭接刚接", G, 17},
                             {4, "加劲板", Joint::CLink_BB_HH_CR_R, 0},
                             {4, "腹板", Joint::CLink_BB_HH_CR_W, 0},
                             {4, "连接板", Joint::CLink_BB_HH_CR_P, 0},
                             {3, "搭接铰接", G, 18},
                             {4, "加劲板", Joint::CLink_BB_HH_CJ_R, 0},
                             {4, "腹板", Joint::CLink_BB_HH_CJ_W, 0},
                             {4, "连接板", Joint::CLink_BB_HH_CJ_P, 0},
                             {1, "柱脚连接", G, 4},
                             {2, "H形柱", G, 4},
                             {3, "刚接", G, 19},
                             {4, "外露式", Joint::CLink_Base_H_RN, 0},
                             {4, "外包式", Joint::CLink_Base_H_RP, 0},
                             {4, "埋入式", Joint::CLink_Base_H_RE, 0},
                             {3, "铰接", G, 20},
                             {4, "外露式", Joint::CLink_Base_H_JN, 0},
                             {2, "箱形柱", G, 4},
                             {3, "刚接", G, 20},
                             {4, "外包式", Joint::CLink_Base_X_RP, 0},
                             {4, "埋入式", Joint::CLink_Base_X_RE, 0},
                             {2, "十字形柱", G, 21},
                             {3, "刚接", G, 21},
                             {4, "外包式", Joint::CLink_Base_C_RP, 0},
                             {4, "埋入式", Joint::CLink_Base_C_RE, 0},
                             {1, "柱侧连接", G, 22},
                             {2, "H形柱", G, 5},
                             {3, "刚接", G, 5},
                             {4, "牛腿连接", Joint::CLink_CC_H_Niutui, 0},
                             {1, "梁墙连接", G, 6},
                             {2, "H形梁", G, 6},
                             {3, "铰接", G, 6},
                             {4, "锚筋连接", Joint::CLink_WB_H_MJ, 0},
                         }};

const SFamily kLibraries = {"资料库查询",
                            "可使用的资料库",
                            "打开库>>",
                            15018,
                            13,
                            1,
                            43,
                            61,
                            false,
                            "LibraryTools.so",
                            {
                                {1, "工程资料库", G, 0},
                                {2, "材料库", 45, 1},
                                {2, "截面库", 53, 2},
                                {2, "吊车库", 46, 3},
                                {2, "压型钢板库", 47, 4},
                                {2, "螺栓库", 48, 5},
                                {2, "钢筋库", 49, 6},
                                {2, "零件钢板库", 50, 7},
                                {2, "锚栓库", 51, 8},
                                {2, "栓钉库", 52, 9},
                                {2, "杆件荷载库", 43, 11},
                                {2, "荷载工况库", 44, 12},
                            }};

// The family's strip: image i shows the first node that uses it, a folder
// for a group and the first character of a tool's label for a tool.
QImage FamilyStrip(const SFamily& f)
{
    std::vector<SGlyph> glyphs(static_cast<size_t>(f.images));
    std::set<int32_t> drawn;
    for (const STreeRow& row : f.tree) {
        if (row.image < 0 || row.image >= f.images || !drawn.insert(row.image).second)
            continue;
        SGlyph& g = glyphs[static_cast<size_t>(row.image)];
        g.colour = GlyphColour(row.image);
        if (row.type == G) {
            g.kind = SGlyph::Folder;
        } else {
            g.kind = SGlyph::Badge;
            g.text = QString::fromUtf8(row.text).trimmed().left(1);
        }
    }
    return DrawGlyphStrip(glyphs, 16);
}

class CFamilyTaskPane : public CTreeToolTaskPane {
public:
    explicit CFamilyTaskPane(const SFamily& family) : m_Family(family) {}

    CString GetTitle() override { return m_Family.title; }
    void Create(CTasksPane* host) override
    {
        CTreeToolTaskPane::Create(host);
        CreateTreePage(m_Family.groupCaption, m_Family.treeId, FamilyStrip(m_Family), m_Family.taskText,
                       m_Family.expandDepth);
    }
    void GetToolRange(int32_t& first, int32_t& end) override
    {
        first = m_Family.first;
        end = m_Family.end;
    }
    bool HasResults() override { return m_Family.hasResults; }
    bool OnNotify(uintptr_t, const SNotify* header, intptr_t*) override
    {
        return OnTreeNotify(m_Family.treeId, header);
    }
    CString GetDllName() override { return m_Family.dllName; }

protected:
    void FillTree() override
    {
        // The open group at each depth; rows come in pre-order.
        std::vector<CTreeItems*> open{&GetRoot()};
        for (const STreeRow& row : m_Family.tree) {
            open.resize(static_cast<size_t>(row.depth));
            CTreeItems* parent = open.back();
            if (row.type == G)
                open.push_back(parent->AddGroup(row.text, row.image));
            else
                parent->AddItem(row.text, row.type, row.image);
        }
    }

private:
    const SFamily& m_Family;
};

} // namespace

extern "C" __attribute__((visibility("default"))) void GreateToolTaskPanes(std::vector<IToolTaskPane*>& panes)
{
    InitWidgets();
    for (const SFamily* f : {&kSections, &kMembers, &kComposite, &kJoints, &kLibraries})
        panes.push_back(new CFamilyTaskPane(*f));
}
