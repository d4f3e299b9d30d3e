// The library's start-up, run once by the host and by each tool plug-in.
#include "Widgets.h"

#include "QtMessageSink.h"
#include "QtRenderDevice.h"

void InitWidgets()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    static CQtMessageSink sink;
    static CQImageRasteriser rasteriser;
    SetMessageSink(&sink);
    IRasteriser::Install(&rasteriser);
}
