// Reading and writing controls by id: numbers under the "C" locale, texts,
// choices and checks, and the checks that refuse a value with its message.
#include "WndData.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "GridCtrl.h"
#include "ListCtrlEx.h"
#include "Dialog.h"
#include "MessageSink.h"
#include "StoredReal.h"
#include "WndBase.h"

namespace {

const char* const kGroupProperty = "qdGroupStart";

locale_t CLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void Report(const CString& msg)
{
    if (!msg.IsEmpty())
        QdMessageBox(msg, MB_OK);
}

} // namespace

bool ScanReal(const CString& text, double& value, bool whole)
{
    const char* s = text.c_str();
    while (IsBlank(*s))
        ++s;
    const char* p = s;
    if (*p == '+' || *p == '-')
        ++p;
    const char* mantissa = p;
    int digits = 0;
    bool nonzero = false;
    while (IsDigit(*p)) {
        nonzero = nonzero || *p != '0';
        ++p;
        ++digits;
    }
    // A hexadecimal number ("0x...") reads as no number, not as its 0.
    if (p - mantissa == 1 && *mantissa == '0' && (*p == 'x' || *p == 'X'))
        return false;
    if (*p == '.') {
        ++p;
        while (IsDigit(*p)) {
            nonzero = nonzero || *p != '0';
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (IsDigit(*q)) {
            while (IsDigit(*q))
                ++q;
            p = q;
        }
    }
    if (whole) {
        const char* rest = p;
        while (IsBlank(*rest))
            ++rest;
        if (*rest != '\0')
            return false;
    }
    const std::string number(s, p);
    const double v = strtod_l(number.c_str(), nullptr, CLocale());
    if (!std::isfinite(v))
        return false;
    // A number other than zero that reads as zero, or below a double's full
    // precision, is refused as a number too large is: "1e-400" is no 0.
    if (nonzero && !std::isnormal(v))
        return false;
    value = v;
    return true;
}

bool FloatHolds(double value)
{
    const double size = std::fabs(value);
    return value == 0.0 || (size >= std::numeric_limits<float>::min() && size <= std::numeric_limits<float>::max());
}

bool StorableTyped(double stored, bool single)
{
    // The largest finite value, which the reader takes where a result has no
    // finite figure, is no figure an engineer types.
    const double size = std::fabs(stored);
    if (single)
        return size == 0.0 || (size >= double(kStoredFloatMin) && size <= double(kStoredFloatMax));
    return size == 0.0 || (size >= kStoredRealMin && size <= kStoredRealMax);
}

CString UnstorableTypedText(const char* caption, double shown, double scale, bool single)
{
    // The field's name as the unreadable text gives it ("吊车梁跨度(mm)：" →
    // "吊车梁跨度").
    CString name = InvalidInputText(caption);
    const CString tail = CString("：") + kInvalidInputText;
    if (name.GetLength() > tail.GetLength() && name.Right(tail.GetLength()) == tail)
        name = name.Left(name.GetLength() - tail.GetLength());
    else
        name = "输入的数值";
    const double size = std::fabs(scale) > 0.0 && std::isfinite(scale) ? std::fabs(scale) : 1.0;
    const double least = (single ? double(kStoredFloatMin) : kStoredRealMin) * size;
    const double most = (single ? double(kStoredFloatMax) : kStoredRealMax) * size;
    return CString::Formatted("%s为%g，没有哪个量有这样大小的数值，无法存入项目（须为0或绝对值在%g至%g之间）！",
                              name.c_str(), shown, least, most);
}

CString GetControlText(const QWidget* control)
{
    if (auto* e = dynamic_cast<const QLineEdit*>(control))
        return ToCString(e->text());
    if (auto* c = dynamic_cast<const QComboBox*>(control))
        return ToCString(c->currentText());
    if (auto* b = dynamic_cast<const QAbstractButton*>(control))
        return ToCString(b->text());
    if (auto* l = dynamic_cast<const QLabel*>(control))
        return ToCString(l->text());
    // A report's text as written: the joiners that keep its units whole on
    // a line are no part of it.
    if (auto* t = dynamic_cast<const QTextEdit*>(control))
        return ToCString(t->toPlainText().remove(QChar(0x2060)));
    if (auto* t = dynamic_cast<const QPlainTextEdit*>(control))
        return ToCString(t->toPlainText());
    if (auto* g = dynamic_cast<const QGroupBox*>(control))
        return ToCString(g->title());
    return control ? ToCString(control->windowTitle()) : CString();
}

void SetControlText(QWidget* control, const CString& text)
{
    const QString q = ToQString(text);
    if (auto* e = dynamic_cast<QLineEdit*>(control)) {
        e->setText(q);
        // A name longer than the box shows its beginning ("IRB335板配筋…"),
        // unless the engineer is in the box.
        if (!e->hasFocus())
            e->setCursorPosition(0);
    } else if (auto* c = dynamic_cast<QComboBox*>(control)) {
        if (c->isEditable())
            c->setEditText(q);
        else
            c->setCurrentIndex(c->findText(q));
    } else if (auto* b = dynamic_cast<QAbstractButton*>(control))
        b->setText(q);
    else if (auto* l = dynamic_cast<QLabel*>(control))
        l->setText(q);
    else if (auto* t = dynamic_cast<QTextEdit*>(control))
        t->setPlainText(q);
    else if (auto* t = dynamic_cast<QPlainTextEdit*>(control))
        t->setPlainText(q);
    else if (auto* g = dynamic_cast<QGroupBox*>(control))
        g->setTitle(q);
    else if (control)
        control->setWindowTitle(q);
}

void SetGroupStart(QWidget* control, bool start)
{
    if (control)
        control->setProperty(kGroupProperty, start);
}

std::vector<QAbstractButton*> RadioGroup(QWidget* first, bool stopAtOther)
{
    std::vector<QAbstractButton*> group;
    if (!first || !first->parentWidget())
        return group;
    const QList<QWidget*> siblings = first->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qsizetype i = siblings.indexOf(first);
    for (; i >= 0 && i < siblings.size(); ++i) {
        QWidget* w = siblings[i];
        if (w != first && w->property(kGroupProperty).toBool())
            break;
        auto* radio = dynamic_cast<QRadioButton*>(w);
        if (!radio) {
            if (stopAtOther)
                break;
            continue;
        }
        group.push_back(radio);
    }
    return group;
}

CWndData::CWndData(CWnd* wnd) : m_pWnd(ToWidget(wnd)) {}

QWidget* CWndData::Find(int32_t id, const CString& msg) const
{
    QWidget* w = GetDlgItem(m_pWnd, id);
    if (!w)
        Report(msg);
    return w;
}

template <class T>
T* CWndData::Typed(int32_t id, const CString& msg)
{
    QWidget* w = GetDlgItem(m_pWnd, id);
    T* t = dynamic_cast<T*>(w);
    if (!t)
        Report(msg);
    return t;
}

bool CWndData::GetReal(int32_t id, CReal& value, const CString& msg)
{
    QWidget* w = Find(id, msg);
    if (!w)
        return false;
    double v = 0;
    if (!ScanReal(GetControlText(w), v)) {
        Report(msg);
        return false;
    }
    value = CReal(v);
    return true;
}

bool CWndData::SetReal(int32_t id, const CReal& value, int32_t decimals, const CString& msg)
{
    QWidget* w = Find(id, msg);
    if (!w)
        return false;
    // CString formats under the "C" locale.
    SetControlText(w, decimals < 0 ? CString::Formatted("%g", value.toD())
                                   : CString::Formatted("%.*f", decimals, value.toD()));
    return true;
}

bool CWndData::GetString(int32_t id, CString& text, const CString& msg)
{
    QWidget* w = Find(id, msg);
    if (!w)
        return false;
    text = GetControlText(w);
    return true;
}

bool CWndData::SetString(int32_t id, const CString& text, const CString& msg)
{
    QWidget* w = Find(id, msg);
    if (!w)
        return false;
    SetControlText(w, text);
    return true;
}

int32_t CWndData::GetEnable(int32_t id, const CString& msg)
{
    QWidget* w = Find(id, msg);
    return w && w->isEnabled() ? 1 : 0;
}

void CWndData::SetEnable(int32_t id, int32_t enable, const CString& msg)
{
    if (QWidget* w = Find(id, msg))
        w->setEnabled(enable != 0);
}

int32_t CWndData::GetVisible(int32_t id, const CString& msg)
{
    QWidget* w = Find(id, msg);
    return w && w->isVisible() ? 1 : 0;
}

void CWndData::SetVisible(int32_t id, int32_t show, const CString& msg)
{
    QWidget* w = Find(id, msg);
    if (!w)
        return;
    w->setVisible(show != 0);
    // Its caption and unit go with it: no caption stands beside nothing.
    if (QWidget* parent = w->parentWidget())
        for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == w)
                label->setVisible(show != 0);
}

