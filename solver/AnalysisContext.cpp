// The engine's messages, work files and the stages of one analysis on its
// solver context.
#include "AnalysisContext.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <locale.h>
#include <new>
#include <sys/stat.h>

#include "MessageSink.h"
#include "SubspaceSolver.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "work files are little-endian");

std::string Format(const char* fmt, ...)
{
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  if (n < 0)
    return std::string();
  if (static_cast<size_t>(n) < sizeof buf)
    return std::string(buf, static_cast<size_t>(n));
  std::string s(static_cast<size_t>(n) + 1, '\0');
  va_start(ap, fmt);
  std::vsnprintf(&s[0], s.size(), fmt, ap);
  va_end(ap);
  s.resize(static_cast<size_t>(n));
  return s;
}

void ShowMessage(const std::string& text)
{
  QdMessageBox(CString(text), MB_OK, QD_MESSAGE_CAPTION);
}

void ShowProgress(AnalysisContext& ctx, const std::string& text)
{
  ctx.progress.push_back(text);
}

void RequireFinite(const double* v, size_t n, const std::function<std::string(size_t)>& where)
{
  for (size_t i = 0; i < n; ++i)
    if (!std::isfinite(v[i]))
      throw SolverResultError(where(i) + Format("不是有限数值（%g），计算结果无效！", v[i]));
}

std::string InputErrorText(const std::string& path, int line, const std::string& what)
{
  return Format("分析数据文件 %s 第%d行有误：%s", path.c_str(), line, what.c_str());
}

// ---------------------------------------------------------------- files

static std::string FileError(const char* what, const std::string& path)
{
  return std::string(what) + path + "（" + std::strerror(errno) + "）";
}

BinFile::BinFile(const std::string& path, const char* mode) : path_(path)
{
  f_ = std::fopen(path.c_str(), mode);
  if (!f_)
    throw SolverError(FileError("无法打开文件：", path));
}

BinFile::~BinFile()
{
  if (f_)
    std::fclose(f_);
}

void BinFile::Read(void* data, size_t bytes)
{
  if (bytes && std::fread(data, 1, bytes, f_) != bytes)
    throw SolverError("读取文件出错：" + path_);
}

void BinFile::Write(const void* data, size_t bytes)
{
  if (bytes && std::fwrite(data, 1, bytes, f_) != bytes)
    throw SolverError(FileError("写入文件出错：", path_));
}

void BinFile::Seek(int64_t offset)
{
  if (fseeko(f_, static_cast<off_t>(offset), SEEK_SET) != 0)
    throw SolverError(FileError("文件定位出错：", path_));
}

void BinFile::Close()
{
  if (f_) {
    int rc = std::fclose(f_);
    f_ = nullptr;
    if (rc != 0)
      throw SolverError(FileError("写入文件出错：", path_));
  }
}

TextFile::TextFile(const std::string& path) : path_(path)
{
  f_ = std::fopen(path.c_str(), "w");
  if (!f_)
    throw SolverError(FileError("无法创建文件：", path));
}

TextFile::~TextFile()
{
  if (f_)
    std::fclose(f_);
}

void TextFile::Printf(const char* fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  int n = std::vfprintf(f_, fmt, ap);
  va_end(ap);
  if (n < 0)
    throw SolverError(FileError("写入文件出错：", path_));
}

void TextFile::Close()
{
  if (f_) {
    int rc = std::fclose(f_);
    f_ = nullptr;
    if (rc != 0)
      throw SolverError(FileError("写入文件出错：", path_));
  }
}

