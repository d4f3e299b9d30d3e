// Subspace iteration for the natural modes with the longest periods.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AnalysisContext;

class SubspaceSolver {
public:
  SubspaceSolver() = default;
  virtual ~SubspaceSolver() = default;

  // Reads prefix + "id", "MM", "dia" and "KKK" (the decomposed stiffness),
  // fills periods (m values, seconds) and writes prefix + "sub". Returns false
  // when the iteration did not converge within the context's limit (the
  // vectors and estimates of the last iteration are then delivered).
  bool Solve(const std::string& prefix, int m, int64_t blockBytes, std::vector<double>& periods, int q, float tolerance,
             AnalysisContext* ctx);

private:
  struct Block {
    int top, offset, first, last, count; // 1-based columns, as in the block file header
  };

  AnalysisContext* ctx_ = nullptr;
  std::string prefix_;
  int n_ = 0, q_ = 0, m_ = 0;
  std::vector<int64_t> H_; // H[j]: stored terms of columns 1..j
  std::vector<Block> blocks_;
  std::vector<double> buf_; // one block of the factor, index 0 unused
  int resident_ = -1;

  std::string BlockName(size_t b) const;
  void LoadBlock(size_t b);
  void SubstituteBlock(size_t b, bool forward, double* x);
  static void JacobiSolve(int q, std::vector<double>& B, std::vector<double>& V);
  bool Iterate(std::vector<double>& X, std::vector<double>& s, std::vector<double>& lambda, double tol,
               const std::vector<double>& D);
  void RemoveBlockFiles() const;
};
