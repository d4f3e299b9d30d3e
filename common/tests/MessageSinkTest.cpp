#include <gtest/gtest.h>

#include "MessageSink.h"

TEST(MessageSink, CollectorRecordsAnswersFromItsQueueThenSafely)
{
    IMessageSink* before = GetMessageSink();
    {
        CMessageCollector c({IDYES});
        EXPECT_EQ(QdMessageBox("替换吗？", MB_YESNO), IDYES);
        EXPECT_EQ(QdMessageBox("again?", MB_YESNO), IDNO);
        EXPECT_EQ(QdMessageBox("save?", MB_YESNOCANCEL), IDCANCEL);
        EXPECT_EQ(QdMessageBox("done"), IDOK);
        ASSERT_EQ(c.Texts().size(), 4u);
        EXPECT_TRUE(c.Said("替换"));
        EXPECT_FALSE(c.Said("missing"));
        EXPECT_EQ(c.Joined(), CString("替换吗？\nagain?\nsave?\ndone"));
    }
    EXPECT_EQ(GetMessageSink(), before);
}

TEST(MessageSink, NestedCollectorsRestoreInOrder)
{
    CMessageCollector outer;
    {
        CMessageCollector inner;
        QdMessageBox("inner text");
        EXPECT_TRUE(inner.Said("inner"));
    }
    QdMessageBox("outer text");
    ASSERT_EQ(outer.Texts().size(), 1u);
    EXPECT_EQ(outer.Texts()[0], CString("outer text"));
}

TEST(MessageSink, DefaultSinkNeverConfirms)
{
    EXPECT_EQ(QdSafeAnswer(MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(QdSafeAnswer(MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(QdSafeAnswer(MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(QdSafeAnswer(MB_RETRYCANCEL), IDCANCEL);
    testing::internal::CaptureStderr();
    EXPECT_EQ(QdMessageBox("overwrite?", MB_YESNO), IDNO);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("QUARV: overwrite?"), std::string::npos);
}
