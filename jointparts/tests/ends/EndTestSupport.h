// Helpers of the member-end tests: steels of the default material library
// by their type code, user-defined I and box sections, and the weld test
// plate.
#pragma once

#include "../welds/WeldTestSupport.h"
#include "JointTestSupport.h"
#include "Mats.h"
#include "SecBox.h"
#include "SecI.h"

// The default library's steel of the type code (14 Q235, 15 Q345).
inline CPtr<CMatSteel> SteelOf(int code)
{
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    for (auto it = mats.GetBeginMatSteel(); it != mats.GetEndMatSteel(); ++it)
        if ((*it)->GetTypeDetail() == code)
            return *it;
    return CPtr<CMatSteel>();
}

// A welded I section of the sizes, without root radius, of the steel; the
// web stands in the middle of both flanges (b1, b2 are the distances from a
// flange's left edge to the web's centre line).
inline CPtr<CSecBase> ISection(double H, double B1, double Tf1, double Tf2, double Tw, int code = 14)
{
    CSecI* s = new CSecI;
    const std::pair<int, double> dims[] = {{SEC_H, H},         {SEC_B1, B1},       {SEC_B2, B1},
                                           {SEC_b1, B1 / 2.0}, {SEC_b2, B1 / 2.0}, {SEC_TF1, Tf1},
                                           {SEC_TF2, Tf2},     {SEC_TW, Tw},       {SEC_RW, 0}};
    for (const auto& [id, v] : dims)
        s->Set(id, v);
    s->SetMat(CPtr<CMat>(SteelOf(code)));
    return CPtr<CSecBase>(s);
}

// A box section H deep and B wide with walls Tw (along the depth) and Tf
// (across the width).
inline CPtr<CSecBase> BoxSection(double H, double B, double Tw, double Tf, int code = 14)
{
    CSecBox* s = new CSecBox;
    const std::pair<int, double> dims[] = {{SEC_H, H}, {SEC_B, B}, {SEC_TW, Tw}, {SEC_TF, Tf}};
    for (const auto& [id, v] : dims)
        s->Set(id, v);
    s->SetMat(CPtr<CMat>(SteelOf(code)));
    return CPtr<CSecBase>(s);
}
