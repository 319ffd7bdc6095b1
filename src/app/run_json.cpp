/*
 * Writes a run as JSON objects, one to a line: a start, one for each report and an end, or a lone
 * object when the run never started. Report text collects in textSink_ as UTF-8, and each object
 * takes what has gathered since the one before. Messages collect in lines_ and go out with the
 * last object. lpLoaded has to come before loaded, which writes the start object at once. The
 * calls ended, checked, answered and refusedAt only store their values until finish writes them.
 */
#include "app/run_json.h"

#include "common/windows1251.h"
#include "json/json_writer.h"
#include "numbers/fraction_text.h"

namespace dsimplex {

namespace {

using json::Writer;

void verdictOrNull(Writer& w, std::optional<Verdict> verdict) {
  if (verdict) {
    w.string(verdictName(*verdict));
  } else {
    w.null();
  }
}

std::string_view kindName(DiagnosticLine::Kind kind) {
  switch (kind) {
    case DiagnosticLine::Kind::Warning:
      return "warning";
    case DiagnosticLine::Kind::Note:
      return "note";
    case DiagnosticLine::Kind::Plain:
      return "message";
  }
  return {};
}

// The JSON words are spelled out apart from the enumerators, so an enumerator can be renamed
// without changing what readers of the output match on.
std::string_view findingName(Finding finding) {
  switch (finding) {
    case Finding::Right:
      return "right";
    case Finding::WrongVerdict:
      return "wrongVerdict";
    case Finding::ValuesOff:
      return "valuesOff";
    case Finding::NotOptimum:
      return "notOptimum";
    case Finding::PassLimit:
      return "passLimit";
    case Finding::SingularBasis:
      return "singularBasis";
    case Finding::NotChecked:
      return "notChecked";
  }
  return {};
}

std::string_view notCheckedName(NotCheckedBecause because) {
  switch (because) {
    case NotCheckedBecause::Texts:
      return "texts";
    case NotCheckedBecause::Size:
      return "size";
    case NotCheckedBecause::FallbackSize:
      return "fallbackSize";
    case NotCheckedBecause::Budget:
      return "budget";
    case NotCheckedBecause::Growth:
      return "growth";
  }
  return {};
}

// The numbers of a float run as numbers, those of an exact run as fractions in lowest terms.
void value(Writer& w, float number) { w.number(number); }
// These overloads let the templates below serve both kinds of run: the element type alone decides
// between a JSON number and a fraction in a string.
void value(Writer& w, double number) { w.number(number); }
void value(Writer& w, const Rational& number) { w.string(fractionText(number)); }

template <class Value>
void values(Writer& w, const std::vector<Value>& numbers) {
  w.beginArray();
  for (const Value& number : numbers) value(w, number);
  w.endArray();
}

// An exact value the check found: its fraction and its two decimals.
void exactValue(Writer& w, const Rational& number) {
  w.beginObject();
  w.key("fraction");
  w.string(fractionText(number));
  w.key("decimal");
  w.string(twoDecimalsText(number));
  w.endObject();
}

// Places and columns count from 1, as the reports name them.
void place(Writer& w, std::size_t index) { w.integer(static_cast<long long>(index) + 1); }

// Shared by the float and the exact tableau, so both kinds of report have the same keys in the
// same order.
template <class TableauType, class Cost, class Choice, class Solution>
void tableauFields(Writer& w, const TableauType& t, const std::vector<Cost>& cost,
                   const Choice& choice, const Solution& x) {
  w.key("basis");
  w.beginArray();
  for (const std::size_t column : t.basis) place(w, column);
  w.endArray();
  w.key("ci");
  w.beginArray();
  for (const std::size_t column : t.basis) {
    // A basis column past the end of the cost list has no cost to show. With 3 costs, column index
    // 4, shown as 5, gives null, which keeps ci in step with basis.
    if (column < cost.size()) {
      value(w, cost[column]);
    } else {
      w.null();
    }
  }
  w.endArray();
  w.key("bi");
  values(w, t.rhs);
  w.key("matrix");
  w.beginArray();
  for (const auto& row : t.matrix) values(w, row);
  w.endArray();
  w.key("evaluation");
  values(w, t.delta);
  w.key("z");
  value(w, t.objectiveValue);
  w.key("pivot");
  // A choice with a verdict ends the method, so a row or column it still holds is not a pivot and
  // the field is null.
  if (!choice.verdict && choice.row && choice.column) {
    w.beginObject();
    w.key("row");
    place(w, *choice.row);
    w.key("column");
    place(w, *choice.column);
    w.endObject();
  } else {
    w.null();
  }
  w.key("x");
  values(w, x);
}

// Only a free variable needs the column, as it is split over two of them: the one recorded as
// negative, and the other, which counts as positive.
std::string_view formName(const lp::VariableColumns& form, std::size_t column) {
  switch (form.form) {
    case lp::VariableForm::Shifted:
      return "shifted";
    case lp::VariableForm::Mirrored:
      return "mirrored";
    case lp::VariableForm::Free:
      return column == form.negative ? "freeNegative" : "freePositive";
    case lp::VariableForm::Fixed:
      return "fixed";
  }
  return {};
}

// Tells a reader what each tableau column stands for in the LP. Columns before firstSlack belong
// to variables, and the rest to rows in order.
void columnMap(Writer& w, const lp::LpModel& model, const lp::LpTableau& t) {
  w.beginObject();
  w.key("columns");
  w.beginArray();
  for (std::size_t j = 0; j < t.columnCount(); ++j) {
    w.beginObject();
    w.key("column");
    place(w, j);
    if (j < t.firstSlack) {
      const std::size_t v = t.columnVariable[j];
      w.key("stands");
      w.string("variable");
      w.key("variable");
      w.string(model.variables[v]);
      w.key("form");
      w.string(formName(t.variables[v], j));
      w.key("shift");
      w.string(fractionText(t.variables[v].shift));
    } else {
      // With firstSlack 4, column index 6, shown as 7, belongs to tableau row 2.
      const lp::TableauRow& row = t.rows[j - t.firstSlack];
      w.key("stands");
      // The bound is tested first, so a row made from a bound is never called a surplus, even if
      // it is negated.
      w.string(row.fromBound ? "upperBoundSlack" : row.negated ? "surplus" : "slack");
      w.key(row.fromBound ? "variable" : "row");
      // row.index points into the variables for a bound's row and into the model's rows for any
      // other; mixing the two up would name the wrong thing.
      w.string(row.fromBound ? model.variables[row.index] : model.rows[row.index].name);
    }
    w.endObject();
  }
  w.endArray();
  // Lists the fixed variables on their own, each with its value, which is held in shift.
  w.key("fixed");
  w.beginArray();
  for (std::size_t v = 0; v < t.variables.size(); ++v) {
    if (t.variables[v].form != lp::VariableForm::Fixed) continue;
    w.beginObject();
    w.key("variable");
    w.string(model.variables[v]);
    w.key("value");
    w.string(fractionText(t.variables[v].shift));
    w.endObject();
  }
  w.endArray();
  w.key("objective");
  w.beginObject();
  w.key("name");
  w.string(model.objectiveName);
  w.key("sense");
  w.string(model.sense == lp::Sense::Maximize ? "maximize" : "minimize");
  w.key("constant");
  w.string(fractionText(t.objectiveConstant));
  w.endObject();
  w.endObject();
}

// The names come from the model by index, so the values must belong to this same model. Inside
// this function the parameter hides the template called values, while value still means the
// overloads above.
template <class Value>
void answer(Writer& w, const lp::LpModel& model, const lp::AnswerValues<Value>& values) {
  w.beginObject();
  w.key("variables");
  w.beginArray();
  for (std::size_t v = 0; v < values.variables.size(); ++v) {
    w.beginObject();
    w.key("name");
    w.string(model.variables[v]);
    w.key("value");
    value(w, values.variables[v]);
    w.endObject();
  }
  w.endArray();
  w.key("rows");
  w.beginArray();
  for (const lp::RowValues<Value>& row : values.rows) {
    w.beginObject();
    w.key("name");
    w.string(model.rows[row.row].name);
    // The key itself changes with the row, so a reader has to look for either name. A row without
    // a slack value keeps its key, with null.
    w.key(row.surplus ? "surplus" : "slack");
    if (row.slack) {
      value(w, *row.slack);
    } else {
      w.null();
    }
    w.key("shadowPrice");
    value(w, row.price);
    w.endObject();
  }
  w.endArray();
  w.key("objective");
  w.beginObject();
  w.key("name");
  w.string(model.objectiveName);
  w.key("value");
  value(w, values.objective);
  w.endObject();
  w.endObject();
}

// Absent parts become null or an empty array and their keys stay, so a reader finds the same shape
// after any finding.
void verification(Writer& w, const Decision& decision) {
  w.beginObject();
  w.key("result");
  w.string(findingName(decision.finding));
  w.key("notChecked");
  if (decision.notChecked) {
    w.string(notCheckedName(*decision.notChecked));
  } else {
    w.null();
  }
  w.key("answer");
  if (decision.answer) {
    const ExactAnswer& found = *decision.answer;
    w.beginObject();
    w.key("verdict");
    w.string(verdictName(found.verdict));
    w.key("z");
    // z and x mean something only at an optimum; for other verdicts they are written as null and
    // an empty array.
    if (found.verdict == Verdict::PlanOptimal) {
      exactValue(w, found.z);
    } else {
      w.null();
    }
    w.key("x");
    w.beginArray();
    if (found.verdict == Verdict::PlanOptimal) {
      for (const Rational& entry : found.x) exactValue(w, entry);
    }
    w.endArray();
    w.endObject();
  } else {
    w.null();
  }
  w.key("off");
  w.beginArray();
  for (const ValueOff& off : decision.off) {
    w.beginObject();
    w.key("column");
    // Null stands for the objective value, which has no column.
    if (off.column) {
      place(w, *off.column);
    } else {
      w.null();
    }
    w.key("printed");
    w.number(off.printed);
    w.key("exact");
    exactValue(w, off.exact);
    w.endObject();
  }
  w.endArray();
  w.endObject();
}

}  // namespace

std::string_view verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::PlanOptimal:
      return "optimal";
    case Verdict::RegionUnbounded:
      return "unbounded";
    case Verdict::RegionEmpty:
      return "empty";
  }
  return {};
}

