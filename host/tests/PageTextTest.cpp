// Every page and dialog of every tool, opened as the engineer opens them:
// no caption is cut, no grid or list column opens narrower than its
// heading, and no item name of a result list is cut.
#include <QAbstractButton>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "EveryToolProject.h"
#include "FieldDialog.h"
#include "GridCtrl.h"
#include "WndBase.h"
#include "MainFrame.h"
#include "PropertySheet.h"
#include "ToolRegister.h"
#include "Tools.h"

using namespace ht;

namespace {

std::string Utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

// What the sweep found: every caption and heading it measured, and those
// that do not show whole.
struct SSweep {
    std::set<std::string> measured;
    std::vector<std::string> faults;
};

// The whole sweep with typing: the cut texts, and the typed fields with
// what each took that it should have refused.
struct SWholeSweep {
    SSweep sweep;
    std::vector<std::string> typingFaults;
    std::set<std::string> typed;
    bool done = false;
};

// What of the window's text does not show: captions and groups' titles
// narrower than their text (or wrapped into less height than its lines
// take), columns narrower than their heading or out of the grid's view when
// it opens.
void FindCutTexts(QWidget* root, const std::string& where, SSweep& sweep)
{
    const auto fault = [&](const QString& text, int need, int has) {
        sweep.measured.insert(Utf8(text));
        if (need <= has)
            return;
        std::ostringstream s;
        s << where << ": \"" << Utf8(text) << "\" needs " << need << " px, has " << has;
        sweep.faults.push_back(s.str());
    };
    for (QLabel* l : root->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(root) || l->text().isEmpty() || l->textFormat() == Qt::RichText)
            continue;
        const QString text = l->text();
        const int has = l->contentsRect().width() - 2 * l->margin();
        if (l->wordWrap()) {
            fault(text, l->heightForWidth(l->width()), l->height());
            continue;
        }
        fault(text, l->fontMetrics().horizontalAdvance(text), has);
    }
    // A group's title within its frame, and the frame around fields: a
    // title over an empty frame says nothing of the fields below it.
    for (QGroupBox* g : root->findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(root) || g->title().isEmpty())
            continue;
        fault(g->title(), g->fontMetrics().horizontalAdvance(g->title()), g->contentsRect().width());
        const QRect inside = g->contentsRect().translated(g->pos());
        bool holds = !g->findChildren<QWidget*>().isEmpty();
        for (QObject* o : g->parentWidget()->children())
            if (auto* w = dynamic_cast<QWidget*>(o);
                w && w != g && w->isVisibleTo(root) && inside.contains(w->geometry()))
                holds = true;
        if (!holds)
            sweep.faults.push_back(where + ": the group \"" + Utf8(g->title()) + "\" frames no field");
    }
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        const bool check = dynamic_cast<QCheckBox*>(b) != nullptr;
        const bool push = dynamic_cast<QPushButton*>(b) != nullptr;
        if ((!check && !push && !dynamic_cast<QRadioButton*>(b)) || !b->isVisibleTo(root) || b->text().isEmpty())
            continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect r = b->style()->subElementRect(push    ? QStyle::SE_PushButtonContents
                                                   : check ? QStyle::SE_CheckBoxContents
                                                           : QStyle::SE_RadioButtonContents,
                                                   &opt, b);
        fault(b->text(), b->fontMetrics().horizontalAdvance(b->text()), r.width());
    }
    // A read-only text (a picked section, a library's name) shows whole:
    // nothing but it tells what was picked.
    for (QLineEdit* e : root->findChildren<QLineEdit*>()) {
        if (!e->isReadOnly() || !e->isVisibleTo(root) || e->text().isEmpty())
            continue;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        // The edit's own text margins (2 px a side).
        fault(e->text(), e->fontMetrics().horizontalAdvance(e->text()) + 4,
              r.width() - e->textMargins().left() - e->textMargins().right());
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // The grids' headings are their fixed rows, drawn as cells.
        auto* t = dynamic_cast<CGridCtrl*>(w);
        if (!t || !t->isVisibleTo(root))
            continue;
        QStyleOptionViewItem opt;
        opt.initFrom(t);
        // A cell is drawn inside its right and bottom grid lines.
        const int line = t->showGrid() ? 1 : 0;
        // A cell's size on one line, asked of the delegate once however
        // often it is compared below.
        std::map<std::pair<int, int>, QSize> hints;
        const auto hint = [&](int r, int c) {
            const auto [at, made] = hints.try_emplace({r, c});
            if (made)
                at->second = t->itemDelegate()->sizeHint(opt, t->model()->index(r, c));
            return at->second;
        };
        const auto needs = [&](int r, int c) { return hint(r, c).width() + line; };
        // The texts as the grid draws them: on one line, or the item names
        // (the first column of words in a result list) wrapped into the
        // lines their row holds.
        int description = -1;
        for (int c = 0; c < t->columnCount() && description < 0 && !t->IsEditable(); ++c)
            for (int r = t->GetFixedRowCount(); r < t->rowCount() && !t->isColumnHidden(c) && t->columnWidth(c) > 0;
                 ++r) {
                const QTableWidgetItem* cell = t->item(r, c);
                bool number = true;
                if (cell && !cell->text().trimmed().isEmpty())
                    cell->text().trimmed().toDouble(&number);
                if (!number) {
                    description = c;
                    break;
                }
            }
        const auto cellFault = [&](int r, int c, const QString& text) {
            const int has = t->columnWidth(c);
            if (c != description || needs(r, c) <= has) {
                fault(text, needs(r, c), has);
                if (hint(r, c).height() + line > t->rowHeight(r))
                    fault(text + " (height)", hint(r, c).height() + line, t->rowHeight(r));
                return;
            }
            QStyleOptionViewItem wrapped = opt;
            wrapped.features |= QStyleOptionViewItem::WrapText;
            wrapped.rect = QRect(0, 0, has - line, t->rowHeight(r) - line);
            const QSize lines = t->itemDelegate()->sizeHint(wrapped, t->model()->index(r, c));
            fault(text + " (wrapped)", lines.width() + line, has);
            fault(text + " (wrapped, height)", lines.height() + line, t->rowHeight(r));
        };
        // The least width that shows every heading and text whole.
        int least = 0;
        for (int c = 0; c < t->columnCount(); ++c) {
            if (t->isColumnHidden(c) || t->columnWidth(c) == 0)
                continue;
            int column = 0;
            for (int r = 0; r < std::min(t->GetFixedRowCount(), t->rowCount()); ++r) {
                QTableWidgetItem* head = t->item(r, c);
                if (!head || head->text().isEmpty())
                    continue;
                int has = 0;
                for (int k = 0; k < t->columnSpan(r, c); ++k)
                    has += t->columnWidth(c + k);
                fault(head->text(), needs(r, c), has);
                if (t->columnSpan(r, c) == 1)
                    column = std::max(column, needs(r, c));
            }
            // Every text of a result list shows whole: the item names and
            // load cases, the figures, limits and verdicts; and in a grid the
            // engineer types into, the texts he cannot type (a picked crane).
            for (int r = t->GetFixedRowCount(); r < t->rowCount(); ++r) {
                const QTableWidgetItem* cell = t->item(r, c);
                if (!cell || cell->text().isEmpty() || t->columnSpan(r, c) != 1 ||
                    (t->IsEditable() && (cell->flags() & Qt::ItemIsEditable)))
                    continue;
                cellFault(r, c, cell->text());
                if (c != description) {
                    column = std::max(column, needs(r, c));
                    continue;
                }
                // An item name wraps no narrower than its longest word.
                QStyleOptionViewItem word = opt;
                word.features |= QStyleOptionViewItem::WrapText;
                word.rect = QRect(0, 0, 1, 1);
                column = std::max(column, t->itemDelegate()->sizeHint(word, t->model()->index(r, c)).width() + line);
            }
            least += std::max(column, 1);
        }
        // A failing row reads whole where the grid opens, its value and limit
        // above all: the engineer must see by how much it fails.
        for (int r = t->GetFixedRowCount(); r < t->rowCount() && !t->IsEditable(); ++r) {
            const QTableWidgetItem* verdict = t->item(r, t->columnCount() - 1);
            if (!verdict || (verdict->text() != "不满足" && verdict->text() != "未通过"))
                continue;
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* cell = t->item(r, c);
                if (!cell || cell->text().isEmpty() || t->isColumnHidden(c) || t->columnSpan(r, c) != 1)
                    continue;
                fault(cell->text() + " (failing row, out of view)",
                      t->columnViewportPosition(c) + std::min(needs(r, c), t->columnWidth(c)), t->viewport()->width());
            }
        }
        // Opened at its left edge, the grid shows every column whole; only a
        // grid too narrow for its texts scrolls sideways.
        if (least > t->viewport()->width())
            continue;
        for (int c = 0; c < t->columnCount(); ++c) {
            if (t->isColumnHidden(c) || t->columnWidth(c) == 0)
                continue;
            for (int r = 0; r < std::min(t->GetFixedRowCount(), t->rowCount()); ++r) {
                QTableWidgetItem* head = t->item(r, c);
                if (!head || head->text().isEmpty())
                    continue;
                int has = 0;
                for (int k = 0; k < t->columnSpan(r, c); ++k)
                    has += t->columnWidth(c + k);
                fault(head->text() + " (out of view)", t->columnViewportPosition(c) + has, t->viewport()->width());
            }
        }
    }
    // No control lies over another: a button half under a grid cannot be
    // read or pressed. Frames that hold controls (group boxes, tab pages,
    // the scrolling area of a page's fields) and the parts of composite
    // controls are no controls here.
    const auto control = [&](QWidget* w) {
        if (w->isWindow() || !w->isVisibleTo(root) || w->geometry().isEmpty())
            return false;
        for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if ((dynamic_cast<QAbstractScrollArea*>(p) && !dynamic_cast<QScrollArea*>(p)) ||
                dynamic_cast<QComboBox*>(p) || dynamic_cast<QAbstractSpinBox*>(p) || dynamic_cast<QTabBar*>(p) ||
                dynamic_cast<QAbstractButton*>(p))
                return false;
        if (auto* l = dynamic_cast<QLabel*>(w))
            return !l->text().isEmpty();
        return (dynamic_cast<QAbstractButton*>(w) && !dynamic_cast<QGroupBox*>(w)) || dynamic_cast<QLineEdit*>(w) ||
               dynamic_cast<QComboBox*>(w) || dynamic_cast<QAbstractSpinBox*>(w) ||
               dynamic_cast<QAbstractScrollArea*>(w);
    };
    std::map<QWidget*, std::vector<QWidget*>> siblings;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->parentWidget() && control(w))
            siblings[w->parentWidget()].push_back(w);
    const auto name = [](QWidget* w) {
        QString text;
        if (auto* b = dynamic_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = dynamic_cast<QLabel*>(w))
            text = l->text();
        return Utf8(QString::fromLatin1(w->metaObject()->className()) + " \"" + text + "\"");
    };
    // A scrolling area of fields holds its controls: one placed outside
    // its fields (by a page that places it too) could never be seen.
    for (QScrollArea* area : root->findChildren<QScrollArea*>()) {
        const auto kids = area->widget() ? siblings.find(area->widget()) : siblings.end();
        if (kids == siblings.end() || !area->isVisibleTo(root))
            continue;
        for (QWidget* w : kids->second)
            if (!area->widget()->rect().contains(w->geometry()))
                sweep.faults.push_back(where + ": " + name(w) + " lies outside its scrolling area");
    }
    for (const auto& [parent, kids] : siblings)
        for (size_t i = 0; i < kids.size(); ++i)
            for (size_t j = i + 1; j < kids.size(); ++j) {
                const QRect both = kids[i]->geometry() & kids[j]->geometry();
                if (both.isEmpty())
                    continue;
                sweep.faults.push_back(where + ": " + name(kids[i]) + " and " + name(kids[j]) + " overlap by " +
                                       std::to_string(both.width()) + "x" + std::to_string(both.height()) + " px");
            }
    for (QTreeWidget* t : root->findChildren<QTreeWidget*>()) {
        if (!t->isVisibleTo(root) || t->header()->isHidden())
            continue;
        for (int c = 0; c < t->columnCount(); ++c) {
            const QString text = t->headerItem()->text(c);
            if (t->isColumnHidden(c) || text.isEmpty())
                continue;
            fault(text, t->header()->sectionSizeHint(c), t->header()->sectionSize(c));
            fault(text + " (out of view)", t->header()->sectionPosition(c) + t->header()->sectionSize(c),
                  t->viewport()->width());
        }
    }
}

