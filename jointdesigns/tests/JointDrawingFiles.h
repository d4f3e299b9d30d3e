// The joint kinds' default layouts drawn as the drawing page draws them and
// written as DXF files, for the tests that read them back with ezdxf.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DrawingTexts.h"
#include "Graph.h"
#include "LinkTestSupport.h"
#include "TestFiles.h"

// The files' paths in the keys' order; empty, with the failure said, when a
// kind is missing or its drawing could not be written.
inline std::vector<std::string> DrawnJointFiles(const std::vector<const char*>& keys, qdtest::CTempFolder& dir)
{
    std::vector<std::string> paths;
    for (const char* key : keys) {
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        if (!j) {
            ADD_FAILURE() << key << ": no such joint kind";
            return {};
        }
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        paths.push_back(dir.File(std::string(key) + ".dxf"));
        const std::string written = structtest::WriteDxf(g, paths.back());
        if (!written.empty()) {
            ADD_FAILURE() << key << ": " << written;
            return {};
        }
    }
    return paths;
}

// Every joint kind's default drawing, written once in a test program: the
// sweeps that read them all draw the same defaults, and drawing every kind
// again for each of them cost most of their time. The paths follow
// JointKindKeys(); empty, with the failure said once, when a drawing could
// not be written.
struct SEveryDrawnJoint {
    std::vector<const char*> keys = JointKindKeys();
    qdtest::CTempFolder dir;
    std::vector<std::string> paths = DrawnJointFiles(keys, dir);
};

inline const SEveryDrawnJoint& EveryDrawnJoint()
{
    static const SEveryDrawnJoint drawn;
    return drawn;
}

// The same drawings as CAD shows them (ezdxf, blocks and dimensions
// exploded), read in one run for every sweep that reads them so.
inline const std::vector<structtest::SDxfTexts>& EveryDrawnJointTexts()
{
    static const std::vector<structtest::SDxfTexts> read =
        EveryDrawnJoint().paths.empty() ? std::vector<structtest::SDxfTexts>{}
                                        : structtest::ReadDxfTextsOf(EveryDrawnJoint().paths, true);
    return read;
}