// Report text arrives in Windows-1251 and has to be converted, since the JSON line is written as
// UTF-8.
bool Utf8TextSink::writeText(std::string_view text) {
  text_ += windows1251ToUtf8(text);
  return true;
}

// Appended unconverted, so bytes given here must already be fit for a UTF-8 line.
bool Utf8TextSink::writeBytes(std::string_view bytes) {
  text_.append(bytes);
  return true;
}

// The swap leaves the sink empty, so no text is handed out twice.
std::string Utf8TextSink::take() {
  std::string taken;
  taken.swap(text_);
  return taken;
}

// What is printed to text_ ends up in textSink_, and what is said to diagnostics_ in lines_, where
// takeText and finish pick them up.
JsonRun::JsonRun(Output& out, const Options& options)
    : out_(out), options_(options), text_(textSink_), diagnostics_(lines_) {}

std::string JsonRun::takeText() {
  // Without the flush, text still buffered would turn up in a later object than the one it belongs
  // to.
  text_.flush();
  return textSink_.take();
}

// Empties line_ after writing, because the next Writer builds its object in the same string.
void JsonRun::writeLine() {
  line_ += '\n';
  out_.writeUtf8(line_);
  line_.clear();
}

void JsonRun::loaded(const Problem& problem, long long passLimit) {
  problem_ = &problem;
  passLimit_ = passLimit;
  writeStart();
}