// Run at the desktop's usual font sizes: small, the common default and a
// large one, whatever the desktop would give. At each every text shows
// whole and no control lies over another: the pages lay their controls out
// from the font's metrics.
void ExpectWholeTexts(const SSweep& sweep)
{
    std::string all;
    for (const std::string& f : sweep.faults)
        all += f + "\n";
    EXPECT_TRUE(sweep.faults.empty()) << sweep.faults.size() << " cut:\n" << all;
}

class PageTexts : public EveryToolHost, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        QFont font("WenQuanYi Micro Hei");
        font.setPointSizeF(GetParam());
        QApplication::setFont(font);
        EveryToolHost::SetUp();
    }
    using FWindow = std::function<void(QWidget& wnd, const std::string& where)>;
    // Each page, once opened, is also handed to page, and each dialog its
    // buttons open to dialog before it is closed.
    void Sweep(const std::set<int32_t>& only, SSweep& sweep, const FWindow& page = {}, const FWindow& dialog = {});
    // Every tool's pages and dialogs swept once at the small font (see the
    // definition): what was cut and what typing a point into a count did.
    const SWholeSweep& WholeSweep();
};

} // namespace

// Every page of the tools of the given kinds (all when none), and the
// dialogs and menus their buttons open, at a small laptop's window.
void PageTexts::Sweep(const std::set<int32_t>& only, SSweep& sweep, const FWindow& pageCheck,
                      const FWindow& dialogCheck)
{
    std::string where;
    // Dialogs and menus the buttons open are looked at and closed.
    std::set<QWidget*> seen;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (seen.insert(modal).second) {
            Settle();
            FindCutTexts(modal, where + " / " + Utf8(modal->windowTitle()), sweep);
            if (dialogCheck) {
                const QPointer<QWidget> alive = modal;
                dialogCheck(*modal, where + " / " + Utf8(modal->windowTitle()));
                if (!alive)
                    return;
            }
        }
        if (auto* dlg = dynamic_cast<QDialog*>(modal))
            dlg->reject();
        else
            modal->close();
    });
    watch.start();

    // A small laptop's screen.
    app->GetMainFrame()->showNormal();
    app->GetMainFrame()->resize(1366, 768);
    Settle();
    std::vector<int32_t> notMade;
    for (int32_t type = 0; type < 300; ++type) {
        if ((!only.empty() && only.count(type) == 0) || CToolRegister::Inst().GetStr(type).IsEmpty() ||
            CTool::GetDllName(type).IsEmpty())
            continue;
        CTool tool;
        if (CTool::IsDefaultTool(type))
            tool = CTools::GetTools()->GetTool(type);
        else if (tool.Create(type))
            CTools::GetTools()->AddTool(tool);
        if (!tool.IsValid())
            continue;
        Show(tool);
        Settle();
        const QPointer<QWidget> view = app->ActiveView();
        if (!view)
            continue;
        const std::string kind = std::to_string(type) + " " + CToolRegister::Inst().GetStr(type).str();
        // The sheets are no QObject classes of their own: found by their C++ class.
        QList<CPropertySheet*> sheets;
        for (QWidget* w : view->findChildren<QWidget*>())
            if (auto* sheet = dynamic_cast<CPropertySheet*>(w))
                sheets.push_back(sheet);
        if (sheets.isEmpty()) {
            where = kind;
            FindCutTexts(view, where, sweep);
            // A library's entry dialogs open on a double-click of a row of
            // its grids (a material, a stud library).
            QList<QPointer<CGridCtrl>> grids;
            for (QWidget* w : view->findChildren<QWidget*>())
                if (auto* grid = dynamic_cast<CGridCtrl*>(w); grid && grid->isVisibleTo(view))
                    grids.push_back(grid);
            for (const QPointer<CGridCtrl>& grid : grids) {
                if (!grid || grid->rowCount() <= grid->GetFixedRowCount())
                    continue;
                where = kind + " [" + Utf8(grid->item(0, 0) ? grid->item(0, 0)->text() : QString()) + "]";
                seen.clear();
                grid->SelectRow(grid->GetFixedRowCount());
                emit grid->cellDoubleClicked(grid->GetFixedRowCount(), 0);
                Settle();
            }
        }
        for (QPointer<CPropertySheet> sheet : sheets) {
            for (int32_t i = 0; sheet && i < sheet->GetPageCount(); ++i) {
                if (!sheet->SetActivePage(i))
                    continue;
                Settle();
                if (!sheet)
                    break;
                QPointer<CPropertyPage> page = sheet->GetPage(i);
                const std::string caption = page->GetCaption().str();
                where = kind + " / " + caption;
                FindCutTexts(page, where, sweep);
                if (pageCheck)
                    pageCheck(*page, where);
                QList<QPointer<QPushButton>> buttons;
                for (QPushButton* b : page->findChildren<QPushButton*>())
                    buttons.push_back(b);
                for (const QPointer<QPushButton>& b : buttons) {
                    if (!b || !page || !b->isVisibleTo(page) || !b->isEnabled())
                        continue;
                    where = kind + " / " + caption + " [" + Utf8(b->text()) + "]";
                    seen.clear();
                    b->click();
                    Settle();
                    // What the button showed (a check's rows, a design) reads whole too.
                    if (page && page->isVisible())
                        FindCutTexts(page, where, sweep);
                }
            }
        }
        // Each tool is swept alone in the frame. A view left open would be
        // shown again behind the next one, and every showing of a view makes
        // its tool's pages anew: the sweep would build each tool twice.
        if (view)
            app->CloseView(view);
    }
    watch.stop();
}

