// The check of a student's work as the report prints it: a line per step, its first slips in
// detail with the right value and how it comes about, and a summary.
#pragma once

#include "report/output.h"
#include "work/work_check.h"
#include "work/work_reader.h"

namespace dsimplex {

void printWorkCheck(const WorkCheck& check, const WrittenWork& work, Output& out);

}  // namespace dsimplex
