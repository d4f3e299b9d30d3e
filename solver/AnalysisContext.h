// The frame analysis engine's solver context and the stages that work on it.
// The engine is file based: it reads prefix + "dat" and writes every result
// and work file as prefix + a fixed suffix beside it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A failure that ends the run: a file that cannot be opened, read or written,
// an input file that breaks its rules, a model beyond the engine's limits.
class SolverError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A displacement, force or mode that came out infinite or not a number: the
// run ends as a failure (progress code kUnusableResults) and leaves no result
// file behind, so no reader takes such a value for a result.
class SolverResultError : public SolverError {
public:
  using SolverError::SolverError;
};

// The progress code of a run whose results are not finite: solved, but no
// member forces to read.
constexpr double kUnusableResults = 4.0;

struct FrameElementRecord {
  int nodeI = 0, nodeJ = 0; // 0-based
  int beta = 0;             // millionths of a degree
  int section = 0;          // 0-based
  int offset = -1;          // 0-based, -1 none
  int release = -1;         // 0-based, -1 none
  int taperDir = 0;         // 1: the taper runs from end J
  int kind = 1;             // 1 ordinary, 2 tension-only, 3 compression-only
  double factor = 1.0;      // multiplies Iz
};

struct ShellElementRecord {
  int node[4] = {0, 0, 0, 0}; // 0-based
  int material = 0;           // 0-based
  int thickness = 0;          // mm
  int angle = 0;              // millionths of a radian
};

struct BlockRecord {
  int first = 0, last = 0, connected = 0;
  int64_t count = 0;
};

struct ModeSummary {
  double DX = 0, DY = 0, DZ = 0, Angle = 0, MassX = 0, MassY = 0, MassZ = 0;
};

// Limits that tests and the benchmark may change; a run does not reset them.
struct AnalysisOptions {
  int64_t blockTerms = 2500000; // terms of one block buffer (20,000,000 bytes)
  int maxIterations = 40000;    // subspace iteration limit
};

struct AnalysisContext {
  AnalysisOptions options;

  std::string prefix;
  int staticStage = 0;
  int dynamicStage = 0;
  bool mechanism = false;

  // Model (input file).
  int nodeCount = 0, groupCount = 0, caseCount = 0, kind = 0;
  int sortAxis[3] = {0, 1, 2};
  float alphaMax = 0.08f, Tg = 0.45f, gamma = 0.9f, Tmax = 6.0f;
  int modeCount = 3, dirCount = 2;
  int modeCountLine = 0; // line of the input file that gave the number of modes
  double periodFactor = 1.0;
  float eigenTol = 0.0f;
  double damping = 0.02;
  int eccentric = 0;
  std::vector<double> angles; // degrees, one per direction

  std::vector<std::array<double, 4>> nodes;  // x, y, z, master (-1 none)
  std::vector<int> masters;                  // sorted by z, highest first
  std::vector<std::array<double, 2>> floors; // extent x, y per master
  std::vector<std::array<int, 7>> restraints;
  std::vector<std::array<double, 7>> springs;
  std::vector<std::array<double, 7>> masses;
  std::vector<std::array<double, 8>> loads; // node, case, six values
  std::vector<int> groupTypes;
  std::vector<std::array<double, 12>> sections;
  std::vector<std::array<double, 6>> offsets;
  std::vector<std::array<int, 12>> releases;
  std::vector<FrameElementRecord> frames;
  std::vector<ShellElementRecord> walls, slabs;
  std::vector<std::array<double, 3>> wallMaterials, slabMaterials;
  bool tensionCompression = false;
  int subspaceSize = 0;
  std::vector<double> periods;

  // Numbering.
  int neq = 0;
  std::vector<std::array<int, 6>> eqn; // per node, -1 none
  std::vector<int64_t> addr;           // diagonal address of each equation
  std::vector<BlockRecord> blocks;

  // Modal data.
  std::vector<ModeSummary> modes;
  bool modesConverged = true;

  // Re-analysis state.
  bool reanalysis = false;
  int currentCase = 0;
  std::string savedPrefix;
  int statusCaseCount = 0;
  std::vector<int> status; // element * statusCaseCount + case
  bool reanalysisMechanism = false;

  // Progress texts, in order (nobody listens; tests read them).
  std::vector<std::string> progress;

  std::string Path(const char* suffix) const { return prefix + suffix; }
  int64_t Top(int j) const { return j - (addr[j] - (j ? addr[j - 1] : -1)) + 1; }
  int64_t BlockStart(const BlockRecord& b) const { return b.first ? addr[b.first - 1] + 1 : 0; }
};

// printf into a std::string (numbers in the thread's locale: the run pins "C").
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Shows a message to the engineer through the program's message sink.
void ShowMessage(const std::string& text);
void ShowProgress(AnalysisContext& ctx, const std::string& text);