TEST_P(PageTexts, NoCaptionIsCutAndNoColumnNarrowerThanItsHeading)
{
    // Every page of every tool at the small font; at the larger ones the
    // named pages below and the joint page grids (CheckListFit) are swept,
    // as a whole sweep at each font would take the run's time three times.
    if (GetParam() > 9.0)
        GTEST_SKIP() << "the whole sweep runs at 9 pt";
    const SSweep& sweep = WholeSweep().sweep;
    ExpectWholeTexts(sweep);
    // Among them the captions and headings engineers found cut: the joint
    // pages' member length and angle, the end-plate joint's stiffeners, the
    // girt's load eccentricity, the column bracing's panel grid, the crane
    // beam's check list, the roof bracing's span and load grids, the
    // end-plate joint's bolt check rows; the material library's entry
    // dialogs, their numbers framed by their groups.
    for (const char* text : {"构件长度(mm)", "与XOY平面夹角(-60,60)", "梁翼处柱横向加劲肋", "布置斜向加劲肋",
                             "P1距墙架外边缘e(mm)", "风载", "吊载", "质量", "结果", "跨度(mm)", "荷载设计值(kN)",
                             "10号螺栓距翼缘(mm)", "参数取值", "材料强度(N/mm2)"})
        EXPECT_EQ(sweep.measured.count(text), 1u) << text;
}