bool FileExists(const std::string& path)
{
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

void RemoveFile(const std::string& path)
{
  std::remove(path.c_str());
}

std::vector<double> ReadAllDoubles(const std::string& path, size_t count)
{
  std::vector<double> v(count);
  BinFile f(path, "rb");
  f.ReadDoubles(v.data(), count);
  return v;
}

void WriteAllDoubles(const std::string& path, const std::vector<double>& v)
{
  BinFile f(path, "wb");
  f.WriteDoubles(v.data(), v.size());
  f.Close();
}

// ---------------------------------------------------------------- driver

void SetDefaults(AnalysisContext& ctx)
{
  AnalysisOptions options = ctx.options;
  ctx = AnalysisContext();
  ctx.options = options;
  ctx.angles = {0.0, 90.0};
}

void FreeModel(AnalysisContext& ctx)
{
  ctx.nodes.clear();
  ctx.masters.clear();
  ctx.floors.clear();
  ctx.restraints.clear();
  ctx.springs.clear();
  ctx.masses.clear();
  ctx.loads.clear();
  ctx.groupTypes.clear();
  ctx.sections.clear();
  ctx.offsets.clear();
  ctx.releases.clear();
  ctx.frames.clear();
  ctx.walls.clear();
  ctx.slabs.clear();
  ctx.wallMaterials.clear();
  ctx.slabMaterials.clear();
  ctx.eqn.clear();
  ctx.addr.clear();
  ctx.blocks.clear();
  ctx.status.clear();
}

static void ComputeModes(AnalysisContext& ctx)
{
  if (!FormMassVector(ctx))
    return;
  // The subspace cannot hold more modes than its size.
  int q = ctx.subspaceSize > ctx.neq ? ctx.neq - 1 : ctx.subspaceSize;
  if (q < 1) {
    ctx.modesConverged = false;
    ShowMessage(Format("振型计算的子空间维数%d小于1（方程数%d），无法计算振型！", q, ctx.neq));
    return;
  }
  if (ctx.modeCount > q) {
    ShowMessage(Format("振型数%d大于可计算的振型数，只计算前%d阶振型！", ctx.modeCount, q));
    ctx.modeCount = q;
    ctx.periods.assign(static_cast<size_t>(q), 0.0);
  }
  SubspaceSolver solver;
  ctx.modesConverged = solver.Solve(ctx.prefix, ctx.modeCount, ctx.options.blockTerms * 8, ctx.periods,
                                    ctx.subspaceSize, ctx.eigenTol, &ctx);
  if (!ctx.modesConverged) {
    // Unconverged vectors are no mode shapes: no modal results are written
    // and the dynamic stages stay undone, so the caller sees it in the code.
    ShowMessage("振型计算异常！子空间迭代未收敛，未输出振型与地震作用结果。");
    return;
  }
  RequireFinite(ctx.periods.data(), ctx.periods.size(),
                [](size_t k) { return Format("第%d阶振型的周期", static_cast<int>(k) + 1); });
  WriteModeResults(ctx);
}

static void ComputeStaticForces(AnalysisContext& ctx)
{
  bool withStatus = ctx.tensionCompression && !ctx.reanalysis;
  if (withStatus) {
    ctx.statusCaseCount = ctx.caseCount;
    ctx.status.assign(ctx.frames.size() * static_cast<size_t>(ctx.caseCount), 1);
  }
  StaticMemberForces(ctx);
  if (withStatus) {
    ctx.reanalysis = true;
    StaticReanalysis(ctx);
    ctx.reanalysis = false;
    ctx.status.clear();
  }
}

static void ComputeSeismicForces(AnalysisContext& ctx)
{
  int sets = ctx.dirCount * (ctx.eccentric ? 3 : 1);
  bool withStatus = ctx.tensionCompression && !ctx.reanalysis;
  if (withStatus) {
    ctx.statusCaseCount = sets;
    ctx.status.assign(ctx.frames.size() * static_cast<size_t>(sets), 1);
  }
  SeismicMemberForces(ctx);
  if (withStatus) {
    // The re-analysis repeats the assembly and the factorization, which move
    // the static stage; the static results it leaves are those of before.
    int staticStage = ctx.staticStage;
    ctx.reanalysis = true;
    SeismicReanalysis(ctx);
    ctx.reanalysis = false;
    ctx.status.clear();
    ctx.staticStage = staticStage;
  }
}

static void RunStaticDynamic(AnalysisContext& ctx)
{
  Preprocess(ctx);
  CheckModeCount(ctx);
  AssembleBlocks(ctx);
  if (!DecomposeBlocks(ctx, true, true))
    return;
  if (ctx.kind == 1 || ctx.kind == 2)
    ComputeModes(ctx);
  bool spectrum = ctx.kind == 2 && ctx.modesConverged;
  if (spectrum)
    FormSpectrumLoads(ctx);
  ComputeStaticForces(ctx);
  if (spectrum)
    ComputeSeismicForces(ctx);
  // A case whose re-analysis found a mechanism has no valid results: the
  // code tells the caller so, as for a mechanism of the whole structure.
  if (ctx.reanalysisMechanism && ctx.staticStage > 3)
    ctx.staticStage = 3;
}

namespace {
class CLocaleScope {
public:
  CLocaleScope()
  {
    loc_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (loc_)
      old_ = uselocale(loc_);
  }
  ~CLocaleScope()
  {
    if (loc_) {
      uselocale(old_);
      freelocale(loc_);
    }
  }

private:
  locale_t loc_ = static_cast<locale_t>(0);
  locale_t old_ = static_cast<locale_t>(0);
};
} // namespace

double RunAnalysis(AnalysisContext& ctx, const std::string& prefix)
{
  CLocaleScope cLocale;
  double result = 0.0;
  SetDefaults(ctx);
  ctx.prefix = prefix;
  try {
    if (ReadModel(ctx)) {
      RunStaticDynamic(ctx);
      result = ctx.staticStage + 0.1 * ctx.dynamicStage;
    }
  } catch (const SolverResultError& e) {
    ShowMessage(e.what());
    RemoveResultFiles(ctx);
    result = kUnusableResults;
  } catch (const SolverError& e) {
    ShowMessage(e.what());
  } catch (const std::bad_alloc&) {
    ShowMessage("内存不足，计算中止！");
  } catch (const std::length_error&) {
    ShowMessage("内存不足，计算中止！");
  } catch (const std::exception& e) {
    // Nothing may cross the module's C boundary.
    ShowMessage(std::string("计算中止：") + e.what());
  } catch (...) {
    ShowMessage("计算中止！");
  }
  FreeModel(ctx);
  return result;
}
