// μz at a member's top through the load code's wind profile, taken no lower
// than at 10 m above the reference height.
#include "WindHeight.h"

#include <algorithm>
#include <stdexcept>

#include "LoadWindRefer.h"

bool HeightCoef(float refHeight, float endHeight, int32_t roughness, float& muZ)
{
    try {
        // CECS 102:2002 A.0.1: below 10 m the coefficient of 10 m.
        const float z = std::max(endHeight, refHeight + 10.0f);
        CLoadWindRefer refer;
        refer.InitWindRefer(z, 0.0f, 0.0f, 0.1f, CLoadWindRefer::KIND_HIGHRISE, roughness, refHeight, 1.0f);
        muZ = refer.GetNiuZ(z);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