// The pages engineers found with texts cut or controls hidden, swept alone
// at every font: the end-plate joint and the splice (their bolt design
// buttons, check rows and design-force text, the results grid below the
// end plate's parts), the bracket joint's section texts, the composite
// beam's stud page with its buttons and its parameter page with the slab
// rebar names and load grid, a joint's picked bolt library, a member
// tool's drawing buttons and book buttons, and the crane beam's section and
// load pages, whose fields need more than the page's height at the larger
// fonts (their captions squeezed, the crane grid over the heading below it,
// the picked crane's name cut in its grid).
TEST_P(PageTexts, NamedPagesShowTheirTextsAndButtonsWhole)
{
    SSweep sweep;
    // The joint's basic pages keep the user-force switch hidden and show in
    // its place the text that the engineer gives the design forces.
    std::vector<std::string> stray;
    Sweep({67, 78, 113, 147, 210, 213, 257}, sweep, [&](QWidget& page, const std::string& where) {
        // The hidden switch takes no room: its place is the first column,
        // where the force table's label below stands.
        QWidget* text = GetDlgItem(&page, 29128);
        QWidget* label = GetDlgItem(&page, 29024);
        if (text && label && text->isVisibleTo(&page) && text->x() != label->x())
            stray.push_back(where);
        // Pictures of the pages to look at, when asked for.
        if (qEnvironmentVariableIsSet("QD_GRAB")) {
            QString name = QString::fromStdString(where + " " + std::to_string(GetParam()));
            name.replace('/', '_').replace(' ', '_');
            page.window()->grab().save(qEnvironmentVariable("QD_GRAB") + "/" + name + ".png");
        }
    });
    EXPECT_TRUE(stray.empty()) << stray.front();
    ExpectWholeTexts(sweep);
    for (const char* text : {"采用用户自定义设计内力",
                             "设计",
                             "验算",
                             "按选定螺栓设计",
                             "按选定螺栓库设计",
                             "摩擦型高强螺栓库",
                             "取消视图操作(C)",
                             "Rtf输出(推荐)",
                             "翼板底部钢筋",
                             "连接螺栓孔直径d1(mm)",
                             "右侧搭接长度(mm)",
                             "总体参数",
                             "吊车梁跨度(mm)",
                             "16t225_中级软钩吊车",
                             "组合梁位置类型：",
                             "组合梁翼板类型：",
                             "荷载参数(提示：双击可以编辑各参数)",
                             "验算结果输出",
                             "变形限值",
                             "验算控制"})
        EXPECT_EQ(sweep.measured.count(text), 1u) << text;
}

