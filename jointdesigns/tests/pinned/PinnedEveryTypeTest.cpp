// Every pinned joint type of the registry: a new joint is designed, keeps
// its record through save and load, writes a Word book with the plate
// chapters (read by python-docx) and a drawing whose bolt note, chains and
// supporting member ezdxf finds on their layers.
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "PinnedTestSupport.h"

TEST_F(LinkTest, PinnedTypesDesignStoreReportAndDraw)
{
    const std::vector<const SLinkType*> types = PinnedToolTypes();
    ASSERT_FALSE(types.empty());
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

        const std::string book = DocxBookText(*j);
        for (const char* s : {"内力分配", "腹板螺栓群验算", "腹板连接板验算"})
            EXPECT_NE(book.find(s), std::string::npos) << s << "\n" << book;

        const std::string dxf = PinnedDxfNotes(*j);
        EXPECT_NE(dxf.find("ERRORS 0\n"), std::string::npos) << dxf;
        EXPECT_NE(dxf.find("TEXT Dim "), std::string::npos) << dxf;
        // The supporting column, beam or wall is drawn on "Column".
        EXPECT_NE(dxf.find("LAYER Column\n"), std::string::npos) << dxf;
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
        EXPECT_NE(dxf.find(note.str()), std::string::npos) << note.str() << "\n" << dxf;
    }
}