void JsonRun::lpLoaded(const lp::LpModel& model, const lp::LpTableau& tableau) {
  // The model is copied because finish still needs its names for the answer; the tableau is only
  // pointed to, as the start object is its one use.
  model_ = model;
  lpTableau_ = &tableau;
}

void JsonRun::writeStart() {
  // From here on finish writes an end object and not an error.
  started_ = true;
  Writer w(line_);
  w.beginObject();
  w.key("type");
  w.string("start");
  w.key("format");
  w.string(kJsonFormat);
  w.key("version");
  w.integer(kJsonVersion);
  w.key("file");
  // The options must hold a file name by now, as it is read without a test.
  w.string(*options_.file);
  w.key("rows");
  w.integer(static_cast<long long>(problem_->rowCount()));
  w.key("columns");
  w.integer(static_cast<long long>(problem_->columnCount));
  w.key("layout");
  w.string(problem_->layout == Layout::Full ? "full" : "compact");
  w.key("options");
  w.beginObject();
  w.key("exact");
  w.boolean(options_.exact);
  w.key("lp");
  w.boolean(options_.lp);
  w.key("passLimit");
  w.integer(passLimit_);
  w.endObject();
  w.key("lp");
  if (model_ && lpTableau_ != nullptr) {
    columnMap(w, *model_, *lpTableau_);
  } else {
    w.null();
  }
  // Dropped after use, so the caller's tableau need not outlive this call.
  lpTableau_ = nullptr;
  w.key("text");
  w.string(takeText());
  w.endObject();
  writeLine();
}

