#include "MemberToolsTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>

#include <filesystem>

#include "AppPath.h"
#include "Output.h"
#include "ReportPages.h"
#include "ReportView.h"
#include "ResultGrid.h"
#include "ResultInfo.h"
#include "StructTestUtil.h"
#include "TestFiles.h"
#include "ToolTable.h"

namespace mttest {

ProjectTest::ProjectTest() : tooltest::ToolsFixture(QD_BIN_DIR "/membertoolstests") {}

std::unique_ptr<CDesignItemBase> ProjectTest::NewItem(int32_t type)
{
    return std::unique_ptr<CDesignItemBase>(static_cast<CDesignItemBase*>(CreateToolItem(type)));
}

CDesignSheet* ProjectTest::Open(IToolItem& item, CHostView& view)
{
    view.Open(item);
    auto* base = dynamic_cast<CDesignItemBase*>(&item);
    return base ? base->GetSheet() : nullptr;
}

QWidget* Ctl(QWidget* page, int32_t id)
{
    QWidget* w = GetDlgItem(page, id);
    EXPECT_NE(w, nullptr) << "no control " << id;
    return w;
}

void Type(QWidget* page, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(Ctl(page, id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
    emit edit->textEdited(edit->text());
    emit edit->editingFinished();
}

void TypeUnfinished(QWidget* page, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(Ctl(page, id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
    emit edit->textEdited(edit->text());
}

void TypeKeys(QWidget* page, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(Ctl(page, id));
    ASSERT_NE(edit, nullptr) << id;
    const QString all = QString::fromUtf8(text);
    edit->clear();
    emit edit->textEdited(edit->text());
    for (qsizetype n = 1; n <= all.size(); ++n) {
        edit->setText(all.left(n));
        emit edit->textEdited(edit->text());
    }
    emit edit->editingFinished();
}

void PressKeys(QWidget* page, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(Ctl(page, id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    edit->selectAll();
    const auto key = [edit](int code, const QString& keyText) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, keyText);
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, keyText);
        QCoreApplication::sendEvent(edit, &release);
    };
    key(Qt::Key_Delete, QString());
    for (const QChar c : QString::fromUtf8(text))
        key(0, QString(c));
    key(Qt::Key_Return, QString());
}

std::string Text(QWidget* page, int32_t id)
{
    QWidget* w = Ctl(page, id);
    if (auto* edit = dynamic_cast<QLineEdit*>(w))
        return edit->text().toStdString();
    if (auto* combo = dynamic_cast<QComboBox*>(w))
        return combo->currentText().toStdString();
    return w ? ToCString(w->property("text").toString()).str() : std::string();
}

double Number(QWidget* page, int32_t id)
{
    return std::stod(Text(page, id));
}

void Click(QWidget* page, int32_t id)
{
    auto* button = dynamic_cast<QAbstractButton*>(Ctl(page, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

bool Checked(QWidget* page, int32_t id)
{
    auto* button = dynamic_cast<QAbstractButton*>(Ctl(page, id));
    return button && button->isChecked();
}

bool Enabled(QWidget* page, int32_t id)
{
    QWidget* w = Ctl(page, id);
    return w && w->isEnabled();
}

void Choose(QWidget* page, int32_t id, int32_t index)
{
    auto* combo = dynamic_cast<QComboBox*>(Ctl(page, id));
    ASSERT_NE(combo, nullptr) << id;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

int32_t Chosen(QWidget* page, int32_t id)
{
    auto* combo = dynamic_cast<QComboBox*>(Ctl(page, id));
    return combo ? combo->currentIndex() : -1;
}

int32_t ShowTab(CDesignSheet* sheet, int32_t index)
{
    auto* tabs = sheet->findChild<QTabBar*>();
    tabs->setCurrentIndex(index);
    return sheet->GetActiveIndex();
}

void WhenShown(std::function<void(QWidget*)> script)
{
    QTimer::singleShot(0, [script] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        script(w);
    });
}

std::string GridRow(CGridCtrl* grid, int32_t row)
{
    std::string s;
    for (int32_t c = 0; c < grid->GetColumnCount(); ++c)
        s += (c ? "|" : "") + grid->GetItemText(row, c).str();
    return s;
}

std::vector<std::string> ResultRows(const CResultInfos& results)
{
    std::vector<std::string> rows;
    for (const CResultInfo& r : results)
        rows.push_back(r.m_strItem.str() + "|" + r.m_strLoadCase.str() + "|" +
                       CString::Formatted("%g", r.m_dValue).str() + "|" + CString::Formatted("%g", r.m_dLimit).str() +
                       "|" + (r.m_bPassed ? "通过" : "未通过"));
    return rows;
}

void ExpectBookThroughWord(CDesignSheet* sheet, const std::string& dir)
{
    auto* book = dynamic_cast<CPgMemberOutput*>(sheet->GetPage(3));
    ASSERT_NE(book, nullptr);
    CPgMemberOutput& output = *book;
    ASSERT_EQ(ShowTab(sheet, 2), 2);
    ASSERT_FALSE(sheet->IsChanged());
    const size_t rows = sheet->Design().m_results.size();
    ASSERT_EQ(ShowTab(sheet, 3), 3);
    EXPECT_FALSE(sheet->IsChanged());
    EXPECT_EQ(sheet->Design().m_results.size(), rows);
    const std::vector<std::string> view = BookLines(output.GetView()->GetDocument().PlainText());
    ASSERT_GT(view.size(), 10u);
    const std::string docx = dir + "/book.docx";
    COutput out;
    ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(docx.c_str()), COutput::MODE_CREATE));
    output.WriteReport(&out);
    ASSERT_TRUE(out.Close()) << out.GetError().str();
    const std::string word = structtest::PythonOutput(
        "import docx,sys; print('\\n'.join(p.text for p in docx.Document(sys.argv[1]).paragraphs))", docx);
    EXPECT_EQ(BookLines(word), view);
}

void ProjectTest::ExpectBooksThroughWord(std::initializer_list<int32_t> types)
{
    for (int32_t type : types) {
        SCOPED_TRACE(type);
        auto item = NewItem(type);
        CHostView view;
        CDesignSheet* sheet = Open(*item, view);
        ASSERT_NE(sheet, nullptr);
        ExpectBookThroughWord(sheet, m_Dir);
    }
}

std::string OleStreamHex(const std::string& file, const std::string& stream)
{
    return structtest::PythonOutput(
        "import olefile,sys; print(olefile.OleFileIO(sys.argv[1]).openstream('" + stream + "').read().hex())", file);
}

std::string CHeard::operator()()
{
    std::string s;
    for (size_t i = m_nHeard; i < m_Said.Texts().size(); ++i)
        s += m_Said.Texts()[i].str();
    m_nHeard = m_Said.Texts().size();
    return s;
}

std::vector<std::string> BookLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        if (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (!line.empty() && line.find("计算时间") == std::string::npos)
            lines.push_back(line);
        line.clear();
    };
    for (char c : text) {
        if (c == '\n') {
            flush();
        } else if (c == ' ' || c == '\t') {
            if (!line.empty() && line.back() != ' ')
                line += ' ';
        } else if (c != '\r') {
            line += c;
        }
    }
    flush();
    return lines;
}

} // namespace mttest
