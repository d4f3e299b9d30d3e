// The factory keys of the drawing library's persistent classes, registered
// when the library loads and taken away when it unloads.
#include "RegisterGraphicTypes.h"
#include "RegisterGraphicTextTypes.h"

#include "GSeqCircle.h"
#include "Donut.h"
#include "GArc.h"
#include "GCircle.h"
#include "GBlock.h"
#include "GLine.h"
#include "Graph.h"
#include "Layer.h"
#include "PolyLine.h"
#include "Region.h"
#include "Vex.h"

namespace {

const CObjRuntime::SKey kKeys[] = {
    {"GEle.Donut", &CDonut::CDonutCreate},
    {"GEle.GArc", &CGArc::CGArcCreate},
    {"GEle.GBlock", &CGBlock::CGBlockCreate},
    {"GEle.GCircle", &CGCircle::CGCircleCreate},
    {"GEle.GEditableBlock", &CGEditableBlock::CGEditableBlockCreate},
    {"GEle.GEllipse", &CGEllipse::CGEllipseCreate},
    {"GEle.GLine", &CGLine::CGLineCreate},
    {"Graph", &CGraph::CGraphCreate},
    {"GEle.GSeqArc", &CGSeqArc::CGSeqArcCreate},
    {"GEle.GSeqCircle", &CGSeqCircle::CGSeqCircleCreate},
    {"Layer", &CLayer::CLayerCreate},
    {"GEle.PolyLine", &CPolyLine::CPolyLineCreate},
    {"GEle.Region", &CRegion::CRegionCreate},
    {"GEle.Vex", &CVex::CVexCreate},
};

} // namespace

void RegisterGraphicTypes()
{
    CObjRuntime::Add(kKeys);
    RegisterGraphicTextTypes();
}

void UnregisterGraphicTypes()
{
    CObjRuntime::Remove(kKeys);
    UnregisterGraphicTextTypes();
}

namespace {
// The library registers its types when it is loaded into the process and
// takes them away when it unloads.
const CObjRuntime registerAtLoad(&RegisterGraphicTypes, &UnregisterGraphicTypes);
} // namespace
