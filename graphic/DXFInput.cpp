// The DXF reader's entry points, kept as the writer's counterpart: loading a
// file into the DXF library and the reverse colour and alignment mappings.
#include "DXFInput.h"

#include "DXFDrawing.h"
#include "Graph.h"

CDXFInput::CDXFInput() = default;
CDXFInput::~CDXFInput() = default;

CPtr<CGraph> CDXFInput::ReadFile(const CString&)
{
    return CPtr<CGraph>();
}

uint32_t CDXFInput::ColorFromAtoW(int index)
{
    switch (index) {
    case 1: return 0x0000FF;
    case 2: return 0x00FFFF;
    case 3: return 0x00FF00;
    case 4: return 0xFFFF00;
    case 5: return 0xFF0000;
    case 6: return 0xFF00FF;
    case 8: return 0x808080;
    case 9: return 0xC0C0C0;
    case 256: return 0xFFFFFFFF;
    default: return 0xFFFFFF;
    }
}

void CDXFInput::TextAlignFromAtoW(unsigned h, unsigned v, unsigned& hFlags, unsigned& vFlags)
{
    switch (h) {
    case 1: hFlags = 6; break;
    case 2: hFlags = 2; break;
    default: hFlags = 0; break;
    }
    vFlags = v == 3 ? 0 : 8;
}

int CDXFInput::InitialDXFFile(const CString& path)
{
    m_pDrawing = std::make_unique<CDXFDrawing>();
    return m_pDrawing->LoadFromFile(path.str()) ? 0 : 1;
}
