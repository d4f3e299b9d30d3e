// One re-analysis of the cases in which tension-only or compression-only
// members act against their kind, with those members left out.
#include "AnalysisContext.h"

namespace {

std::string ReanalysisPrefix(const std::string& prefix)
{
  std::string p = prefix;
  if (!p.empty() && p.back() == '.')
    p.pop_back();
  return p + "Only.";
}

bool CaseHasDropped(const AnalysisContext& ctx, int c)
{
  for (size_t e = 0; e < ctx.frames.size(); ++e)
    if (ctx.status[e * static_cast<size_t>(ctx.statusCaseCount) + static_cast<size_t>(c)] == 0)
      return true;
  return false;
}

void RemoveIfExists(const AnalysisContext& ctx, std::initializer_list<const char*> suffixes)
{
  for (const char* s : suffixes)
    if (FileExists(ctx.Path(s)))
      RemoveFile(ctx.Path(s));
}

} // namespace

void StaticReanalysis(AnalysisContext& ctx)
{
  const int nLC = ctx.caseCount;
  const size_t neq = static_cast<size_t>(ctx.neq);
  // The displacements stay in full precision: every case that is not
  // re-analysed keeps exactly the values of the first analysis.
  std::vector<double> disp = ReadAllDoubles(ctx.Path("LOD"), neq * static_cast<size_t>(nLC));
  const std::vector<std::array<double, 8>> savedLoads = ctx.loads;
  ctx.statusCaseCount = nLC;
  ctx.savedPrefix = ctx.prefix;
  ctx.prefix = ReanalysisPrefix(ctx.savedPrefix);
  bool any = false;
  try {
    for (int c = 0; c < nLC; ++c) {
      if (!CaseHasDropped(ctx, c))
        continue;
      any = true;
      ctx.currentCase = c;
      ShowProgress(ctx, Format("第%d静力工况只拉/压处理开始！", c + 1));
      ctx.loads.clear();
      for (const auto& l : savedLoads)
        if (l[1] == static_cast<double>(c)) {
          ctx.loads.push_back(l);
          ctx.loads.back()[1] = 0.0;
        }
      ctx.caseCount = 1;
      ctx.staticStage = 2;
      AssembleBlocks(ctx);
      const bool ok = DecomposeBlocks(ctx, true, false);
      if (ok) {
        // The solved load file holds the case's displacements, equation by
        // equation, so equations shared by a floor keep their own value.
        std::vector<double> one = ReadAllDoubles(ctx.Path("LOD"), neq);
        for (size_t e = 0; e < neq; ++e)
          disp[e * static_cast<size_t>(nLC) + static_cast<size_t>(c)] = one[e];
      }
      RemoveIfExists(ctx, {"Sol", "dia", "KKK", "LOD"});
      ctx.caseCount = nLC;
      if (!ok) {
        ctx.reanalysisMechanism = true;
        const std::string text = Format("第%d静力工况只拉/压处理失败！", c + 1);
        ShowProgress(ctx, text);
        ShowMessage(text + "退出工作的只拉/压杆件使结构成为机构，该工况的位移与内力无效。");
      } else {
        ShowProgress(ctx, Format("第%d静力工况只拉/压处理结束！", c + 1));
      }
    }
  } catch (...) {
    ctx.caseCount = nLC;
    ctx.prefix = ctx.savedPrefix;
    ctx.loads = savedLoads;
    throw;
  }
  ctx.caseCount = nLC;
  ctx.prefix = ctx.savedPrefix;
  ctx.loads = savedLoads;
  if (!any) {
    ShowProgress(ctx, "没有出现静力工况只拉/压退出工作单元！");
    return;
  }
  RemoveIfExists(ctx, {"Sol", "LOD", "F1T"});
  WriteStaticDisplacements(ctx, disp, ctx.Path("Sol"));
  WriteAllDoubles(ctx.Path("LOD"), disp);
  StaticMemberForces(ctx);
  ShowProgress(ctx, "重新生成内力与位移结束！");
}

void SeismicReanalysis(AnalysisContext& ctx)
{
  const int M = ctx.modeCount;
  const int sets = ctx.dirCount * (ctx.eccentric ? 3 : 1);
  const size_t nCases = static_cast<size_t>(M) * static_cast<size_t>(sets);
  const size_t neq = static_cast<size_t>(ctx.neq);
  std::vector<double> table = ReadAllDoubles(ctx.Path("SPF"), neq * nCases);
  ctx.statusCaseCount = sets;
  ctx.savedPrefix = ctx.prefix;
  ctx.prefix = ReanalysisPrefix(ctx.savedPrefix);
  bool any = false;
  try {
    for (int c = 0; c < sets; ++c) {
      if (!CaseHasDropped(ctx, c))
        continue;
      any = true;
      ctx.currentCase = c;
      ShowProgress(ctx, Format("第%d地震工况只拉/压处理开始！", c + 1));
      {
        // The modal loads of this set, mode after mode, equation by equation.
        std::vector<double> sp0 = ReadAllDoubles(ctx.savedPrefix + "SP0", neq * nCases);
        std::vector<double> one(neq * static_cast<size_t>(M));
        for (size_t e = 0; e < neq; ++e)
          for (int k = 0; k < M; ++k)
            one[e * static_cast<size_t>(M) + static_cast<size_t>(k)] = sp0[e * nCases + static_cast<size_t>(c * M + k)];
        RemoveIfExists(ctx, {"SPF"});
        WriteAllDoubles(ctx.Path("SPF"), one);
      }
      ctx.staticStage = 2;
      AssembleBlocks(ctx);
      const bool ok = DecomposeBlocks(ctx, false, false);
      if (ok) {
        {
          BinFile spf(ctx.Path("SPF"), "r+b");
          SolveBlocks(ctx, spf, M);
          spf.Close();
        }
        std::vector<double> one = ReadAllDoubles(ctx.Path("SPF"), neq * static_cast<size_t>(M));
        for (size_t e = 0; e < neq; ++e)
          for (int k = 0; k < M; ++k)
            table[e * nCases + static_cast<size_t>(c * M + k)] =
                one[e * static_cast<size_t>(M) + static_cast<size_t>(k)];
      }
      RemoveIfExists(ctx, {"SPF", "dia", "KKK", "LOD"});
      if (!ok) {
        ctx.reanalysisMechanism = true;
        const std::string text = Format("第%d地震工况只拉/压处理失败！", c + 1);
        ShowProgress(ctx, text);
        ShowMessage(text + "退出工作的只拉/压杆件使结构成为机构，该工况的位移与内力无效。");
      } else {
        ShowProgress(ctx, Format("第%d地震工况只拉/压处理结束！", c + 1));
      }
    }
  } catch (...) {
    ctx.prefix = ctx.savedPrefix;
    throw;
  }
  ctx.prefix = ctx.savedPrefix;
  if (!any)
    return;
  RemoveIfExists(ctx, {"SPF", "F1Et"});
  WriteAllDoubles(ctx.Path("SPF"), table);
  SeismicMemberForces(ctx);
  ShowProgress(ctx, "重新生成内力与位移结束！");
}
