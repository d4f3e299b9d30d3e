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
