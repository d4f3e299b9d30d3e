// The single-sided rigid column-top joints (vertical, horizontal and
// sloped end plate): a rafter on the top of an H column through its end
// plate. They share the column member, the default forces, the end plate's
// thickness loop and the panel's least thickness.
#pragma once

#include <initializer_list>

#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"

class CLinkBanSec;

class CLinkColumnTopEP : public CLinkBeamSecILinkBanEP {
public:
    // A rigid joint on a column: its panel keeps 7.4.2-2's thickness.
    bool HasPanelZone() const override { return true; }
    // A column top: the column's length too.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::ANGLE | SBeamInputs::COLUMN_LENGTH}; }

    CLinkSecI& Column() { return m_Column; }

protected:
    // The knee on the column, listed after the beam and the end plate.
    CLinkColumnTopEP();
    CLinkColumnTopEP(const CLinkColumnTopEP&) = delete;
    CLinkColumnTopEP& operator=(const CLinkColumnTopEP& other);
    ~CLinkColumnTopEP() override;

    // The type's plates listed after the column, in stored order.
    void ListPlates(std::initializer_list<CLEle*> plates);
    // N 0, V 140.219 kN and the type's moment.
    void DefaultForces(const CReal& M);
    // The end plate's thickness loop under the joint's forces, ribs behind
    // its extension or not, in the plate's layout form; false with the
    // message when no thickness passes.
    bool DesignEndPlate(bool ribs, int form);
    // The thickness of a plate's library part plate; its own without one.
    static CReal LibraryT(const CLinkBanSec& plate);

    CLinkSecI m_Column;
};