void JsonRun::afterReport(const Problem& problem, const Tableau& tableau, const PivotChoice& choice,
                          long long number) {
  writeReport(number, tableau, problem.cost, choice, basicSolution(tableau));
}

void JsonRun::afterExactReport(const ExactProblem& problem, const ExactTableau& tableau,
                               const PivotChoice& choice, long long number) {
  writeReport(number, tableau, problem.cost, choice, basicSolution(tableau));
}

template <class TableauType, class Cost, class Choice, class Solution>
void JsonRun::writeReport(long long number, const TableauType& tableau,
                          const std::vector<Cost>& cost, const Choice& choice, const Solution& x) {
  // Whatever was printed since the last object counts as this report's text, so the report must be
  // printed before this is called.
  const std::string text = takeText();
  Writer w(line_);
  w.beginObject();
  w.key("type");
  w.string("report");
  w.key("number");
  w.integer(number);
  tableauFields(w, tableau, cost, choice, x);
  w.key("text");
  w.string(text);
  w.endObject();
  writeLine();
}

void JsonRun::ended(std::optional<Verdict> verdict, long long passes) {
  verdict_ = verdict;
  passes_ = passes;
}

void JsonRun::checked(const Decision& decision) { decision_ = decision; }

// Needs an earlier lpLoaded, since finish takes the names from the stored model. The same holds
// for the exact overload.
void JsonRun::answered(const lp::AnswerValues<double>& answer) { answer_ = answer; }

void JsonRun::answered(const lp::AnswerValues<Rational>& answer) { exactAnswer_ = answer; }

// Both count from 1; a zero means that the place is unknown and is written as null.
void JsonRun::refusedAt(std::int64_t line, std::size_t column) {
  refusedLine_ = line;
  refusedColumn_ = column;
}

void JsonRun::tableauFile(std::string_view problemFile) {
  onlyObject("tableau", [&](Writer& w) {
    w.key("text");
    w.string(problemFile);
  });
}

// For output that is one object and nothing else. Setting done_ makes a later finish return at
// once, so no end or error object follows it.
void JsonRun::onlyObject(std::string_view type, const std::function<void(Writer&)>& fill) {
  done_ = true;
  Writer w(line_);
  w.beginObject();
  w.key("type");
  w.string(type);
  w.key("format");
  w.string(kJsonFormat);
  w.key("version");
  w.integer(kJsonVersion);
  fill(w);
  w.endObject();
  writeLine();
}

// Writes the closing object once; further calls do nothing. It takes the text left over since the
// last report, or all of it if the run never started.
void JsonRun::finish(int status) {
  if (done_) return;
  done_ = true;
  const bool run = started_;
  const std::string text = takeText();
  Writer w(line_);
  w.beginObject();
  w.key("type");
  w.string(run ? "end" : "error");
  if (run) {
    w.key("verdict");
    verdictOrNull(w, verdict_);
    w.key("passes");
    w.integer(passes_);
  }
  // kExitFailure is -1, which is written as 255.
  w.key("exitStatus");
  // As a shell sees it: the low eight bits.
  w.integer(status & 0xFF);
  if (!run) {
    w.key("line");
    if (refusedLine_ > 0) {
      w.integer(refusedLine_);
    } else {
      w.null();
    }
    w.key("column");
    if (refusedColumn_ > 0) {
      w.integer(static_cast<long long>(refusedColumn_));
    } else {
      w.null();
    }
  }
  w.key("messages");
  w.beginArray();
  // Messages from the whole run appear here in the order they were given, not beside the report
  // they speak of.
  for (const DiagnosticLine& line : lines_) {
    w.beginObject();
    w.key("kind");
    w.string(kindName(line.kind));
    w.key("text");
    w.string(line.message);
    w.endObject();
  }
  w.endArray();
  if (run) {
    w.key("verification");
    if (decision_) {
      verification(w, *decision_);
    } else {
      w.null();
    }
    w.key("answer");
    // At most one answer object is written; the one in doubles is tried first, and null says that
    // no LP answer was stored.
    if (answer_) {
      answer(w, *model_, *answer_);
    } else if (exactAnswer_) {
      answer(w, *model_, *exactAnswer_);
    } else {
      w.null();
    }
  }
  w.key("text");
  w.string(text);
  w.endObject();
  writeLine();
}

}  // namespace dsimplex