// Binary work file of little-endian doubles and ints; every failure throws.
class BinFile {
public:
  BinFile(const std::string& path, const char* mode);
  ~BinFile();
  BinFile(const BinFile&) = delete;
  BinFile& operator=(const BinFile&) = delete;
  void Read(void* data, size_t bytes);
  void Write(const void* data, size_t bytes);
  void Seek(int64_t offset);
  void ReadDoubles(double* d, size_t n) { Read(d, n * sizeof(double)); }
  void WriteDoubles(const double* d, size_t n) { Write(d, n * sizeof(double)); }
  void Close();

private:
  std::FILE* f_ = nullptr;
  std::string path_;
};

// Text result file written with C formatting patterns.
class TextFile {
public:
  explicit TextFile(const std::string& path);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  void Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void Close();

private:
  std::FILE* f_ = nullptr;
  std::string path_;
};

// Throws SolverResultError unless all n values are finite; where(i) names the
// first value that is not, for the engineer.
void RequireFinite(const double* v, size_t n, const std::function<std::string(size_t)>& where);

// The text of an input file error: file, line and what is wrong with which field.
std::string InputErrorText(const std::string& path, int line, const std::string& what);

bool FileExists(const std::string& path);
void RemoveFile(const std::string& path);
std::vector<double> ReadAllDoubles(const std::string& path, size_t count);
void WriteAllDoubles(const std::string& path, const std::vector<double>& v);

// Stages.
void SetDefaults(AnalysisContext& ctx);
bool ReadModel(AnalysisContext& ctx);
// After the numbering: refuses more modes than the model has free freedoms.
void CheckModeCount(const AnalysisContext& ctx);
// Removes the result and work files that a run writes and an earlier run may
// have left.
void RemoveResultFiles(const AnalysisContext& ctx);
void Preprocess(AnalysisContext& ctx);
void AssembleBlocks(AnalysisContext& ctx);
// Factorization and mechanism test; with solveStatic also the static solution
// and "Sol". Returns false for a mechanism.
bool DecomposeBlocks(AnalysisContext& ctx, bool solveStatic, bool report);
void SolveBlocks(AnalysisContext& ctx, BinFile& rhs, int r);
void WriteStaticDisplacements(AnalysisContext& ctx, const std::vector<double>& disp, const std::string& path);
void StaticMemberForces(AnalysisContext& ctx);
bool FormMassVector(AnalysisContext& ctx);
void WriteModeResults(AnalysisContext& ctx);
void FormSpectrumLoads(AnalysisContext& ctx);
void SeismicMemberForces(AnalysisContext& ctx);
void StaticReanalysis(AnalysisContext& ctx);
void SeismicReanalysis(AnalysisContext& ctx);
// "<n>号节点X向平动自由度" and the like: the node freedom of equation eq.
std::string FreedomName(const AnalysisContext& ctx, int eq);
std::string UnrestrainedFreedomMessage(const AnalysisContext& ctx, int eq);
// Writes the error file naming the unheld equations and tells the engineer.
void WriteErrorFile(AnalysisContext& ctx, const std::vector<int>& unheld);
int DominantMode(const AnalysisContext& ctx, int set);
double SeismicCoef(float alphaMax, float Tg, float gamma, float Tmax, double f, double T, double zeta);
double Correlation(double Ti, double Tj, double zeta);

// One complete run on ctx (SetDefaults .. FreeModel); returns the progress code.
double RunAnalysis(AnalysisContext& ctx, const std::string& prefix);
void FreeModel(AnalysisContext& ctx);

// Frame element matrices (row-major 12 x 12).
using Mat12 = std::array<double, 144>;
void FrameElementMatrices(const AnalysisContext& ctx, int e, Mat12& K, Mat12& KG);
// End forces in local axes from the element's twelve global displacements
// (end I negated: internal forces with one sign convention).
void FrameLocalForces(const AnalysisContext& ctx, int e, const Mat12& KG, const double* u, double* F);
void FrameRotation(const AnalysisContext& ctx, int e, double R[9]);
void CondenseReleases(double* K, int codes[12]);
bool InvertMatrix(int n, double* A);
double TaperedTorsionStiffness(double G, double L, double Iy, double Iz, double r);
void TaperedBendingStiffness(double E, double L, double Iz, double r, double k[16]);

// Equation numbers of a frame element's two nodes, or of a shell element's four.
void FrameEquations(const AnalysisContext& ctx, int e, int eq[12]);
// Global 24 x 24 stiffness of a wall or slab element (masters applied when
// withMasters), and its 24 equation numbers.
void ShellStiffness(const AnalysisContext& ctx, bool wall, int e, bool withMasters, double* K, int eq[24]);

// Helpers shared by the static and seismic member force steps.
void GatherDisplacements(const int* eq, int n, const std::vector<double>& table, int r, int c, double* u);
void WriteForceLine(TextFile& f, double L, const double* F, bool zero);
double FrameLength(const AnalysisContext& ctx, int e);
int DropStatus(int kind, double N);
void NodeMassTable(const AnalysisContext& ctx, std::vector<double>& m, std::vector<double>& J);
