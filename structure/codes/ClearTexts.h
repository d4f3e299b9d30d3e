// Texts of a member drawing put where no line of the drawing runs through
// them and no other text covers them: a bar's number or force beside its
// bar, a node's number beside its node. The drawing's lines are read as the
// joint drawings read theirs (LEleDrawnSoFar); each text's box is the one
// CAD shows: its cell as high as the DXF height over 0.8, as wide as the
// shared text metrics make it, turned with the text.
#pragma once

#include <array>
#include <vector>

#include "LEleDraw.h"
#include "Pt2D.h"

class CDim;
class CGraph;
class CText;

// A bar label as drawn: its text (null for a bar without one) and the
// bar's lesser and greater end points.
struct SBarLabel {
    CText* text = nullptr;
    CPt2D p, q;
};

// Where a text may stand: its alignment point and alignment code (its
// angle stays).
struct STextPlacing {
    CPt2D at;
    int align = 14;
};

class CClearTexts {
public:
    // Reads every line and text of the drawing as it stands: made once all
    // the lines are drawn, before the texts that must keep clear are placed.
    explicit CClearTexts(CGraph& graph);

    // Puts the text at the first of the placings where it stands clear; when
    // none is, at the one crossed by the fewest lines and texts (the first of
    // equals). True when it stands clear.
    bool Place(CText& text, const std::vector<STextPlacing>& placings);

    // A text and the places it may stand, in the order it prefers them.
    struct SChoice {
        CText* text = nullptr;
        std::vector<STextPlacing> placings;
    };
    // Puts the texts together, so that one put first cannot take the only
    // clear place of another: the one with the fewest places clear of the
    // lines and of the texts not among them first, each to its first place
    // still free; then, until none moves, each to a clear place nearer the
    // head of its list where that is free or where the one text in the way
    // moves to another clear place of its own, the two then nearer the
    // heads of their lists. One left without a clear place stands where the
    // fewest lines and texts cross it. How many stand clear.
    size_t PlaceTogether(const std::vector<SChoice>& choices);

    // Puts the dimension's text at the first of the places a dimension
    // offers where it stands clear: the dimension's own choice first (in
    // the middle when the text is no longer than the dimension, else the
    // place it asks for beside), then above its line between the ticks,
    // beside either tick above or below the line, under it; when none is,
    // the one crossed by the fewest. True when it stands clear. A text no
    // longer than its dimension ran through the ticks, which reach in past
    // the feet.
    bool PlaceDimText(CDim& dim);

    // The placings of a label along its bar p–q, the text turned along the
    // bar and standing off it on either side, never on it: as drawn (at,
    // align) first, then the other side of the bar, then slid along the bar,
    // then further off the bar; last, for a bar too short for it, in line
    // with the bar past either end.
    static std::vector<STextPlacing> AlongBar(const CPt2D& p, const CPt2D& q, const CPt2D& at, int align, double cell);
    // The placings of an upright label at a point: as drawn, then the
    // point's other corners and sides, then those a cell further off.
    static std::vector<STextPlacing> AroundPoint(const CPt2D& at, int align, double cell);

    // The height of the text's cell in the drawing.
    static double Cell(const CText& text);

private:
    using SQuad = std::array<std::array<double, 2>, 4>;
    struct SPlaced {
        const CText* text;
        SQuad box;
    };
    static SQuad Box(const CText& text);
    int Crossings(const CText& text, const SQuad& box) const;

    SLEleDrawn m_Drawn;
    std::vector<SPlaced> m_Texts;
};

// Once everything else is drawn: the texts of the dimensions given, the
// texts at points (loads, node numbers) and then the bar labels, all
// together (PlaceTogether), moved where a line or another text would
// cross them to the nearest place clear of both, each at a place its
// dimension offers, beside its own point or along its own bar.
void ClearDrawnTexts(CGraph& graph, const std::vector<SBarLabel>& labels, const std::vector<CText*>& pointTexts,
                     const std::vector<CDim*>& dims = {});
