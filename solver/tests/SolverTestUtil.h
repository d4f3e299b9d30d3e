// Test helpers: a writer of analysis input files, a private work folder and
// readers of the text result files.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalysisContext.h"
#include "MessageSink.h"
#include "TestFiles.h"

struct TestModel {
  struct Node {
    double x, y, z;
    int master = 0; // 1-based, 0 none
  };
  struct Frame {
    int i, j; // 1-based nodes
    int beta = 0, section = 1, offset = 0, release = 0, taperDir = 0, kind = 1;
    double factor = 1.0;
  };
  struct Shell {
    int n[4];
    int material = 1, thickness = 200, angle = 0;
  };

  int kind = 0;
  int axes[3] = {1, 2, 3};
  int cases = 1;
  // kind 1
  int modes = 3;
  double tol = 1e-6;
  // kind 2
  double alphaMax = 0.08, Tg = 0.45, gamma = 0.9, Tmax = 6.0, periodFactor = 1.0, damping = 0.05;
  int eccentric = 0;
  std::vector<double> angles = {0.0, 90.0};

  std::vector<Node> nodes;
  std::vector<std::array<double, 2>> floors; // in the engine's master order
  std::vector<std::array<int, 7>> restraints;
  std::vector<std::array<double, 7>> springs, masses;
  std::vector<std::array<double, 8>> loads; // node, case (1-based), six values
  std::vector<std::array<double, 12>> sections;
  std::vector<std::array<double, 6>> offsets;
  std::vector<std::array<int, 12>> releases;
  std::vector<Frame> frames;
  std::vector<std::array<double, 3>> wallMats, slabMats;
  std::vector<Shell> walls, slabs;
  bool frameGroup = true;

  int AddNode(double x, double y, double z, int master = 0)
  {
    nodes.push_back({x, y, z, master});
    return static_cast<int>(nodes.size());
  }
  void Fix(int node, std::array<int, 6> codes = {1, 1, 1, 1, 1, 1})
  {
    restraints.push_back({node, codes[0], codes[1], codes[2], codes[3], codes[4], codes[5]});
  }
  void Load(int node, int cs, std::array<double, 6> v)
  {
    loads.push_back({double(node), double(cs), v[0], v[1], v[2], v[3], v[4], v[5]});
  }
  // E, G, A, Ay, Az, J, Iy, Iz.
  int Section(double E, double G, double A, double Ay, double Az, double J, double Iy, double Iz, double r = 0,
              double AJ = 0)
  {
    sections.push_back({E, G, 0.3, A, Ay, Az, J, Iy, Iz, r, AJ, 0});
    return static_cast<int>(sections.size());
  }
  int AddFrame(int i, int j, int section = 1)
  {
    Frame f;
    f.i = i;
    f.j = j;
    f.section = section;
    frames.push_back(f);
    return static_cast<int>(frames.size());
  }

  std::string Text() const
  {
    std::ostringstream o;
    char b[512];
    auto put = [&](const char* fmt, auto... a) {
      std::snprintf(b, sizeof b, fmt, a...);
      o << b;
    };
    int groups = (frameGroup ? 1 : 0) + (walls.empty() ? 0 : 1) + (slabs.empty() ? 0 : 1);
    put("%6d,%2d,%2d,%1d,%1d,%1d,%1d\n\n\n", int(nodes.size()), groups, cases, kind, axes[0], axes[1], axes[2]);
    if (kind == 1)
      put("%d , %.9g\n", modes, tol);
    if (kind == 2) {
      put("%.9g , %.9g , %.9g , %.9g , %d , %d , %.9g , %.9g , %.9g, %d\n", alphaMax, Tg, gamma, Tmax, modes,
          int(angles.size()), periodFactor, tol, damping, eccentric);
      for (size_t d = 0; d < angles.size(); ++d)
        put(d + 1 < angles.size() ? " %.9g , " : " %.9g  \n", angles[d]);
    }
    for (size_t n = 0; n < nodes.size(); ++n)
      put("%6d,%.12g,%.12g,%.12g,%6d\n", int(n + 1), nodes[n].x, nodes[n].y, nodes[n].z, nodes[n].master);
    for (size_t f = 0; f < floors.size(); ++f)
      put("%d , %.9g , %.9g\n", int(f + 1), floors[f][0], floors[f][1]);
    put("\n%6d\n", int(restraints.size()));
    for (size_t r = 0; r < restraints.size(); ++r) {
      put("%6d,%6d", int(r + 1), restraints[r][0]);
      for (int k = 1; k < 7; ++k)
        put(",%d", restraints[r][k]);
      put("\n");
    }
    auto rows = [&](const std::vector<std::array<double, 7>>& v) {
      put("%d\n", int(v.size()));
      for (size_t r = 0; r < v.size(); ++r) {
        put("%d , %d", int(r + 1), int(v[r][0]));
        for (int k = 1; k < 7; ++k)
          put(" , %.12g", v[r][k]);
        put("\n");
      }
    };
    rows(springs);
    rows(masses);
    put("%6d\n", int(loads.size()));
    for (size_t l = 0; l < loads.size(); ++l) {
      put("%5d,%5d,%2d", int(l + 1), int(loads[l][0]), int(loads[l][1]));
      for (int k = 2; k < 8; ++k)
        put(",%.12g", loads[l][k]);
      put("\n");
    }
    if (frameGroup) {
      put("\n\n%5d\n%5d,%5d,%5d,%5d\n\n", 1, int(sections.size()), int(offsets.size()), int(releases.size()),
          int(frames.size()));
      for (size_t s = 0; s < sections.size(); ++s) {
        put("%3d", int(s + 1));
        for (double v : sections[s])
          put(",%.12g", v);
        put("\n");
      }
      for (size_t s = 0; s < offsets.size(); ++s) {
        put("%6d", int(s + 1));
        for (double v : offsets[s])
          put(",%.12g", v);
        put("\n");
      }
      for (size_t s = 0; s < releases.size(); ++s) {
        put("%6d", int(s + 1));
        for (int v : releases[s])
          put(",%d", v);
        put("\n");
      }
      for (size_t e = 0; e < frames.size(); ++e) {
        const Frame& f = frames[e];
        put("%6d,%6d,%6d,%10i,%3d,%2d,%2d,%2d,%2d,%5.2f\n", int(e + 1), f.i, f.j, f.beta, f.section, f.offset,
            f.release, f.taperDir, f.kind, f.factor);
      }
    }
    auto shells = [&](int type, const std::vector<std::array<double, 3>>& mats, const std::vector<Shell>& els) {
      put("%d\n%d , %d\n", type, int(mats.size()), int(els.size()));
      for (size_t m = 0; m < mats.size(); ++m)
        put("%d , %.12g , %.12g , %.12g\n", int(m + 1), mats[m][0], mats[m][1], mats[m][2]);
      for (size_t e = 0; e < els.size(); ++e)
        put("%d , %d , %d , %d , %d , %d , %d , %d\n", int(e + 1), els[e].n[0], els[e].n[1], els[e].n[2], els[e].n[3],
            els[e].material, els[e].thickness, els[e].angle);
    };
    if (!walls.empty())
      shells(2, wallMats, walls);
    if (!slabs.empty())
      shells(3, slabMats, slabs);
    put("\n\n");
    return o.str();
  }
};

