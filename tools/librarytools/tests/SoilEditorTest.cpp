// The soil editor: the factors of GB 50007-2002 table 5.2.4 and of GB
// 50011-2001 table 4.2.3 by soil type, groundwater levels and layer moves.
#include <QCheckBox>
#include <QComboBox>

#include "GridCtrl.h"
#include "ReportView.h"
#include "LibToolsTestSupport.h"
#include "SoilEditor.h"

using namespace lttest;

namespace {

constexpr int32_t kSoils = 54;

class SoilEditor : public LibToolTest {
protected:
    CSoilsLib& Soils() { return Library<CSoilsLib>(kSoils); }
    CSoils& Cur() { return *Soils().GetCurSoils(); }
};

int TypeIndex(QWidget* w, const char* text)
{
    auto* types = dynamic_cast<QComboBox*>(Ctl(w, CDlgSoil::IDC_TYPE));
    return types ? types->findText(QString::fromUtf8(text)) : -1;
}

} // namespace

TEST_F(SoilEditor, SoilTypeSetsTheCodeFactors)
{
    CSoils profile;
    CSoil sand;
    sand.SetName("粉砂");
    sand.SetFak(0.2);
    sand.SetEs(10.0); // a layer of no modulus is refused
    profile.SetCurSoil(profile.AddSoil(sand)->GetID());
    CDlgSoil dlg(&profile, CEntryDialog::MODE_EDIT);
    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, CDlgSoil::IDC_TYPE), "粉砂");
        Choose(w, CDlgSoil::IDC_TYPE, TypeIndex(w, "中砂"));
        EXPECT_EQ(Text(w, CDlgSoil::IDC_NAME), "中砂");
        EXPECT_EQ(Text(w, CDlgSoil::IDC_YITAB), "3");
        EXPECT_EQ(Text(w, CDlgSoil::IDC_YITAD), "4.4");
        EXPECT_EQ(Text(w, CDlgSoil::IDC_ADJUST), "1.3");
        const struct {
            const char* fak;
            const char* adjust;
        } clay[] = {{"200", "1.3"}, {"300", "1.5"}, {"120", "1.1"}, {"80", "1.1"}};
        for (const auto& c : clay) {
            Type(w, CDlgSoil::IDC_FAK, c.fak);
            Choose(w, CDlgSoil::IDC_TYPE, TypeIndex(w, "粘性土"));
            EXPECT_EQ(Text(w, CDlgSoil::IDC_ADJUST), c.adjust) << c.fak;
        }
        // Silt with little clay: 0.5 and 2.0.
        Choose(w, CDlgSoil::IDC_TYPE, TypeIndex(w, "粉土(颗粒含量<10%)"));
        EXPECT_EQ(Text(w, CDlgSoil::IDC_YITAB), "0.5");
        EXPECT_EQ(Text(w, CDlgSoil::IDC_YITAD), "2");
        Choose(w, CDlgSoil::IDC_TYPE, TypeIndex(w, "粉土(颗粒含量≥10%)"));
        EXPECT_EQ(Text(w, CDlgSoil::IDC_YITAB), "0.3");
        EXPECT_EQ(Text(w, CDlgSoil::IDC_YITAD), "1.5");
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(profile.GetCurSoil()->GetName(), CString("粉土(颗粒含量≥10%)"));
    EXPECT_NEAR(profile.GetCurSoil()->GetYitaD().toD(), 1.5, 1e-6);
}

TEST_F(SoilEditor, NewProfileStoresTheWaterLevelInMillimetres)
{
    CLibEditor* page = Open(kSoils);
    const CString templ = Cur().GetName();
    const auto templBytes = Bytes(Cur());
    CMessageCollector yes({IDYES});
    WhenShown([](QWidget* w) {
        dynamic_cast<QCheckBox*>(Ctl(w, CDlgSoilLib::IDC_WATER))->setChecked(true);
        Type(w, CDlgSoilLib::IDC_LEVEL, "-1.5");
        Click(w, CDlgSoilLib::IDC_OK);
    });
    Menu(page, CSoilDlg::IDC_PROFILE_MENU, CSoilDlg::ID_ADD_PROFILE);
    ASSERT_EQ(Soils().GetSoilsNum(), 2u);
    EXPECT_NE(Cur().GetName(), templ);
    EXPECT_TRUE(Cur().IsWater());
    EXPECT_DOUBLE_EQ(Cur().GetWaterLevel().toD(), -1500.0);
    EXPECT_EQ(Bytes(*Soils().GetSoilsByName(templ)), templBytes) << "the template is not changed";
    EXPECT_EQ(Cell(GridOf(page, CSoilDlg::IDC_PROFILES), 2, 1), "-1.5");
}

