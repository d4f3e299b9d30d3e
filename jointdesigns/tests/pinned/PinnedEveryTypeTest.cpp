// Every pinned joint type of the registry: a new joint is designed, keeps
// its record through save and load, writes a Word book with the plate
// chapters (read by python-docx) and a drawing whose bolt note, chains and
// supporting member ezdxf finds on their layers.
#include <memory>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "PinnedTestSupport.h"
#include "ReaderEach.h"
#include "TestFiles.h"

TEST_F(LinkTest, PinnedTypesDesignStoreReportAndDraw)
{
    const std::vector<const SLinkType*> types = PinnedToolTypes();
    ASSERT_FALSE(types.empty());
    // The books and drawings are written first and read in one python run
    // each.
    const qdtest::CTempFolder scratch("qd-pinned-types-");
    std::vector<std::string> books, drawings, written, notes;
    std::vector<bool> booked;
    for (const SLinkType* t : types) {
        SCOPED_TRACE(t->key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(t->key)));
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->GetType(), CString(t->key));
        EXPECT_EQ(j->GetDesc(), CString(t->desc));
        j->Generate();
        j->Check();
        EXPECT_TRUE(j->IsAllPassed()) << j->GetMessage().str() << FailedRows(*j);
        ExpectKeyRoundTrip(t->key, *j);

        books.push_back(scratch.File(std::string(t->key) + ".docx"));
        booked.push_back(WriteDocxBook(*j, books.back()));
        drawings.push_back(scratch.File(std::string(t->key) + ".dxf"));
        written.push_back(WritePinnedDxf(*j, drawings.back()));
        CBoltGroupRect* bolts = nullptr;
        for (int i = 0; i < j->Eles().GetSize(); ++i)
            if (auto* b = dynamic_cast<CBoltGroupRect*>(j->Eles()[i]); b && !bolts)
                bolts = b;
        ASSERT_NE(bolts, nullptr);
        CString note;
        // Every bolt pattern of the group counts, one per insertion point.
        const int patterns = bolts->GetInsPtNum() > 1 ? bolts->GetInsPtNum() : 1;
        note.Format("TEXT Text %dM%d孔Φ%g\n", patterns * bolts->GetColNum() * bolts->GetRowNum(), bolts->Bolt().Getd(),
                    bolts->Bolt().Getdo().toD());
        notes.push_back(note.str());
    }
    const std::vector<std::string> bookTexts = JointReaderEach("readers.py docxs", books);
    const std::vector<std::string> dxfNotes = JointReaderEach("pinned/dxf_notes.py --each", drawings);
    for (size_t k = 0; k < types.size(); ++k) {
        SCOPED_TRACE(types[k]->key);
        // A book that could not be written reads as nothing.
        const std::string book = booked[k] ? bookTexts[k] : std::string();
        for (const char* s : {"内力分配", "腹板螺栓群验算", "腹板连接板验算"})
            EXPECT_NE(book.find(s), std::string::npos) << s << "\n" << book;

        const std::string dxf = written[k].empty() ? dxfNotes[k] : written[k];
        EXPECT_NE(dxf.find("ERRORS 0\n"), std::string::npos) << dxf;
        EXPECT_NE(dxf.find("TEXT Dim "), std::string::npos) << dxf;
        // The supporting column, beam or wall is drawn on "Column".
        EXPECT_NE(dxf.find("LAYER Column\n"), std::string::npos) << dxf;
        EXPECT_NE(dxf.find(notes[k]), std::string::npos) << notes[k] << "\n" << dxf;
    }
}
