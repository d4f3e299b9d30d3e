// The keys of the stud, crane, soil and deck plate classes make their
// classes, which come back from their records.
#include "ElementTestUtil.h"
#include "Obj.h"
#include "Soil.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using DataLibraryTypesTest = ElementTest;

TEST_F(DataLibraryTypesTest, KeysMakeAndReloadTheirClasses)
{
    const char* keys[] = {"Crane", "PinNail", "PinNails", "Soil", "Soils", "SPlate"};
    for (const char* key : keys) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        ASSERT_TRUE(obj) << key;
        EXPECT_STREQ(obj->GetType(), key);
        EXPECT_EQ(obj->GetID(), 0);
        // A new soil layer holds zeros, which no load accepts: take the
        // values of a default one.
        if (std::string(key) == "Soil")
            obj->CopyFrom(*CSoilsLib().GetDefaultSoils()->GetSoil(1));
        obj->SetID(12);
        CStream s = CStream::CreateMemory();
        obj->SaveContent(s);
        s.SeekToBegin();
        std::unique_ptr<CObj> back(CObj::LoadContent(s));
        ASSERT_TRUE(back) << key;
        EXPECT_STREQ(back->GetType(), key);
        EXPECT_EQ(back->GetID(), 12);
        EXPECT_EQ(s.GetRemaining(), 0u) << key;
        // Elements compare by value; a profile only ever equals itself.
        if (std::string(key) != "Soils") {
            EXPECT_TRUE(back->Comp(*obj)) << key;
        }
    }
}

} // namespace

namespace {

// The files the build wrote, read by Python's struct and sqlite3 against
// their sources.
TEST(DefaultDataFilesTest, AgreeWithTheirSourcesByAnIndependentReader)
{
    const std::string cmd = std::string("/usr/bin/python3 '") + QD_TEST_SOURCE_DIR + "/data/check_default_files.py' '" +
                            QD_TEST_SOURCE_DIR + "/../data' '" + QD_BIN_DIR + "/Tool/ele/Data'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

} // namespace
