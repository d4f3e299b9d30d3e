// Book lines of the composite beam that state a rule: the limit each
// width-to-thickness ratio is held to, with the design basis that gave it,
// and the partial-connection deflection formula as it is computed.
#include <string>

#include <gtest/gtest.h>

#include "ComBeamTestSupport.h"

using namespace combeamtest;

TEST_F(ComBeamTest, BookStatesEachLimitAndTheDeflectionFormula)
{
    // The worked example with the plastic axis in the steel (slab 80) and a
    // partial connection (N_v 30 kN): the flange and web are judged in use
    // (plastic, 9·CF and 72·CF) and while cast (elastic, 15·CF and 80·CF).
    Probe d;
    SetExample(d);
    d.SlabThick = 80;
    d.UserNv = 1;
    d.Nv = 30000.0;
    d.Check();
    const std::string book = BookText([&](COutput* out) { d.Output(out); });
    for (const char* piece : {"<=[b0/t]=9(按塑性设计)", "<=[h0/tw]=72(按塑性设计)", "<=[b0/t]=15(按弹性设计)",
                              "<=[h0/tw]=80(按弹性设计)", "ωd=ωdcom+0.5*(ωds-ωdcom)*(1-1/ξs)"})
        EXPECT_NE(book.find(piece), std::string::npos) << piece << "\n" << book;
}