class WorkDir : public qdtest::CTempFolder {
public:
  WorkDir() : CTempFolder("qd-solver-") { EXPECT_TRUE(Ok()); }
  std::string Prefix() const { return CTempFolder::Path() + "/Common."; }
  std::string Path(const char* suffix) const { return Prefix() + suffix; }
  const std::string& Dir() const { return CTempFolder::Path(); }
};

inline void WriteText(const std::string& path, const std::string& text)
{
  std::ofstream o(path, std::ios::binary);
  o << text;
}

inline std::string ReadText(const std::string& path)
{
  std::ifstream i(path, std::ios::binary);
  std::ostringstream o;
  o << i.rdbuf();
  return o.str();
}

// Runs a model in a fresh context; the context is left for inspection.
inline double RunModel(const TestModel& m, const WorkDir& dir, AnalysisContext& ctx)
{
  WriteText(dir.Path("dat"), m.Text());
  return RunAnalysis(ctx, dir.Prefix());
}

// A steel column 3 m high from the origin up z, fixed at its foot; J, Iy, Iz
// as given, no shear deformation.
inline TestModel FixedColumn(double J, double Iy, double Iz)
{
  TestModel m;
  m.AddNode(0, 0, 0);
  m.AddNode(0, 0, 3);
  m.Section(2e8, 8e7, 0.01, 0, 0, J, Iy, Iz);
  m.AddFrame(1, 2);
  m.Fix(1);
  return m;
}

// Runs an input text that the engine must refuse: code 0.0, no results;
// returns the last message said.
inline std::string RefusalOf(const std::string& text, const WorkDir& dir)
{
  WriteText(dir.Path("dat"), text);
  AnalysisContext ctx;
  CMessageCollector said;
  EXPECT_EQ(RunAnalysis(ctx, dir.Prefix()), 0.0);
  EXPECT_FALSE(FileExists(dir.Path("Sol")));
  return said.Texts().empty() ? std::string() : said.Texts().back().c_str();
}

// "Sol": [case][node][6].
inline std::vector<std::vector<std::array<double, 6>>> ReadSol(const std::string& path, int cases, int nodes)
{
  std::vector<std::vector<std::array<double, 6>>> r(static_cast<size_t>(cases));
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f)
    return {};
  for (int c = 0; c < cases; ++c) {
    int cn = 0;
    if (std::fscanf(f, " %d", &cn) != 1)
      break;
    r[static_cast<size_t>(c)].resize(static_cast<size_t>(nodes));
    for (int n = 0; n < nodes; ++n) {
      int nn;
      auto& v = r[static_cast<size_t>(c)][static_cast<size_t>(n)];
      if (std::fscanf(f, " %d ,%lf ,%lf ,%lf ,%lf ,%lf ,%lf", &nn, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 7)
        break;
    }
  }
  std::fclose(f);
  return r;
}

// "F1T"/"F1Et": [element][case][station][6].
inline std::vector<std::vector<std::array<std::array<double, 6>, 2>>> ReadForces(const std::string& path, int elements,
                                                                                 int cases)
{
  std::vector<std::vector<std::array<std::array<double, 6>, 2>>> r(static_cast<size_t>(elements));
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f)
    return {};
  for (int e = 0; e < elements; ++e) {
    int en;
    if (std::fscanf(f, " %d", &en) != 1)
      break;
    r[static_cast<size_t>(e)].resize(static_cast<size_t>(cases));
    for (int c = 0; c < cases; ++c) {
      int cn;
      if (std::fscanf(f, " %d", &cn) != 1)
        break;
      for (int s = 0; s < 2; ++s) {
        double x;
        auto& v = r[static_cast<size_t>(e)][static_cast<size_t>(c)][static_cast<size_t>(s)];
        if (std::fscanf(f, " %lf:%lf%lf%lf%lf%lf%lf", &x, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 7)
          break;
      }
    }
  }
  std::fclose(f);
  return r;
}