// What the whole sweep found cut at the large font only, swept alone at it:
// the section library's names in its grid (its own tools and the girt's
// channel dialog), the purlin's and the girt's load fields and deflection
// limit, the column bracing's section names, the footing's size fields
// above its grid.
TEST_P(PageTexts, LargeFontPagesShowTheirTextsWhole)
{
    if (GetParam() < 12.0)
        GTEST_SKIP() << "the large font only";
    SSweep sweep;
    Sweep({2, 3, 6, 206, 208, 222, 265}, sweep);
    ExpectWholeTexts(sweep);
    for (const char* text : {"C100x50x15x2.5", "TN237.5x151.5", "Z400x120x40x10", "施工荷载(作用于跨中点)(kN)",
                             "墙自重P1(kN/m2)", "挠度容许值", "H-390*198*6*8-Q235", "短柱高度(mm)"})
        EXPECT_EQ(sweep.measured.count(text), 1u) << text;
}

namespace {

// Keys typed into the control as the keyboard gives them: what the control
// refuses to take never reaches its text.
void TypeKeys(QWidget* control, const QString& keys)
{
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(control, &release);
    }
}

void PressReturn(QWidget* control)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

// The name the engineer reads beside the edit: its caption up to its unit
// or colon.
std::string NameBeside(QLineEdit* edit)
{
    if (QWidget* parent = edit->parentWidget())
        for (QLabel* label : parent->findChildren<QLabel*>())
            if (label->buddy() == edit) {
                QString name = label->text();
                for (const QString& end :
                     {QString("("), QString::fromUtf8("（"), QString::fromUtf8("："), QString(":")})
                    if (const qsizetype at = name.indexOf(end); at > 0)
                        name = name.left(at);
                return Utf8(name.trimmed());
            }
    return std::string();
}

} // namespace