int32_t CWndData::GetSelected(int32_t id, const CString& msg)
{
    QWidget* w = Find(id, msg);
    auto* b = dynamic_cast<QAbstractButton*>(w);
    if (!b)
        return 0;
    if (auto* check = dynamic_cast<QCheckBox*>(b))
        return check->checkState() == Qt::PartiallyChecked ? 2 : (check->isChecked() ? 1 : 0);
    return b->isChecked() ? 1 : 0;
}

void CWndData::SetSelect(int32_t id, int32_t state, const CString& msg)
{
    QWidget* w = Find(id, msg);
    if (auto* check = dynamic_cast<QCheckBox*>(w))
        check->setCheckState(state == 2 ? Qt::PartiallyChecked : (state ? Qt::Checked : Qt::Unchecked));
    else if (auto* b = dynamic_cast<QAbstractButton*>(w))
        b->setChecked(state != 0);
}

int32_t CWndData::GetCurSel(int32_t id, const CString& msg)
{
    QWidget* w = Find(id, msg);
    if (!w)
        return -1;
    if (auto* c = dynamic_cast<QComboBox*>(w))
        return c->currentIndex();
    if (auto* t = dynamic_cast<QTabWidget*>(w))
        return t->currentIndex();
    if (auto* t = dynamic_cast<QTabBar*>(w))
        return t->currentIndex();
    int32_t sel = -1, n = 0;
    for (QAbstractButton* b : RadioGroup(w, false)) {
        if (b->isChecked())
            sel = n;
        ++n;
    }
    return sel;
}

