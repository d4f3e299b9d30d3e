// The smaller pieces: shortened list texts, list colours, the pause
// request, the message box sink, property pages, the report page and the
// drawing page.
#include "WidgetsTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "../../common/tests/TestFiles.h"
#include "Dialog.h"
#include "DrawingPage.h"
#include "ListCtrlEx.h"
#include "MessageSink.h"
#include "Output.h"
#include "Pause.h"
#include "PropertySheet.h"
#include "QtColour.h"
#include "FileChooser.h"
#include "QtMessageSink.h"

#include <QFontMetrics>
#include "ReportView.h"
#include "ResultGroups.h"
#include "ViewPreview.h"

using namespace wt;

TEST(ListCtrlEx, ShortStringDropsWholeCharacters)
{
    CListCtrlEx list;
    const QFontMetrics fm(list.font());
    for (const char* text : {"Steel beam GL-1", "钢梁截面验算结果"}) {
        SCOPED_TRACE(text);
        const int w = fm.horizontalAdvance(QString::fromUtf8(text));
        EXPECT_EQ(CListCtrlEx::MakeShortString(fm, text, w + 6, 6), text);
        const std::string shortened = CListCtrlEx::MakeShortString(fm, text, w + 5, 6);
        ASSERT_GE(shortened.size(), 3u);
        EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
        // What is left is the text's own beginning, in whole characters.
        const std::string head = shortened.substr(0, shortened.size() - 3);
        EXPECT_EQ(std::string(text).compare(0, head.size(), head), 0);
        EXPECT_EQ(QString::fromUtf8(head.c_str()).toUtf8().toStdString(), head);
        EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8(shortened.c_str())) + 6, w + 5);
    }
    // Nothing fits: one character and the dots.
    EXPECT_EQ(std::string(CListCtrlEx::MakeShortString(fm, "钢梁", 1, 6)), "钢...");
    EXPECT_STREQ(CListCtrlEx::MakeShortString(fm, "", 0, 6), "");
}

TEST(ListCtrlEx, UnselectedItemsAreFilledWithTheTextBackground)
{
    CListCtrlEx list;
    list.resize(200, 120);
    list.setColumnCount(2);
    list.addTopLevelItem(new QTreeWidgetItem(QStringList{"a", "b"}));
    list.addTopLevelItem(new QTreeWidgetItem(QStringList{"c", "d"}));
    EXPECT_EQ(list.SendMessage(LVM_SETTEXTBKCOLOR, 0, RGB(10, 200, 30)), 1);
    EXPECT_EQ(list.GetTextBkColor(), RGB(10, 200, 30));
    list.show();
    const QRect r = list.visualItemRect(list.topLevelItem(1));
    const QImage img = list.viewport()->grab().toImage();
    EXPECT_EQ(img.pixelColor(r.right() - 3, r.center().y()), QColor(10, 200, 30));
}

TEST(Pause, RequestStaysUntilTheNextComputation)
{
    CQdWnd parent;
    auto* button = new QPushButton(&parent);
    SetDlgCtrlID(button, 77);
    CPause pause(77, &parent);
    EXPECT_FALSE(pause.CheckPause());
    pause.PauseIt();
    EXPECT_TRUE(pause.CheckPause());
    EXPECT_TRUE(pause.CheckPause());
    pause.SetParam(77, &parent);
    EXPECT_FALSE(pause.CheckPause());
    CPause nothing(78, &parent);
    nothing.PauseIt();
    EXPECT_FALSE(nothing.CheckPause());
}

