// Reading DXF: the counterpart of the DXF writer. No part of the system
// imports DXF drawings, so ReadFile gives no drawing; the loading of a file
// into the DXF library and the reverse colour and alignment mappings are
// kept for the day it is needed.
#pragma once

#include <cstdint>
#include <memory>

#include "Ptr.h"
#include "String.h"

class CDXFDrawing;
class CGraph;

class CDXFInput {
public:
    CDXFInput();
    ~CDXFInput();
    CDXFInput(const CDXFInput&) = delete;
    CDXFInput& operator=(const CDXFInput&) = delete;

    // Always an empty pointer: DXF files are not read into drawings.
    CPtr<CGraph> ReadFile(const CString& path);

    // DXF colour index to COLORREF (7 and unknown indices give white).
    static uint32_t ColorFromAtoW(int index);
    // DXF justifications to the text alignment flags.
    static void TextAlignFromAtoW(unsigned h, unsigned v, unsigned& hFlags, unsigned& vFlags);

    // Loads a DXF file into the library; 0 on success, 1 otherwise.
    int InitialDXFFile(const CString& path);

private:
    std::unique_ptr<CDXFDrawing> m_pDrawing;
};
