// The table-built dialog: its controls made from their rows into one grid
// (captions that wrap rather than cut), radio groups kept by the table, and
// the bound values moved to and from the controls.
#include "Dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

#include "GridCtrl.h"
#include "ListCtrlEx.h"
#include "WndData.h"

const char* const kInvalidInputText = "输入数据不合法，请检查数据！";

CString InvalidInputText(const char* caption)
{
    CString name(caption ? caption : "");
    // Whole characters only: the captions are UTF-8.
    const CString colon("：");
    for (bool cut = true; cut;) {
        name.Trim();
        cut = false;
        if (name.Right(1) == ":") {
            name = name.Left(name.GetLength() - 1);
            cut = true;
        } else if (name.GetLength() > colon.GetLength() && name.Right(colon.GetLength()) == colon) {
            name = name.Left(name.GetLength() - colon.GetLength());
            cut = true;
        } else if (name.Right(1) == ")") {
            // "吊车梁跨度(mm)" names the span; the unit says nothing of the typo.
            const int open = name.ReverseFind('(');
            if (open >= 0) {
                name = name.Left(open);
                cut = true;
            }
        }
    }
    if (name.IsEmpty())
        return kInvalidInputText;
    return name + "：" + kInvalidInputText;
}

namespace {

QStringList SplitItems(const char* items)
{
    return ToQString(CString(items)).split(';', Qt::SkipEmptyParts);
}

// A caption or shown value of a control table. It keeps to one line where
// its column leaves room and wraps where the page is too narrow for it, so
// that no part of it is ever cut off.
class CDialogCaption : public QLabel {
public:
    CDialogCaption(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

    QSize sizeHint() const override
    {
        if (text().isEmpty())
            return QLabel::sizeHint();
        const int w = OneLineWidth();
        return {w, heightForWidth(w)};
    }
    QSize minimumSizeHint() const override
    {
        if (text().isEmpty())
            return QLabel::minimumSizeHint();
        // Wrapped, it keeps a few characters a line.
        const int few = fontMetrics().horizontalAdvance(QString::fromUtf8("汉汉汉汉"));
        const int w = std::min(OneLineWidth(), few + Frame());
        return {w, heightForWidth(w)};
    }

private:
    int Frame() const
    {
        const QMargins m = contentsMargins();
        return m.left() + m.right() + 2 * margin() + 2 * frameWidth();
    }
    // The whole text on one line; a pixel to spare for the advances the
    // text layout does not round as the metrics do.
    int OneLineWidth() const
    {
        return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1 + Frame();
    }
};

// A control of a titled group, inset from the group's frame on the sides
// where it meets it: the frame is drawn around the controls, not through them.
class CFramedItem : public QWidgetItem {
public:
    CFramedItem(QWidget* w, const QMargins& inset) : QWidgetItem(w), m_Inset(inset) {}