// The whole sweep at the small font, run once for the two tests that read
// it: every page and dialog measured for cut texts, and every whole-number
// field on them typed into (after its window is measured, and set back to
// its text after). Under the sanitizers the sweep is the longest part of
// the run: it runs once, at the fixture's font of the test that asks first.
const SWholeSweep& PageTexts::WholeSweep()
{
    static SWholeSweep whole;
    if (whole.done)
        return whole;
    EXPECT_EQ(GetParam(), 9.0) << "the whole sweep runs at 9 pt";
    std::vector<std::string>& faults = whole.typingFaults;
    std::set<std::string>& typed = whole.typed;
    const FWindow drive = [&](QWidget& wnd, const std::string& where) {
        QList<QPointer<QLineEdit>> edits;
        for (QLineEdit* e : wnd.findChildren<QLineEdit*>())
            if (e->property(kWholeNumberProperty).toBool() && e->isVisibleTo(&wnd) && e->isEnabled() &&
                !e->isReadOnly())
                edits.push_back(e);
        for (const QPointer<QLineEdit>& edit : edits) {
            for (const char* text : {"4.5", "0.3", "6..0"}) {
                if (!edit || !edit->isVisibleTo(&wnd))
                    break;
                const std::string name = NameBeside(edit);
                const std::string at = where + " / " + name + " \"" + text + "\"";
                typed.insert(where + " / " + name);
                const QString shown = edit->text();
                const size_t heard = messages->Texts().size();
                edit->setFocus();
                edit->selectAll();
                TypeKeys(edit, QString::fromUtf8(text));
                const QString left = edit ? edit->text() : QString();
                PressReturn(edit);
                Settle();
                // A page that takes its values as it is left says it then.
                if (auto* page = dynamic_cast<CPropertyPage*>(&wnd); page && messages->Texts().size() == heard)
                    page->OnKillActive();
                if (left != QString::fromUtf8(text))
                    faults.push_back(at + ": the edit took the keys as \"" + Utf8(left) + "\"");
                if (messages->Texts().size() == heard) {
                    faults.push_back(at + ": taken without a word" +
                                     (edit ? ", showing \"" + Utf8(edit->text()) + "\"" : std::string()));
                } else {
                    const std::string said = messages->Texts()[heard].str();
                    // A joint's page says its own "请输入数值！".
                    if ((name.empty() || said.find(name) == std::string::npos) &&
                        said.find("请输入数值") == std::string::npos)
                        faults.push_back(at + ": refused as \"" + said + "\"");
                }
                if (!edit)
                    break;
                if (edit->text() != shown)
                    faults.push_back(at + ": shows \"" + Utf8(edit->text()) + "\" after, not \"" + Utf8(shown) + "\"");
                edit->setText(shown);
            }
        }
    };
    Sweep({}, whole.sweep, drive, drive);
    whole.done = true;
    return whole;
}

