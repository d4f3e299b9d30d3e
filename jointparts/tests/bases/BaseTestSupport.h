// The column-base tests: the joint test set-up with the project's
// reinforcement libraries standing in process (read from the scheme files
// beside the program), taken away again after each test.
#pragma once

#include "JointTestSupport.h"
#include "AnchorRodGroup.h"
#include "LinkBanSolo.h"
#include "Mats.h"
#include "SBLibs.h"

class BaseTest : public JointTest {
protected:
    void SetUp() override
    {
        JointTest::SetUp();
        CLibDataRegistry::Register<CSBLibs>(QD_TOOL_SBLIBS);
    }
    void TearDown() override
    {
        JointTest::TearDown();
        CLibDataRegistry::Register(QD_TOOL_SBLIBS, CLibDataRegistry::Maker{});
    }
    static CSBLibs& Bars() { return *GetLibData<CSBLibs>(QD_TOOL_SBLIBS); }
};

// The rod of diameter d and grade (1 Q235, 2 Q345) of the group's library.
inline bool UseRod(CAnchorRod& rod, int d, int grade)
{
    CPtr<CAnchorRods> lib = rod.GetAnRods();
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it)
        if ((*it)->Getd() == d && (*it)->GetMatGrade() == grade) {
            rod.SetDBolt(*it);
            return true;
        }
    return false;
}

// The project's concrete of that name.
inline CPtr<CMatConcrete> Concrete(const char* name)
{
    return GetLibData<CMats>(QD_TOOL_MATS)->GetMatConcreteByName(name, 0);
}

// A base plate lx × ly on C30 with a group of rows × cols rods of diameter
// d (Q235) whose outermost columns are s apart and rows s apart.
struct PlateWithRods {
    CLinkBanSolo plate;
    CAnchorRodGroup group;

    PlateWithRods(double lx, double ly, int rows, int cols, double sx, double sy, int d = 24)
    {
        plate.Set(lx, ly);
        plate.SetMat(Concrete("C30"));
        group.Set(rows, rows > 1 ? sy / (rows - 1) : 0.0, cols, cols > 1 ? sx / (cols - 1) : 0.0);
        EXPECT_TRUE(UseRod(group.AnchorRod(), d, 1)) << d;
        plate.SetAnchorRodGroup(&group);
    }
};