    QSize sizeHint() const override { return Grown(QWidgetItem::sizeHint()); }
    QSize minimumSize() const override { return Grown(QWidgetItem::minimumSize()); }
    QSize maximumSize() const override
    {
        const QSize most = QWidgetItem::maximumSize();
        if (isEmpty())
            return most;
        return {std::min(most.width() + Wide(), QWIDGETSIZE_MAX), std::min(most.height() + High(), QWIDGETSIZE_MAX)};
    }
    int heightForWidth(int w) const override
    {
        const int h = QWidgetItem::heightForWidth(w - Wide());
        return h < 0 || isEmpty() ? h : h + High();
    }
    int minimumHeightForWidth(int w) const override
    {
        const int h = QWidgetItem::minimumHeightForWidth(w - Wide());
        return h < 0 || isEmpty() ? h : h + High();
    }
    void setGeometry(const QRect& r) override { QWidgetItem::setGeometry(isEmpty() ? r : r.marginsRemoved(m_Inset)); }

private:
    int Wide() const { return m_Inset.left() + m_Inset.right(); }
    int High() const { return m_Inset.top() + m_Inset.bottom(); }
    QSize Grown(const QSize& s) const { return isEmpty() ? s : s + QSize(Wide(), High()); }
    QMargins m_Inset;
};

struct SGridPlace {
    int row = 0, col = 0, rows = 0, cols = 0;
    bool Covers(int c0, int c1) const { return col <= c1 && col + cols - 1 >= c0; }
};

SGridPlace PlaceOf(const QGridLayout& grid, int index)
{
    SGridPlace p;
    grid.getItemPosition(index, &p.row, &p.col, &p.rows, &p.cols);
    return p;
}

// A group's title stands on a row of its own above its fields: the frame
// reaches down over the rows of fields that follow in its columns, up to
// the next title there, a row without controls or a row of buttons only
// (a dialog's OK and cancel). The title's row keeps the title's height, the
// controls at the frame's edges are inset from it, and the frame lies
// beneath them.
void FrameGroups(QGridLayout& grid)
{
    std::vector<int> titles;
    for (int i = 0; i < grid.count(); ++i)
        if (dynamic_cast<QGroupBox*>(grid.itemAt(i)->widget()) && PlaceOf(grid, i).rows == 1)
            titles.push_back(i);
    struct SFrame {
        QGroupBox* box;
        SGridPlace place;
    };
    std::vector<SFrame> frames;
    for (int t : titles) {
        const SGridPlace title = PlaceOf(grid, t);
        const int c0 = title.col, c1 = title.col + title.cols - 1;
        int last = title.row;
        for (int r = title.row + 1;; ++r) {
            bool any = false, field = false, next = false;
            int reach = r;
            for (int i = 0; i < grid.count(); ++i) {
                const SGridPlace p = PlaceOf(grid, i);
                if (p.row != r || !p.Covers(c0, c1))
                    continue;
                QWidget* w = grid.itemAt(i)->widget();
                if (!w)
                    continue;
                next = next || dynamic_cast<QGroupBox*>(w);
                any = true;
                field = field || !dynamic_cast<QPushButton*>(w);
                reach = std::max(reach, p.row + p.rows - 1);
            }
            // A control reaching down from a row above (a table beside
            // the fields) keeps the rows it spans in the frame.
            if (next || (r > last && !(any && field)))
                break;
            last = std::max(last, reach);
        }
        frames.push_back({static_cast<QGroupBox*>(grid.itemAt(t)->widget()),
                          SGridPlace{title.row, c0, last - title.row + 1, title.cols}});
    }
    for (const SFrame& f : frames) {
        if (f.place.rows == 1)
            continue;
        const QMargins frame = f.box->contentsMargins();
        // The frame's own row: the title, whatever spare height the grid has.
        grid.addItem(new QSpacerItem(0, frame.top(), QSizePolicy::Minimum, QSizePolicy::Fixed), f.place.row,
                     f.place.col);
        const int last = f.place.row + f.place.rows - 1, c1 = f.place.col + f.place.cols - 1;
        for (int i = 0; i < grid.count(); ++i) {
            const SGridPlace p = PlaceOf(grid, i);
            QWidget* w = grid.itemAt(i)->widget();
            if (!w || w == f.box || dynamic_cast<CFramedItem*>(grid.itemAt(i)) || p.row <= f.place.row ||
                p.row > last || !p.Covers(f.place.col, c1))
                continue;
            const QMargins inset(p.col == f.place.col ? frame.left() : 0, 0,
                                 p.col + p.cols - 1 == c1 ? frame.right() : 0,
                                 p.row + p.rows - 1 == last ? frame.bottom() : 0);
            if (inset.isNull())
                continue;
            const Qt::Alignment align = grid.itemAt(i)->alignment();
            delete grid.takeAt(i);
            auto* item = new CFramedItem(w, inset);
            item->setAlignment(align);
            grid.addItem(item, p.row, p.col, p.rows, p.cols);
            --i;
        }
        const int at = grid.indexOf(f.box);
        delete grid.takeAt(at);
        grid.addWidget(f.box, f.place.row, f.place.col, f.place.rows, f.place.cols);
        f.box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        f.box->lower();
    }
}

} // namespace

CDialog::CDialog(std::vector<SCtrlDef> controls, QWidget* parent) : CQdWnd(parent), m_Controls(std::move(controls)) {}

void CDialog::Create(QWidget* parent)
{
    if (m_bCreated)
        return;
    if (parent != parentWidget())
        setParent(parent);
    Build();
    m_bCreated = true;
    OnInitDialog();
}

bool CDialog::OnInitDialog()
{
    return UpdateData(false);
}

void CDialog::Build()
{
    auto* layout = new QGridLayout(this);
    for (const SCtrlDef& d : m_Controls) {
        const QString caption = ToQString(CString(d.caption));
        int32_t col = d.place.col;
        QWidget* w = nullptr;
        switch (d.kind) {
        case ECtrl::Label: w = new CDialogCaption(caption, this); break;
        case ECtrl::Edit:
        case ECtrl::Combo:
        case ECtrl::DropList: {
            if (d.kind == ECtrl::Edit) {
                w = new QLineEdit(this);
            } else {
                auto* combo = new QComboBox(this);
                combo->setEditable(d.kind == ECtrl::Combo);
                combo->addItems(SplitItems(d.items));
                w = combo;
            }
            // The caption and unit name the control: they are its buddies,
            // shown and hidden with it (CWndData::SetVisible).
            if (!caption.isEmpty()) {
                auto* label = new CDialogCaption(caption, this);
                label->setBuddy(w);
                layout->addWidget(label, d.place.row, col++);
            }
            if (d.unit && *d.unit) {
                auto* unit = new CDialogCaption(ToQString(CString(d.unit)), this);
                unit->setBuddy(w);
                layout->addWidget(unit, d.place.row, col + d.place.colSpan);
            }
            break;
        }
        case ECtrl::Check: w = new QCheckBox(caption, this); break;
        case ECtrl::Radio: {
            auto* radio = new QRadioButton(caption, this);
            // Groups follow the table, not the parent: one group's choice
            // leaves the next group alone.
            radio->setAutoExclusive(false);
            QObject::connect(radio, &QRadioButton::toggled, this, [this, radio](bool on) {
                if (!on)
                    return;
                for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    auto* first = dynamic_cast<QRadioButton*>(w);
                    if (!first)
                        continue;
                    const auto group = RadioGroup(first, true);
                    if (group.empty() || group.front() != first ||
                        std::find(group.begin(), group.end(), radio) == group.end())
                        continue;
                    for (QAbstractButton* b : group)
                        if (b != radio)
                            b->setChecked(false);
                }
            });
            // A radio stays chosen when it is clicked again, as in any
            // group of radios.
            QObject::connect(radio, &QRadioButton::clicked, this, [radio](bool on) {
                if (!on)
                    radio->setChecked(true);
            });
            w = radio;
            break;
        }
        case ECtrl::Button: {
            auto* button = new QPushButton(caption, this);
            // Where the page is narrow a button gives up the style's
            // least width ("..." needs little) before a caption is cut.
            const int least = button->fontMetrics().horizontalAdvance(caption) +
                              button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                              2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 8;
            if (least < button->sizeHint().width()) {
                button->setMinimumWidth(least);
                button->setSizePolicy(QSizePolicy::Preferred, button->sizePolicy().verticalPolicy());
            }
            const int32_t id = d.id;
            QObject::connect(button, &QPushButton::clicked, this,
                             [this, id] { SendMessage(WM_COMMAND, static_cast<uintptr_t>(id), 0); });
            w = button;
            break;
        }
        case ECtrl::Group: w = new QGroupBox(caption, this); break;
        case ECtrl::Grid: w = new CGridCtrl(this); break;
        case ECtrl::List: w = new CListCtrlEx(this); break;
        case ECtrl::RichText: {
            auto* text = new QTextEdit(this);
            text->setReadOnly(true);
            w = text;
            break;
        }
        case ECtrl::Tab: {
            auto* tabs = new QTabBar(this);
            for (const QString& t : SplitItems(d.items))
                tabs->addTab(t);
            w = tabs;
            break;
        }
        }
        SetDlgCtrlID(w, d.id);
        SetGroupStart(w, d.group);
        layout->addWidget(w, d.place.row, col, d.place.rowSpan, d.place.colSpan);
    }
    FrameGroups(*layout);
}