void CWndData::SetCurSel(int32_t id, int32_t index, const CString& msg)
{
    QWidget* w = Find(id, msg);
    if (!w)
        return;
    if (auto* c = dynamic_cast<QComboBox*>(w))
        c->setCurrentIndex(index);
    else if (auto* t = dynamic_cast<QTabWidget*>(w))
        t->setCurrentIndex(index);
    else if (auto* t = dynamic_cast<QTabBar*>(w))
        t->setCurrentIndex(index);
    else {
        int32_t n = 0;
        for (QAbstractButton* b : RadioGroup(w, true))
            b->setChecked(n++ == index);
    }
}

QAbstractButton* CWndData::GetButton(int32_t id, const CString& msg)
{
    return Typed<QAbstractButton>(id, msg);
}
QComboBox* CWndData::GetComboBox(int32_t id, const CString& msg)
{
    return Typed<QComboBox>(id, msg);
}
QWidget* CWndData::GetCtlWnd(int32_t id, const CString& msg)
{
    return Find(id, msg);
}
QDateTimeEdit* CWndData::GetDateTimeCtrl(int32_t id, const CString& msg)
{
    return Typed<QDateTimeEdit>(id, msg);
}
QLineEdit* CWndData::GetEdit(int32_t id, const CString& msg)
{
    return Typed<QLineEdit>(id, msg);
}
CGridCtrl* CWndData::GetGridCtrl(int32_t id, const CString& msg)
{
    return Typed<CGridCtrl>(id, msg);
}
QListWidget* CWndData::GetListBox(int32_t id, const CString& msg)
{
    return Typed<QListWidget>(id, msg);
}
CListCtrlEx* CWndData::GetListCtrlEx(int32_t id, const CString& msg)
{
    return Typed<CListCtrlEx>(id, msg);
}
QTextEdit* CWndData::GetRichEditCtrl(int32_t id, const CString& msg)
{
    return Typed<QTextEdit>(id, msg);
}
QLabel* CWndData::GetStatic(int32_t id, const CString& msg)
{
    return Typed<QLabel>(id, msg);
}
QTabWidget* CWndData::GetTabCtrl(int32_t id, const CString& msg)
{
    return Typed<QTabWidget>(id, msg);
}
QTreeWidget* CWndData::GetTreeCtrl(int32_t id, const CString& msg)
{
    return Typed<QTreeWidget>(id, msg);
}

template <class Rel>
bool CWndData::CheckNumber(int32_t id, const CString& msg, Rel holds)
{
    CReal v;
    if (!GetReal(id, v, CString())) {
        Report(msg);
        return false;
    }
    if (holds(v))
        return true;
    QWidget* w = GetDlgItem(m_pWnd, id);
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
        e->deselect();
        e->setCursorPosition(e->cursorPosition());
    }
    w->setFocus();
    Report(msg);
    return false;
}

bool CWndData::CheckEqual(int32_t id, const CReal& bound, const CString& msg)
{
    return CheckNumber(id, msg, [&](const CReal& v) { return v != bound; });
}

bool CWndData::CheckLess(int32_t id, const CReal& bound, const CString& msg)
{
    return CheckNumber(id, msg, [&](const CReal& v) { return v < bound; });
}

bool CWndData::CheckGreat(int32_t id, const CReal& bound, const CString& msg)
{
    return CheckNumber(id, msg, [&](const CReal& v) { return v > bound; });
}

bool CWndData::CheckLessEqual(int32_t id, const CReal& bound, const CString& msg)
{
    return CheckNumber(id, msg, [&](const CReal& v) { return v <= bound; });
}

bool CWndData::CheckGreatEqual(int32_t id, const CReal& bound, const CString& msg)
{
    return CheckNumber(id, msg, [&](const CReal& v) { return v >= bound; });
}

bool CWndData::CheckSelect(int32_t id, int32_t state, const CString& msg)
{
    if (!Find(id, msg))
        return false;
    return GetSelected(id, msg) == state;
}

bool CWndData::CheckCurSel(int32_t id, int32_t index, const CString& msg)
{
    if (!Find(id, msg))
        return false;
    return GetCurSel(id, msg) == index;
}
