// libFuzzer target: a student's work on arbitrary bytes, checked against one problem. A text
// gives a work or one refusal at a line and column; a work gives a check within its budget whose
// status agrees with its findings, and a report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "exact/exact_budget.h"
#include "exact/exact_problem.h"
#include "model/problem_file.h"
#include "report/output.h"
#include "work/work_check.h"
#include "work/work_reader.h"
#include "work/work_report.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

// examples/dual_then_primal.txt: dual passes, then primal ones.
const dsimplex::ExactProblem& problem() {
  static const dsimplex::ExactProblem exact = [] {
    dsimplex::Problem loaded;
    dsimplex::loadProblemFromBytes(
        "6\n3 2 4 0 0 0\n6 3\n-1 -1 -1 1 0 0 -3\n1 2 1 0 1 0 8\n2 1 3 0 0 1 12\n4 5 6\n", loaded,
        nullptr);
    return *dsimplex::exactProblem(loaded);
  }();
  return exact;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = dsimplex::readWork(bytes, problem().columnCount());
  if (const auto* error = std::get_if<dsimplex::WorkReadError>(&read)) {
    check(error->line >= 1 && error->column >= 1 && !error->reason.empty());
    return 0;
  }
  const dsimplex::WrittenWork& work = std::get<dsimplex::WrittenWork>(read);
  check(!work.tableaux.empty());
  dsimplex::ExactBudget budget(1'000'000);
  const dsimplex::WorkCheck result = dsimplex::checkWork(problem(), work, budget);
  bool slip = false;
  for (const dsimplex::WorkFinding& f : result.findings) {
    slip = slip || dsimplex::isSlip(f.kind);
    check(f.tableau < work.tableaux.size());
    if (f.row) check(*f.row >= 1 && *f.row <= work.tableaux[f.tableau].rows.size() + 1);
  }
  using Status = dsimplex::WorkCheck::Status;
  if (result.status != Status::OverBudget) check(slip == (result.status == Status::Slip));
  if (result.status == Status::Right) check(result.verdict.has_value());
  std::string text;
  dsimplex::Output out(text);
  dsimplex::printWorkCheck(result, work, out);
  out.flush();
  check(!text.empty());
  return 0;
}