// Every whole-number field of every tool's pages and of the dialogs their
// buttons open (a count of spans, of stud rows, of bolt rows), typed into
// key by key with a point and finished with Return (or by leaving the page,
// where a page takes its values then): the text is refused as typed,
// naming the field, and the field shows its value again. A count
// never takes the digits around a point it could not take as another
// number ("4.5" as 45 spans, "0.3" as 3 rows).
TEST_P(PageTexts, EveryWholeNumberFieldRefusesAPointAsTyped)
{
    if (GetParam() > 9.0)
        GTEST_SKIP() << "typing is no matter of the font";
    const std::vector<std::string>& faults = WholeSweep().typingFaults;
    const std::set<std::string>& typed = WholeSweep().typed;
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " taken:\n" << all;
    // Among them the fields engineers found taking a point: the composite
    // beam's stud rows, a brake plate's bolt rows.
    std::string fields;
    for (const std::string& t : typed)
        fields += t + "\n";
    for (const char* name : {"梁宽方向栓钉排数", "螺栓群行数"}) {
        const bool found = std::any_of(typed.begin(), typed.end(),
                                       [&](const std::string& t) { return t.find(name) != std::string::npos; });
        EXPECT_TRUE(found) << name << " not typed into; typed:\n" << fields;
    }
}

INSTANTIATE_TEST_SUITE_P(, PageTexts, ::testing::Values(9.0, 10.5, 12.0), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param * 10)) + "tenthsPt";
});
