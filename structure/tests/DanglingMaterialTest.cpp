// A material library whose entry came back under a damaged identifier: the
// part-plate library that names the entry's stored identifier must not take
// another steel without a word, and a save must not write it over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "AppPath.h"
#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "MessageSink.h"
#include "SBan.h"
#include "Stream.h"
#include "Struct.h"
#include "StructTestUtil.h"
#include "Structure.h"
#include "Tools.h"

#include "../../common/tests/ProjectMutation.h"

namespace {

// The stream of the project's tool whose name ends in ".<key>".
std::string DanglingStreamOf(const projmut::SProject& p, const std::string& key)
{
    for (const std::string& n : p.names)
        if (n.size() > key.size() + 1 && n.compare(n.size() - key.size() - 1, std::string::npos, "." + key) == 0)
            return n;
    ADD_FAILURE() << "no stream of " << key;
    return std::string();
}

} // namespace

// The damage a campaign found: HRB400's stored identifier (7) turned into
// 0x00fff00000000000 (by eight bytes of -inf written one byte before it,
// which also left HRB335's strength a number no steel has: a library read
// so falls back to its defaults; here the identifier alone is damaged).
// Every default plate of HRB400 then names a material the library no longer
// holds.
TEST(DanglingMaterial, APlateLibraryNamingALostMaterialSaysSoAndKeepsItsStream)
{
    SetExeDir(QD_BIN_DIR "/structuretests");
    qdtest::CTempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.File("plates.qvt");
    {
        CStruct doc;
        ASSERT_NE(GetLibData<CMats>(QD_TOOL_MATS), nullptr);
        ASSERT_NE(GetLibData<void>(QD_TOOL_SBANS), nullptr);
        doc.SetFileName(path.c_str());
        ASSERT_TRUE(doc.Save()) << doc.GetErrorText().str();
    }
    projmut::SProject good;
    ASSERT_TRUE(projmut::ReadProject(path, good));
    const std::string matName = DanglingStreamOf(good, "EleType.Mat");
    const std::string plateName = DanglingStreamOf(good, "EleType.SBan");
    ASSERT_FALSE(matName.empty());
    ASSERT_FALSE(plateName.empty());

    // HRB400's record starts with its identifier and its grade.
    projmut::Bytes mats = good.streams.at(matName);
    projmut::Bytes mark(12);
    const int64_t id = 7;
    const int32_t grade = QD_STEEL_HRB400;
    std::memcpy(mark.data(), &id, 8);
    std::memcpy(mark.data() + 8, &grade, 4);
    auto at = std::search(mats.begin(), mats.end(), mark.begin(), mark.end());
    ASSERT_NE(at, mats.end());
    ASSERT_NE(at, mats.begin());
    const int64_t damagedId = 0x00fff00000000000LL;
    std::memcpy(&*at, &damagedId, 8);
    ASSERT_TRUE(projmut::WriteWith(good, path, matName, &mats));

    {
        CMessageCollector said;
        CStruct doc;
        doc.SetFileName(path.c_str());
        ASSERT_TRUE(doc.Load()) << doc.GetErrorText().str();
        CSBansLib* plates = GetLibData<CSBansLib>(QD_TOOL_SBANS);
        ASSERT_NE(plates, nullptr);
        const std::string told = said.Joined().str();
        EXPECT_NE(told.find("所用材料（编号7）不在项目的材料库中\n工具：EleType.SBan\n数据流：" + plateName),
                  std::string::npos)
            << told;
        // The damage is the one meant: HRB400 under a damaged identifier.
        CMats* loaded = GetLibData<CMats>(QD_TOOL_MATS);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetMatSteelByName("HRB400", 0)->GetID(), 0x00fff00000000000LL);
        // No plate of HRB400 is taken as one of the default steel: the
        // libraries hold 19 thicknesses of each grade, Q235 in two of them.
        std::map<int, int> ofGrade;
        for (auto lib = plates->GetBeginSBans(); lib != plates->GetEndSBans(); ++lib)
            for (auto p = (*lib)->GetBeginSBan(); p != (*lib)->GetEndSBan(); ++p)
                ++ofGrade[(*p)->GetMat().get() ? (*p)->GetMat()->GetTypeDetail() : -1];
        EXPECT_EQ(ofGrade[QD_STEEL_HRB400], 19);
        EXPECT_EQ(ofGrade[QD_STEEL_Q235], 38);
        // The save in place leaves the plate library as the file holds it.
        ASSERT_TRUE(doc.Save()) << doc.GetErrorText().str();
    }
    projmut::SProject saved;
    ASSERT_TRUE(projmut::ReadProject(path, saved));
    EXPECT_TRUE(saved.streams.at(plateName) == good.streams.at(plateName));
    EXPECT_TRUE(saved.streams.at(matName) == mats);
    SetExeDir("");
}
