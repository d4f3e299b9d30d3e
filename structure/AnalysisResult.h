#pragma once
// Reading the engine's static results back into a member's result store
// (CMem::ProcessReadResult): node displacements from "Common.Sol" and the
// end forces of the line elements from "Common.F1T".
//
// Displacements are stored in the member's axes (mm and rad). The end forces
// of each line element are stored under the identifier of each of its two
// ends, in the element's local axes (N and N·mm), as the engine writes them:
// axial force, shears and torque of end 1 at both ends, the bending moments
// of each end.

#include <cstdint>
#include <vector>

#include "String.h"

// Numbers of an analysis result file read in order: integers, reals, and
// "station:" labels; separators (white space, commas) are skipped. Every
// read reports whether a number was there.
class CResultReader {
public:
    explicit CResultReader(const CString& text) : m_Text(text.c_str()) {}
    bool ReadInt(long& v);
    bool ReadReal(double& v);
    // A number followed by a colon.
    bool SkipLabel();

private:
    void SkipSeparators();
    std::string m_Text;
    size_t m_Pos = 0;
};

// The whole text of a result file; false when it cannot be read.
bool ReadResultFile(const CString& path, CString& text);

// The engine's local axes of an element from p1 to p2 (model coordinates)
// turned by beta (radians): rows x, y, z.
void ModelElementAxes(const double p1[3], const double p2[3], double beta, double axes[3][3]);