TEST_F(SoilEditor, LayersMoveUpAndDown)
{
    CLibEditor* page = Open(kSoils);
    CGridCtrl* layers = GridOf(page, CSoilDlg::IDC_LAYERS);
    ASSERT_GE(layers->GetRowCount(), 4);
    const std::string first = Cell(layers, 1, 1), second = Cell(layers, 2, 1);
    SelectRows(layers, {2});
    Menu(page, CSoilDlg::IDC_LAYER_MENU, CSoilDlg::ID_UP);
    EXPECT_EQ(Cell(layers, 1, 1), second);
    EXPECT_EQ(Cell(layers, 2, 1), first);
    EXPECT_EQ(page->FirstSelectedRow(1), 1) << "the selection follows the layer";
    Menu(page, CSoilDlg::IDC_LAYER_MENU, CSoilDlg::ID_DOWN);
    EXPECT_EQ(Cell(layers, 1, 1), first);
}

TEST_F(SoilEditor, ResetRefusesProfilesOtherThanTheBuiltInOne)
{
    CLibEditor* page = Open(kSoils);
    CSoils extra;
    extra.SetName("extra");
    Soils().GetLibList().Add(extra);
    page->Rebuild(0);
    SelectRows(GridOf(page, CSoilDlg::IDC_PROFILES), {2});
    Menu(page, CSoilDlg::IDC_LAYER_MENU, CSoilDlg::ID_RESET);
    EXPECT_EQ(m_Said.Joined(), CString(" 非缺省地基，不能重置！"));
}

// The information pane shows the profile, then every selected layer under a
// line of 52 dashes and its heading by row; the use-only mode 5 shows the
// layers alone.
TEST_F(SoilEditor, InformationPaneShowsEverySelectedLayer)
{
    const std::string rule(52, '-');
    for (int32_t mode : {0, 5}) {
        SCOPED_TRACE(mode);
        CLibEditor* page = Open(kSoils, mode);
        CGridCtrl* layers = GridOf(page, CSoilDlg::IDC_LAYERS);
        ASSERT_GE(layers->GetRowCount(), 4);
        SelectRows(layers, {1, 3});
        page->ShowInfo(1);
        const std::string text = page->Pane(1)->toPlainText().toStdString();
        const std::string first = Cell(layers, 1, 1), third = Cell(layers, 3, 1);
        const size_t at1 = text.find("该地基第1土层的具体信息:"), at3 = text.find("该地基第3土层的具体信息:");
        if (mode == 0) {
            EXPECT_NE(text.find("地基名称:"), std::string::npos) << text;
            ASSERT_NE(at1, std::string::npos) << text;
            ASSERT_NE(at3, std::string::npos) << text;
            EXPECT_LT(at1, at3);
            EXPECT_EQ(text.find("该地基第2土层"), std::string::npos);
            EXPECT_NE(text.find(rule + "\n该地基第1土层的具体信息:"), std::string::npos) << text;
            EXPECT_EQ(text.find(rule + "-"), std::string::npos) << "52 dashes, no more";
            // Each layer's own description follows its heading.
            EXPECT_NE(text.find(first, at1), std::string::npos);
            EXPECT_NE(text.find(third, at3), std::string::npos);
        } else {
            EXPECT_EQ(text.find("地基名称:"), std::string::npos) << text;
            EXPECT_EQ(at1, std::string::npos);
            EXPECT_EQ(text.find(rule), std::string::npos);
            EXPECT_NE(text.find(first), std::string::npos) << text;
            EXPECT_NE(text.find(third), std::string::npos) << text;
        }
    }
}