bool CDialog::UpdateData(bool save)
{
    CWndData data(this);
    for (const SCtrlDef& d : m_Controls) {
        const SBinding& b = d.binding;
        if (b.kind == SBinding::None || b.value == nullptr)
            continue;
        switch (b.kind) {
        case SBinding::Real: {
            auto* v = static_cast<CReal*>(b.value);
            if (!save) {
                data.SetReal(d.id, *v, b.decimals);
                break;
            }
            CReal read;
            if (!data.GetReal(d.id, read, InvalidInputText(d.caption)))
                return false;
            const SLimits& l = d.limits;
            const CString msg = l.message ? l.message : kInvalidInputText;
            if (l.hasMin && !(l.minOpen ? data.CheckGreat(d.id, l.min, msg) : data.CheckGreatEqual(d.id, l.min, msg)))
                return false;
            if (l.hasMax && !(l.maxOpen ? data.CheckLess(d.id, l.max, msg) : data.CheckLessEqual(d.id, l.max, msg)))
                return false;
            *v = read;
            break;
        }
        case SBinding::Text:
            if (save)
                data.GetString(d.id, *static_cast<CString*>(b.value));
            else
                data.SetString(d.id, *static_cast<CString*>(b.value));
            break;
        case SBinding::Index:
            if (save)
                *static_cast<int32_t*>(b.value) = data.GetCurSel(d.id);
            else
                data.SetCurSel(d.id, *static_cast<int32_t*>(b.value));
            break;
        case SBinding::Flag:
            if (save)
                *static_cast<bool*>(b.value) = data.GetSelected(d.id) == 1;
            else
                data.SetSelect(d.id, *static_cast<bool*>(b.value) ? 1 : 0);
            break;
        case SBinding::None: break;
        }
    }
    return true;
}

intptr_t CDialog::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t /*lParam*/)
{
    if (msg != WM_COMMAND)
        return 0;
    if (wParam == IDOK)
        OnOK();
    else if (wParam == IDCANCEL)
        OnCancel();
    else
        OnCommand(static_cast<int32_t>(wParam));
    return 1;
}

void CDialog::OnOK()
{
    if (CWnd* parent = GetParentWnd())
        parent->SendMessage(WM_COMMAND, IDOK, 0);
}

void CDialog::OnCancel()
{
    if (CWnd* parent = GetParentWnd())
        parent->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

bool CFormViewInherited::Create(const QRect& rect, CWnd* parent, int32_t id)
{
    QWidget* host = ToWidget(parent);
    if (!host)
        return false;
    CDialog::Create(host);
    return CreateChildWindow(this, rect, parent, id);
}