TEST(QtMessageSink, StylesMapToButtonsIconsAndAnswers)
{
    EXPECT_EQ(CQtMessageSink::ButtonsFor(MB_OK), QMessageBox::Ok);
    EXPECT_EQ(CQtMessageSink::ButtonsFor(MB_OKCANCEL | MB_ICONQUESTION), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(CQtMessageSink::ButtonsFor(MB_YESNOCANCEL), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(CQtMessageSink::ButtonsFor(MB_YESNO), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(CQtMessageSink::ButtonsFor(MB_RETRYCANCEL), QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_EQ(CQtMessageSink::IconFor(MB_ICONERROR), QMessageBox::Critical);
    EXPECT_EQ(CQtMessageSink::IconFor(MB_ICONWARNING | MB_YESNO), QMessageBox::Warning);
    EXPECT_EQ(CQtMessageSink::IconFor(MB_ICONINFORMATION), QMessageBox::Information);
    EXPECT_EQ(CQtMessageSink::IconFor(MB_OK), QMessageBox::NoIcon);
    EXPECT_EQ(CQtMessageSink::AnswerFor(QMessageBox::Yes), IDYES);
    EXPECT_EQ(CQtMessageSink::AnswerFor(QMessageBox::No), IDNO);
    EXPECT_EQ(CQtMessageSink::AnswerFor(QMessageBox::Retry), IDRETRY);
    EXPECT_EQ(CQtMessageSink::AnswerFor(QMessageBox::Cancel), IDCANCEL);

    // The installed sink shows a box captioned "QUARV" and returns the
    // button pressed.
    ASSERT_NE(dynamic_cast<CQtMessageSink*>(GetMessageSink()), nullptr);
    QString caption, text;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        caption = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(QdMessageBox("保存修改吗？", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(caption, "QUARV");
    EXPECT_EQ(text, QString::fromUtf8("保存修改吗？"));
}

// A one-word message still makes a box wide enough for its whole title and
// the title bar's buttons, so the window manager does not cut the name.
TEST(QtMessageSink, AShortMessagesBoxIsAsWideAsItsTitle)
{
    auto box = CQtMessageSink::MakeBox("好", "QUARV", MB_OK);
    box->adjustSize();
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance("QUARV");
    EXPECT_GE(box->width(), title + CQtMessageSink::kTitleBarRoom);
    EXPECT_EQ(box->windowTitle(), "QUARV");
}

// File dialogs open in the project's folder while there is one, else in the
// user's home: never where the program was started from.
TEST(FileChooser, DialogsStartInTheProjectsFolderElseHome)
{
    const QString project = QDir::temp().filePath("qd-filedialog-folder");
    QDir().mkpath(project);
    struct SCase {
        QString source;
        QString expected;
    } cases[] = {{project, project}, {QString(), QDir::homePath()}, {project + "/gone", QDir::homePath()}};
    for (const SCase& c : cases) {
        SetFileDialogFolderSource([&] { return ToCString(c.source); });
        EXPECT_EQ(ToQString(FileDialogStartFolder()), c.expected) << c.source.toStdString();
    }
    SetFileDialogFolderSource(nullptr);
    EXPECT_EQ(ToQString(FileDialogStartFolder()), QDir::homePath());
    QDir(project).removeRecursively();
}

namespace {

class CCountingPage : public CPropertyPage {
public:
    using CPropertyPage::CPropertyPage;
    bool OnSetActive() override
    {
        ++shown;
        return true;
    }
    bool OnKillActive() override { return mayLeave; }
    int shown = 0;
    bool mayLeave = true;
};

} // namespace

TEST(PropertySheet, APageThatRefusesToBeLeftKeepsItsTab)
{
    CPropertySheet sheet;
    auto* first = new CCountingPage("几何参数");
    auto* second = new CCountingPage("验算结果");
    sheet.AddPage(first);
    sheet.AddPage(second);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(first->shown, 1);
    first->mayLeave = false;
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActivePage(), first);
    EXPECT_EQ(second->shown, 0);
    first->mayLeave = true;
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(second->shown, 1);
}

TEST(ReportView, BookWrittenByTheWriterIsShownAndSavedThroughCommonsWriters)
{
    CReportView view;
    COutput out;
    ASSERT_TRUE(out.InitDevice(COutput::DEVICE_RICHEDIT, &view));
    out << "钢梁验算" << endl << "强度 = " << 180.5 << endl;
    out.Close();
    EXPECT_EQ(view.toPlainText().toStdString(), view.GetDocument().PlainText());
    EXPECT_NE(view.toPlainText().indexOf(QString::fromUtf8("钢梁验算")), -1);

    const qdtest::CTempFolder scratch("qd-report-");
    const std::string dir = scratch.Path();
    ASSERT_TRUE(view.SaveAs(CString(dir + "/book.txt")));
    EXPECT_EQ(qdtest::ReadAll(dir + "/book.txt"), "钢梁验算\n强度 = 180.5\n");
    {
        CScriptedFileChooser chooser({CString(dir + "/book.RTF")});
        view.OnSave();
    }
    const std::string rtf = qdtest::ReadAll(dir + "/book.RTF");
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("\\u-27486"), std::string::npos); // 钢, U+94A2 as RTF's signed 16 bits
    CMessageCollector messages;
    EXPECT_FALSE(view.SaveAs(CString(dir + "/no/such/folder/book.txt")));
    EXPECT_EQ(messages.Joined(), CString("文件写入有误，无法完成操作！"));
    QDir(QString::fromStdString(dir)).removeRecursively();

    view.SetText("一\n二");
    EXPECT_EQ(view.toPlainText(), QString::fromUtf8("一\n二"));
}

// A unit's power as the writer marks it ("cm" then a raised "4") reads as
// a power at 100 % and 150 %: its digit stands clearly above the line the
// letters sit on and is not much smaller than they are.
TEST(ReportView, APowerStandsAboveTheLineAtALegibleSize)
{
    CReportView view;
    COutput out;
    ASSERT_TRUE(out.InitDevice(COutput::DEVICE_RICHEDIT, &view));
    out << "cm" << super("4") << endl;
    out.Close();
    // The view's own document, laid out on one line.
    std::unique_ptr<QTextDocument> doc(view.document()->clone());
    doc->setTextWidth(-1);
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        QImage image(QSize(200, 80) * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.scale(scale, scale);
            doc->drawContents(&p);
        }
        // Ink columns, split into the letters and the digit after them.
        std::vector<int> top(image.width(), -1), bottom(image.width(), -1);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (top[x] < 0)
                        top[x] = y;
                    bottom[x] = y;
                }
        int last = image.width() - 1;
        while (last > 0 && top[last] < 0)
            --last;
        int gap = last;
        while (gap > 0 && top[gap] >= 0)
            --gap;
        ASSERT_GT(gap, 0);
        int letterTop = image.height(), letterBottom = -1, digitTop = image.height(), digitBottom = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (top[x] < 0)
                continue;
            int& t = x < gap ? letterTop : digitTop;
            int& b = x < gap ? letterBottom : digitBottom;
            t = std::min(t, top[x]);
            b = std::max(b, bottom[x]);
        }
        const int xHeight = letterBottom - letterTop + 1;
        EXPECT_LT(digitBottom, letterBottom - xHeight / 3) << "the digit's foot lies near the line";
        EXPECT_GE(digitBottom - digitTop + 1, xHeight * 4 / 5) << "the digit is much smaller than the letters";
    }
}

TEST(DrawingPage, ButtonsDriveThePreview)
{
    CDrawingPage page("出图");
    page.Create(nullptr);
    page.resize(500, 400);
    page.show();
    ASSERT_TRUE(page.GetPreview());
    page.SetGraph(RectangleGraph(100, 50));
    static_cast<QPushButton*>(GetDlgItem(&page, CViewPreview::ID_PAN))->click();
    EXPECT_EQ(page.GetPreview()->GetOP(), CViewPreview::OP_PAN);
    static_cast<QPushButton*>(GetDlgItem(&page, CViewPreview::ID_CANCEL))->click();
    EXPECT_EQ(page.GetPreview()->GetOP(), CViewPreview::OP_NONE);
}

TEST(ResultGroups, RowsOfTheGroupsInTheOrderGiven)
{
    CResultInfos rows;
    for (int key : {3, 1, 3, 2}) {
        CResultInfo r;
        r.m_nKey1 = key;
        r.m_strItem = CString::Formatted("%d-%d", key, rows.GetSize());
        rows.Add(r);
    }
    std::vector<CString> items;
    for (const CResultInfo& r : ResultsOfGroups(rows, {2, 3, 9}))
        items.push_back(r.m_strItem);
    EXPECT_EQ(items, (std::vector<CString>{"2-3", "3-0", "3-2"}));
    EXPECT_EQ(ResultsOfGroups(rows, {-1}).size(), rows.size());
    EXPECT_TRUE(ResultsOfGroups(rows, {}).empty());
    // In list order the same rows keep the list's order.
    items.clear();
    for (const CResultInfo& r : ResultsOfGroups(rows, {2, 3, 9}, true))
        items.push_back(r.m_strItem);
    EXPECT_EQ(items, (std::vector<CString>{"3-0", "3-2", "2-3"}));
}

// A unit stays on one line however narrow the view: no line ends with the
// solidus of "N/mm²", which would leave "N/" above and "mm²" below; the book
// keeps the writer's text as it was.
TEST(ReportView, AUnitIsNeverBrokenAtItsSolidus)
{
    CReportView view;
    COutput out;
    ASSERT_TRUE(out.InitDevice(COutput::DEVICE_RICHEDIT, &view));
    out << "剪切弹性模量\tG=78987.7 N/mm" << super("^2") << endl << "屈服强度\tFy=235 N/mm" << super("^2") << endl;
    out.Close();
    std::unique_ptr<QTextDocument> doc(view.document()->clone());
    for (int width = 40; width <= 400; width += 4) {
        doc->setTextWidth(width);
        doc->size(); // laid out at that width
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QString text = b.text();
            QTextLayout* layout = b.layout();
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int start = layout->lineAt(i).textStart();
                EXPECT_NE(text[start - 1], QChar('/')) << width << " px: " << text.mid(start).toStdString();
            }
        }
    }
    EXPECT_EQ(view.GetDocument().PlainText().find("\u2060"), std::string::npos);
}
