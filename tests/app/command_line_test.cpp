// Runs of the real binary: the failures before any problem is read, each golden case found in
// tests/golden and examples (exact standard output bytes, standard error and exit status), and
// what the command line and the output device change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/child_process.h"
#include "app/golden_files.h"
#include "support/cp1251.h"

namespace dsimplex::testing_support {
namespace {

TEST(CommandLine, FailuresPrintOneLineSayWhyAndExitMinusOne) {
  const struct {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  } cases[] = {
      {{}, "Missing argument\n", "dsimplex: usage: dsimplex PROBLEM-FILE\n"},
      {{"nofile.txt"},
       "Error open file nofile.txt.\n",
       "dsimplex: cannot open nofile.txt: No such file or directory\n"},
      {{""}, "Error open file .\n", "dsimplex: cannot open : No such file or directory\n"},
      {{DSIMPLEX_TEST_DATA},
       "Error open file " + std::string(DSIMPLEX_TEST_DATA) + ".\n",
       // Windows refuses to open a directory at all.
       "dsimplex: cannot open " + std::string(DSIMPLEX_TEST_DATA) +
           (onWindows() ? ": Permission denied\n" : ": Is a directory\n")},
  };
  for (const auto& c : cases) {
    const std::string shown = c.args.empty() ? "(no argument)" : '"' + c.args[0] + '"';
    const ChildRun run = runBinary(c.args);
    EXPECT_EQ(run.out, c.out) << shown;
    EXPECT_EQ(run.err, c.err) << shown;
    EXPECT_EQ(run.status, 255) << shown;
  }
}

// A golden case is a problem NAME.txt, or an LP NAME.lp run with --lp, or a student's work
// NAME.work checked against NAME.txt, in tests/golden or a shipped example, and also its run with
// --exact where NAME.exact.expected is there, run from its own folder by its bare name, so that a
// message that names it holds no path; tests/golden/README says which files beside it hold what
// it must print.
struct GoldenCase {
  std::string problem;  ///< NAME for NAME.txt, NAME.lp for an LP, NAME.work for a work
  std::string folder;
  bool shipped = false;
  bool exact = false;    ///< run with --exact, its files NAME.exact.expected and so on
  bool english = false;  ///< run with --lang en, its files NAME.en.expected and so on
  /// The stem of the files beside it.
  std::string name() const { return problem + (exact ? ".exact" : "") + (english ? ".en" : ""); }
  bool lp() const { return problem.ends_with(".lp"); }
  bool work() const { return problem.ends_with(".work"); }
  std::string file() const { return lp() || work() ? problem : problem + ".txt"; }
  std::vector<std::string> args() const {
    std::vector<std::string> args;
    if (english) args = {"--lang", "en"};
    if (work()) {
      args.insert(args.end(), {"--check", problem, problem.substr(0, problem.size() - 5) + ".txt"});
      return args;
    }
    if (lp()) args.emplace_back("--lp");
    if (exact) args.emplace_back("--exact");
    args.push_back(file());
    return args;
  }
  friend void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.folder << '/' << c.file() << (c.exact ? " --exact" : "")
        << (c.english ? " --lang en" : "");
  }
};

std::vector<GoldenCase> casesIn(const std::string& folder, bool shipped) {
  std::vector<GoldenCase> cases;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::filesystem::path& path = entry.path();
    const std::string extension = path.extension().string();
    if (extension != ".txt" && extension != ".lp" && extension != ".work") continue;
    const std::string problem =
        extension == ".txt" ? path.stem().string() : path.filename().string();
    cases.push_back({problem, folder, shipped, false, false});
    // An --exact or English run is a case where its expected output stands beside the others.
    if (std::filesystem::is_regular_file(dataPath(problem + ".exact.expected"))) {
      cases.push_back({problem, folder, shipped, true, false});
    }
    if (std::filesystem::is_regular_file(dataPath(problem + ".en.expected"))) {
      cases.push_back({problem, folder, shipped, false, true});
    }
  }
  return cases;
}

std::vector<GoldenCase> goldenCases() {
  std::vector<GoldenCase> cases = casesIn(DSIMPLEX_EXAMPLES, true);
  const std::vector<GoldenCase> tests = casesIn(DSIMPLEX_TEST_DATA, false);
  cases.insert(cases.end(), tests.begin(), tests.end());
  std::sort(cases.begin(), cases.end(),
            [](const GoldenCase& a, const GoldenCase& b) { return a.name() < b.name(); });
  return cases;
}

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, MatchesByteForByte) {
  const GoldenCase& c = GetParam();
  const ChildRun run = runBinary(c.args(), {.directory = c.folder});
  EXPECT_EQ(run.out, readExpected(dataPath(c.name() + ".expected")));
  const std::string err = dataPath(c.name() + ".err");
  const bool writesErr = std::filesystem::is_regular_file(err);
  EXPECT_FALSE(c.shipped && writesErr) << "a shipped example writes nothing to standard error";
  EXPECT_EQ(run.err, writesErr ? readFile(err) : "");
  const std::string status = dataPath(c.name() + ".status");
  EXPECT_EQ(run.status, std::filesystem::is_regular_file(status) ? std::stoi(readFile(status)) : 0);
}

INSTANTIATE_TEST_SUITE_P(Problems, GoldenRun, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                           std::string name = info.param.name();
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// The program's own report, pasted as a student's work, passes the check of its problem: every
// golden case and example, in either layout, either encoding and either language, with --exact and
// with --lp (its column map and answer), except where the float run itself parts from the method in
// exact arithmetic.
TEST(CheckOfWork, TheProgramsOwnReportsPass) {
  const std::map<std::string, int> parts = {
      {"ratio_limit_empty", 1},         // the ratio limit stops a pivot the fractions take
      {"ratio_limit_unbounded", 1},     // the same
      {"unbounded_singular_basis", 1},  // a pivot on a rounding residue
      {"production_mix.lp", 1},         // the ratio limit, as in ratio_limit_unbounded
      {"infinities", 255},              // "inf" is no number of a work
      {"overflowing_objective", 255},
      {"zero_cost_infinite_rhs", 255},
      {"cycling", 2},     // the pass limit ran out
      {"pass_limit", 2},  // the same
      {"cycling.lp", 2},  // the same
  };
  // A name of its own: the builds of one machine (CI's sanitizer, memcheck and Windows blocks)
  // run this test at the same time.
  const std::string work = (std::filesystem::temp_directory_path() /
                            ("dsimplex-own-work-" + std::to_string(std::random_device{}()) + "-" +
                             std::to_string(std::random_device{}()) + ".txt"))
                               .string();
  for (const GoldenCase& c : goldenCases()) {
    if (c.work() || c.problem == "malformed" || c.problem == "empty") continue;
    const ChildRun run = runBinary(c.args(), {.directory = c.folder});
    std::vector<std::string> englishArgs = c.args();
    if (!c.english) englishArgs.insert(englishArgs.begin(), {"--lang", "en"});
    const ChildRun english = runBinary(englishArgs, {.directory = c.folder});
    // As the program wrote it, Windows-1251, as a UTF-8 terminal shows it, and in English.
    for (const std::string& text :
         {run.rawOut, testing_support::utf8FromCp1251(run.rawOut), english.rawOut}) {
      {
        std::ofstream out(work, std::ios::binary);
        out << text;
      }
      const std::string problem = c.folder + "/" + c.file();
      const ChildRun check =
          runBinary(c.lp() ? std::vector<std::string>{"--lp", "--check", work, problem}
                           : std::vector<std::string>{"--check", work, problem});
      const auto expected = parts.find(c.problem);
      EXPECT_EQ(check.status, expected == parts.end() ? 0 : expected->second)
          << c.name() << ":\n"
          << check.out << check.err;
    }
  }
  std::filesystem::remove(work);
}

// A line with its words, Latin or Cyrillic, each run of them joined by spaces or hyphens, as one
// "W", and every run of spaces as one: what stays is the numbers, the names' digits and the signs.
std::string shapeOf(std::string_view line) {
  const auto letter = [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 ||
           static_cast<unsigned char>(c) >= 0x80 || c == '\'';
  };
  std::string shape;
  for (std::size_t i = 0; i < line.size();) {
    if (letter(line[i])) {
      while (i < line.size() && (letter(line[i]) || ((line[i] == ' ' || line[i] == '-') &&
                                                     i + 1 < line.size() && letter(line[i + 1])))) {
        ++i;
      }
      shape += 'W';
    } else if (line[i] == ' ') {
      while (i < line.size() && line[i] == ' ') ++i;
      shape += ' ';
    } else {
      shape += line[i++];
    }
  }
  return shape;
}

// Every case run with --lang en writes what its Russian run writes, in other words only: as many
// lines, each table line as long, every number and sign the same, the same status, and no text
// left in Russian.
TEST(Golden, EnglishRunsKeepTheShape) {
  for (const GoldenCase& c : goldenCases()) {
    if (c.english) continue;
    GoldenCase english = c;
    english.english = true;
    const ChildRun run = runBinary(english.args(), {.directory = c.folder});
    const std::string russian =
        testing_support::utf8FromCp1251(readExpected(dataPath(c.name() + ".expected")));
    std::istringstream theirs(russian);
    std::istringstream ours(run.out);
    std::size_t number = 0;
    for (std::string r, e; std::getline(theirs, r);) {
      ++number;
      ASSERT_TRUE(std::getline(ours, e)) << c.name() << ": the English run ends at line " << number;
      EXPECT_EQ(shapeOf(e), shapeOf(r)) << c.name() << ", line " << number << ":\n"
                                        << e << "\n"
                                        << r;
      if (r.find('|') != std::string::npos) {
        EXPECT_EQ(e.size(), testing_support::cp1251(r).size()) << c.name() << ", line " << number;
      }
    }
    std::string rest;
    EXPECT_FALSE(std::getline(ours, rest)) << c.name() << ": the English run goes on: " << rest;
    // No text is left in Russian: the golden cases' own names and paths are ASCII.
    const auto ascii = [](const std::string& text) {
      return std::all_of(text.begin(), text.end(),
                         [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    };
    EXPECT_TRUE(ascii(run.out)) << c.name() << ":\n" << run.out;
    EXPECT_TRUE(ascii(run.err)) << c.name() << ":\n" << run.err;
    const std::string status = dataPath(c.name() + ".status");
    EXPECT_EQ(run.status,
              std::filesystem::is_regular_file(status) ? std::stoi(readFile(status)) : 0)
        << c.name();
  }
}

// README's worked example of a check is what the shipped work's golden case prints.
TEST(CheckOfWork, TheReadmeShowsTheShippedWorksReport) {
  const std::string readme = readFile(DSIMPLEX_README);
  const std::string lead = "and exits with 1:\n\n";
  const std::size_t start = readme.find(lead);
  ASSERT_NE(start, std::string::npos);
  std::string shown;
  std::istringstream lines(readme.substr(start + lead.size()));
  for (std::string line; std::getline(lines, line) && line.starts_with("    ");) {
    shown += line.substr(4) + "\n";
  }
  EXPECT_EQ(testing_support::cp1251(shown),
            readExpected(dataPath("dual_then_primal.work.expected")));
}

// Every expected file is some case's, and no name is a case twice: a file that belongs to no
// problem would be checked by nothing.
TEST(GoldenFolder, EveryFileBelongsToOneCase) {
  std::set<std::string> names;
  for (const GoldenCase& c : goldenCases()) {
    EXPECT_TRUE(names.insert(c.name()).second) << c.name() << " is both a test file and an example";
  }
  for (const auto& entry : std::filesystem::directory_iterator(DSIMPLEX_TEST_DATA)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".txt" || extension == ".lp" || extension == ".work" ||
        entry.path().filename() == "README") {
      continue;
    }
    EXPECT_TRUE(extension == ".expected" || extension == ".err" || extension == ".status")
        << entry.path();
    EXPECT_TRUE(names.contains(entry.path().stem().string())) << entry.path() << " has no problem";
  }
}

TEST(CommandLine, ExtraArgumentsChangeNothing) {
  const ChildRun run = runBinary({examplePath("textbook.txt"), "extra", "-", "more"});
  EXPECT_EQ(run.out, readExpected(dataPath("textbook.expected")));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// What a refused command line writes to standard error after its reason.
const std::string kRefusedTail =
    "dsimplex: usage: dsimplex [OPTION]... FILE\ndsimplex: try dsimplex --help for the options\n";

// The textbook example's optimum, as the pass-limit note gives it.
const std::string kTextbookAnswer =
    "the problem as written has an optimum, Z = -5 at x1 = 1, x2 = 1, every other variable 0";

TEST(CommandLine, OptionsInTheGnuManner) {
  const std::string textbook = examplePath("textbook.txt");
  const std::string solved = readExpected(dataPath("textbook.expected"));
  const std::string help = runBinary({"--help"}).out;
  ASSERT_TRUE(help.starts_with("usage: dsimplex [OPTION]... FILE\n")) << help;
  const struct {
    std::vector<std::string> args;
    std::string out;
    std::string err;
    int status;
  } cases[] = {
      {{"-h"}, help, "", 0},
      {{textbook, "--help"}, help, "", 0},
      // --help and --version answer where they stand; a mistake before them refuses.
      {{"--help", "--bogus"}, help, "", 0},
      {{"--version", "--help"}, "dsimplex " DSIMPLEX_VERSION "\n", "", 0},
      {{"--bogus", "--help"}, "", "dsimplex: unknown option --bogus\n" + kRefusedTail, 255},
      {{textbook, "--extra"}, "", "dsimplex: unknown option --extra\n" + kRefusedTail, 255},
      {{"-x", textbook}, "", "dsimplex: unknown option -x\n" + kRefusedTail, 255},
      {{"-hv"}, "", "dsimplex: unknown option -hv\n" + kRefusedTail, 255},
      {{"--pass", "3", textbook}, "", "dsimplex: unknown option --pass\n" + kRefusedTail, 255},
      {{"--lp=yes", textbook}, "", "dsimplex: option --lp takes no value\n" + kRefusedTail, 255},
      {{"--help=me"}, "", "dsimplex: option --help takes no value\n" + kRefusedTail, 255},
      {{textbook, "--passes"}, "", "dsimplex: option --passes needs a value\n" + kRefusedTail, 255},
      {{"--tableau", textbook},
       "",
       "dsimplex: option --tableau is valid only with --lp\n" + kRefusedTail,
       255},
      {{"--check", textbook, "--passes", "2", textbook},
       "",
       "dsimplex: option --check does not combine with --tableau, --passes or --template\n" +
           kRefusedTail,
       255},
      {{"--template", "--json", textbook},
       "",
       "dsimplex: option --template does not combine with --tableau, --passes or --json\n" +
           kRefusedTail,
       255},
      {{"--check", "-", "-"},
       "",
       "dsimplex: with --check, at most one of WORK and FILE can be \"-\", standard input\n" +
           kRefusedTail,
       255},
      {{textbook, "--check"}, "", "dsimplex: option --check needs a value\n" + kRefusedTail, 255},
      {{"--lang", "de", textbook},
       "",
       "dsimplex: the language must be ru or en, not \"de\"\n" + kRefusedTail,
       255},
      {{"--encoding=latin1", textbook},
       "",
       "dsimplex: the encoding must be utf-8 or cp1251, not \"latin1\"\n" + kRefusedTail,
       255},
      {{"--json", "--encoding", "cp1251", textbook},
       "",
       "dsimplex: option --json writes UTF-8 and does not combine with --encoding cp1251\n" +
           kRefusedTail,
       255},
      // Without a file, options or not, the old message.
      {{"--"}, "Missing argument\n", "dsimplex: usage: dsimplex [OPTION]... FILE\n", 255},
      {{"--passes", "5"},
       "Missing argument\n",
       "dsimplex: usage: dsimplex [OPTION]... FILE\n",
       255},
      {{"--lp"}, "Missing argument\n", "dsimplex: usage: dsimplex [OPTION]... FILE\n", 255},
      // A name that starts with "-" is a file after "--"; a lone "-" always is.
      {{"--", "--help"},
       "Error open file --help.\n",
       "dsimplex: cannot open --help: No such file or directory\n",
       255},
      {{"-"}, "Error open file -.\n", "dsimplex: cannot open -: No such file or directory\n", 255},
      {{"--", textbook, "--bogus"}, solved, "", 0},
      // The pass limit: the textbook example needs three passes. Its optimum, min 2x1 + 3x2
      // subject to x1 + x2 >= 2 and x1 + 2x2 >= 3, is at the vertex (1, 1).
      {{"--passes", "3", textbook}, solved, "", 0},
      {{textbook, "--passes=3"}, solved, "", 0},
      {{"--passes=0003", textbook}, solved, "", 0},
      {{"--passes", "2", textbook},
       solved.substr(0, solved.find("\n[2]\n") + 1),
       "dsimplex: note: the pass limit of 2 passes ran out without a verdict: no basis repeated, "
       "the method was still on its way (Z went from 0.00 to -4.50); " +
           kTextbookAnswer + "; --passes N sets a higher limit\n",
       0},
      {{"--passes", "1", textbook},
       solved.substr(0, solved.find("\n[1]\n") + 1),
       "dsimplex: note: the pass limit of 1 pass ran out without a verdict: no basis repeated, "
       "the method was still on its way; " +
           kTextbookAnswer + "; --passes N sets a higher limit\n",
       0},
  };
  for (const auto& c : cases) {
    const ChildRun run = runBinary(c.args);
    std::string shown;
    for (const std::string& arg : c.args) shown += " " + arg;
    EXPECT_EQ(run.out, c.out) << shown;
    EXPECT_EQ(run.err, c.err) << shown;
    EXPECT_EQ(run.status, c.status) << shown;
  }
}

// --json with each other option: which objects come, one a line, and what marks each (the
// schema test holds every field; this table holds the combinations).
TEST(CommandLine, JsonCombinesWithEveryOption) {
  const std::string textbook = examplePath("textbook.txt");
  const std::string lp = examplePath("minimise.lp");
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> lines;   ///< the start of each line of standard output, in order
    std::vector<std::string> within;  ///< texts the output holds somewhere
    std::string err;
    int status;
  } cases[] = {
      {{"--json", textbook},
       {R"({"type":"start")", R"({"type":"report","number":0)", R"({"type":"report","number":1)",
        R"({"type":"report","number":2)", R"({"type":"end","verdict":"optimal","passes":3)"},
       {R"("exact":false,"lp":false,"passLimit":5)", R"("verification":{"result":"right")",
        "\"text\":\"*** ДВОЙСТВЕННЫЙ"},
       "",
       0},
      {{"--json", "--lang", "en", "--encoding", "utf-8", textbook},
       {R"({"type":"start")", R"({"type":"report","number":0)", R"({"type":"report","number":1)",
        R"({"type":"report","number":2)", R"({"type":"end","verdict":"optimal","passes":3)"},
       {"\"text\":\"*** DUAL SIMPLEX METHOD ***"},
       "",
       0},
      {{textbook, "--exact", "--json"},
       {R"({"type":"start")", R"({"type":"report","number":0)", R"({"type":"report","number":1)",
        R"({"type":"report","number":2)", R"({"type":"end","verdict":"optimal")"},
       {R"("bi":["-1/2","3/2"])", R"("verification":null)"},
       "",
       0},
      {{"--json", "--lp", lp},
       {R"({"type":"start")", R"({"type":"report","number":0)", R"({"type":"report","number":1)",
        R"({"type":"report","number":2)", R"({"type":"report","number":3)",
        R"({"type":"end","verdict":"optimal")"},
       {R"("lp":{"columns":[{"column":1,"stands":"variable","variable":"x")",
        R"("objective":{"name":"cost","value":"12"})"},
       "",
       0},
      {{"--lp", "--tableau", "--json", lp},
       {R"({"type":"tableau","format":"dsimplex-run")"},
       {},
       "",
       0},
      {{"--json", "--passes=1", textbook},
       {R"({"type":"start")", R"({"type":"report","number":0)",
        R"({"type":"end","verdict":null,"passes":1)"},
       {R"("messages":[{"kind":"note","text":"the pass limit of 1 pass ran out)",
        R"("verification":{"result":"passLimit")"},
       "",
       0},
      {{"--json", "no-such-file.txt"},
       {R"({"type":"error","exitStatus":255,"line":null,"column":null,"messages":[{"kind":"message","text":"cannot open )"},
       {R"("text":"Error open file no-such-file.txt.\n"})"},
       "",
       255},
      // A name that is not ASCII stays as given in the text field, as in the messages.
      {{"--json", "нет.txt"},
       {R"({"type":"error","exitStatus":255,"line":null,"column":null,"messages":[{"kind":"message","text":"cannot open нет.txt)"},
       {R"("text":"Error open file нет.txt.\n"})"},
       "",
       255},
      {{"--json", dataPath("malformed.txt")},
       {R"({"type":"error","exitStatus":255,"line":6,"column":null)"},
       {},
       "",
       255},
      // A refused command line is no run: the usage, as without --json.
      {{"--json", "--bogus", textbook},
       {},
       {},
       "dsimplex: unknown option --bogus\n" + kRefusedTail,
       255},
      {{"--json", "--tableau", textbook},
       {},
       {},
       "dsimplex: option --tableau is valid only with --lp\n" + kRefusedTail,
       255},
      // No file: the two lines of the run without --json, in one error object.
      {{"--json"},
       {R"({"type":"error","exitStatus":255,"line":null,"column":null,"messages":[{"kind":"message","text":"usage: dsimplex [OPTION]... FILE"}],"text":"Missing argument\n"})"},
       {},
       "",
       255},
  };
  for (const auto& c : cases) {
    const ChildRun run = runBinary(c.args);
    std::string shown;
    for (const std::string& arg : c.args) shown += " " + arg;
    std::istringstream lines(run.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    ASSERT_EQ(got.size(), c.lines.size()) << shown << "\n" << run.out;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_TRUE(got[k].starts_with(c.lines[k])) << shown << ": line " << k + 1 << " " << got[k];
    }
    for (const std::string& text : c.within) {
      EXPECT_NE(run.out.find(text), std::string::npos) << shown << ": no " << text;
    }
    EXPECT_EQ(run.err, c.err) << shown;
    EXPECT_EQ(run.status, c.status) << shown;
  }
}

// The text of a manual page's line: a macro's name dropped and its arguments joined (with
// spaces for .B and .I, without for the alternating ones), "\-" as "-", "\&" as nothing.
std::string manualText(const std::string& line) {
  std::string text = line;
  if (line.starts_with(".")) {
    const std::size_t space = std::min(line.find(' '), line.size());
    const std::string macro = line.substr(0, space);
    const bool alternating = macro.size() == 3;
    text.clear();
    bool quoted = false;
    for (std::size_t i = space; i < line.size(); ++i) {
      if (line[i] == '"') {
        quoted = !quoted;
      } else if (line[i] != ' ' || quoted || !alternating) {
        text += line[i];
      }
    }
  }
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\\-", "-"}, {"\\&", ""}}) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), to);
      at += to.size();
    }
  }
  return text;
}

// Lower case, and each run of white space one space, trimmed: FILE and file read alike.
std::string normalised(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!result.empty() && result.back() != ' ') result += ' ';
    } else {
      result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  if (result.ends_with(' ')) result.pop_back();
  return result;
}

// The help is the synopsis and the list of options of the manual page: the same options in the
// same order, each described by the start of the manual's own item; the README shows it.
TEST(CommandLine, HelpIsTheManualsSynopsisAndOptions) {
  std::istringstream manual(readFile(DSIMPLEX_MANUAL));
  std::string section;
  std::string synopsis;
  std::vector<std::pair<std::string, std::string>> manualItems;  // tag, description
  bool tagNext = false;
  for (std::string line; std::getline(manual, line);) {
    if (line.starts_with(".SH ")) {
      section = line.substr(4);
    } else if (section == "SYNOPSIS") {
      synopsis += manualText(line) + ' ';
    } else if (section == "OPTIONS" && line == ".TP") {
      tagNext = true;
    } else if (section == "OPTIONS" && tagNext) {
      manualItems.emplace_back(normalised(manualText(line)), "");
      tagNext = false;
    } else if (section == "OPTIONS" && !manualItems.empty()) {
      manualItems.back().second += manualText(line) + ' ';
    }
  }
  const ChildRun run = runBinary({"--help"});
  std::istringstream help(run.out);
  std::string usage;
  std::getline(help, usage);
  EXPECT_EQ(normalised(usage), "usage: " + normalised(synopsis));
  std::vector<std::pair<std::string, std::string>> helpItems;
  for (std::string line; std::getline(help, line);) {
    // An item is "  TAG   DESCRIPTION", its continuation lines indented past the tag.
    if (line.starts_with("  -")) {
      const std::size_t gap = std::min(line.find("  ", 2), line.size());
      helpItems.emplace_back(normalised(line.substr(2, gap - 2)), line.substr(gap));
    } else if (line.starts_with("   ") && !helpItems.empty()) {
      helpItems.back().second += ' ' + line;
    }
  }
  // The README shows the help whole, as an indented block.
  std::string shown;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    shown += line.empty() ? "\n" : "    " + line + "\n";
  }
  EXPECT_NE(readFile(DSIMPLEX_README).find(shown), std::string::npos)
      << "README.md does not show the help:\n"
      << shown;
  ASSERT_EQ(helpItems.size(), manualItems.size()) << run.out;
  for (std::size_t i = 0; i < helpItems.size(); ++i) {
    EXPECT_EQ(helpItems[i].first, manualItems[i].first);
    const std::string described = normalised(helpItems[i].second);
    EXPECT_TRUE(normalised(manualItems[i].second).starts_with(described))
        << helpItems[i].first << ": the help says \"" << described << "\", the manual \""
        << normalised(manualItems[i].second) << '"';
  }
}

// The option names of a help, in order: each item's tag up to its value's name.
std::vector<std::string> optionsOfHelp(const std::string& help) {
  std::vector<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  -")) options.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return options;
}

// The Russian help lists the same options in the same order, its values named in Russian.
TEST(CommandLine, RussianHelpListsTheSameOptions) {
  const ChildRun english = runBinary({"--help"});
  const ChildRun russian = runBinary({"--lang", "ru", "--encoding", "utf-8", "--help"});
  EXPECT_EQ(optionsOfHelp(russian.out), optionsOfHelp(english.out));
  EXPECT_TRUE(russian.out.starts_with("вызов: dsimplex [ПАРАМЕТР]... ФАЙЛ\n")) << russian.out;
  EXPECT_NE(russian.out.find("  --check РАБОТА\n"), std::string::npos) << russian.out;
}

// With --lang ru the messages are Russian too: a refused command line, a refused file, a note
// and a warning, as a Russian-speaking user reads them.
TEST(CommandLine, RussianMessages) {
  const struct {
    std::vector<std::string> args;
    std::string out;
    std::string errStart;
  } cases[] = {
      {{"--bogus", "x"},
       "",
       "dsimplex: неизвестный параметр --bogus\n"
       "dsimplex: вызов: dsimplex [ПАРАМЕТР]... ФАЙЛ\n"
       "dsimplex: список параметров: dsimplex --help\n"},
      {{"--passes", "x", "textbook.txt"},
       "",
       "dsimplex: число проходов задаётся целым числом от 1 до 9223372036854775807, а не "
       "\"x\"\n"},
      {{"malformed.txt"},
       "Ошибка в файле malformed.txt: базисный столбец строки 2: 5 в строке файла 6 — вне "
       "1..4.\n",
       "dsimplex: Ошибка в файле malformed.txt"},
      {{"--passes", "1", "cycling.txt"},
       "",
       "dsimplex: замечание: предел проходов (1) исчерпан без вывода: базис не повторялся, метод "
       "был ещё в пути; у задачи, как она записана, есть оптимум: Z = 5/4 (1.25) при "},
      {{"ratio_limit_unbounded.txt"},
       "",
       "dsimplex: предупреждение: отчёт [0]: вывод неверен: у задачи, как она записана, есть "
       "оптимум: Z = 36000000 при x1 = 2000000, x2 = 6000000, x3 = 2000000, остальные "
       "переменные равны 0; вероятная причина: проверка отношений пропустила элементы"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--lang", "ru", "--encoding", "utf-8"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ChildRun run = runBinary(args, {.directory = dataPath("")});
    if (!c.out.empty()) {
      EXPECT_EQ(run.out, c.out) << c.args.back();
    }
    EXPECT_TRUE(run.err.starts_with(c.errStart)) << run.err;
  }
}

TEST(CommandLine, PassCountMustBeAPositiveDecimalWholeNumber) {
  for (const std::string value :
       {"0", "-3", "+3", "3x", "0x10", "1.5", "", " 3", "9223372036854775808", "1e3"}) {
    const ChildRun run = runBinary({"--passes", value, examplePath("textbook.txt")});
    EXPECT_EQ(run.out, "") << value;
    EXPECT_EQ(run.err,
              "dsimplex: the number of passes must be a whole number from 1 to "
              "9223372036854775807, not \"" +
                  value + "\"\n" + kRefusedTail)
        << value;
    EXPECT_EQ(run.status, 255) << value;
  }
  // The largest count is a limit that never runs out before a verdict.
  const ChildRun largest = runBinary({"--passes=9223372036854775807", dataPath("pass_limit.txt")});
  EXPECT_EQ(largest.status, 0);
  EXPECT_EQ(largest.err, "");
  EXPECT_TRUE(largest.out.ends_with(".\n")) << largest.out;
}

// A file in a folder of its own, removed with it; a name of its own for each test, as the builds
// of one machine run the tests at the same time.
class FilesToRun {
 public:
  FilesToRun()
      : folder_((std::filesystem::temp_directory_path() /
                 ("dsimplex-hints-" + std::to_string(std::random_device{}()) + "-" +
                  std::to_string(std::random_device{}())))
                    .string()) {
    std::filesystem::create_directories(folder_);
  }
  ~FilesToRun() { std::filesystem::remove_all(folder_); }
  FilesToRun(const FilesToRun&) = delete;
  FilesToRun& operator=(const FilesToRun&) = delete;
  const std::string& folder() const { return folder_; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(std::filesystem::path(folder_) / name, std::ios::binary) << text;
  }

 private:
  std::string folder_;
};

// What the program takes the refused input for, one more line on standard error; standard
// output and the exit status as without it. Each file is run by its bare name from its folder.
TEST(CommandLine, RefusedInputGetsAHintOfWhatItMostLikelyIs) {
  const std::string lpText = "\\ the cost\nminimize\n cost: 2 x\nsubject to\n c: x >= 1\nend\n";
  const std::string shortRow = "3\n1 1 1\n3 3\n1 0 0 4\n0 1 0\n0 0 1 6\n1 2 3\n";
  const std::string notANumber = "number of objective coefficients is not a number: line 1 holds ";
  const struct {
    std::string file;
    std::string text;
    std::vector<std::string> options;
    std::string refusal;  ///< after "Error in file FILE: ", without the full stop
    std::string hint;     ///< the line after the refusal on standard error, if any
  } cases[] = {
      // An LP text without --lp: by its name, or by its first word.
      {"mix.lp",
       lpText,
       {},
       notANumber + "\"\\\"",
       "dsimplex: note: mix.lp looks like an LP text; to read it as one, run: dsimplex --lp "
       "mix.lp"},
      {"PLAN.LP",
       "x + y\n",
       {},
       notANumber + "\"x\"",
       "dsimplex: note: PLAN.LP looks like an LP text; to read it as one, run: dsimplex --lp "
       "PLAN.LP"},
      {"plan.txt",
       "Maximize\n obj: x\n",
       {"--exact"},
       notANumber + "\"Maximize\"",
       "dsimplex: note: plan.txt looks like an LP text; to read it as one, run: dsimplex --lp "
       "plan.txt"},
      {"my plan.lp",
       "max x\n",
       {},
       notANumber + "\"max\"",
       "dsimplex: note: my plan.lp looks like an LP text; to read it as one, run: dsimplex --lp "
       "\"my plan.lp\""},
      {"-x.lp",
       "min x\n",
       {"--"},
       notANumber + "\"min\"",
       "dsimplex: note: -x.lp looks like an LP text; to read it as one, run: dsimplex --lp -- "
       "-x.lp"},
      {"plan.txt", "problem 1\n", {}, notANumber + "\"problem\"", ""},
      {"late.lp",
       "2 1 1\nmax x\n",
       {},
       "number of columns is not a number: line 2 holds \"max\"",
       ""},
      // A tableau row short of a number, refused at the basis it read into.
      {"short.txt",
       shortRow,
       {},
       "basis entry of row 3 is missing: the file ends at line 7",
       "dsimplex: note: a tableau row needs 4 numbers, one for each column and one for the "
       "right-hand side, but row 2 (line 5) holds 3; line breaks mean nothing in a problem file, "
       "so what follows was read out of place"},
      {"short.txt",
       "3\n1 1 1\n3 3 1 0 0 4\n0 1 0\n0 0 1 6\n1 2 3\n",
       {},
       "basis entry of row 3 is missing: the file ends at line 6",
       ""},
      // The LP reader's own refusals say it in the refusal.
      {"c.lp",
       "max 2x + 3e1\nst\nc: x <= 4\n",
       {"--lp"},
       "line 1, column 8: the objective holds the constant \"+3e1\": the tableau has no place for "
       "a constant; leave it out and add it to the optimum by hand; \"3e1\" reads as the number "
       "30: for 3 times a variable named e1, write \"3 e1\"",
       ""},
      {"r.lp",
       "max 2x\nst\nplant 1: x + y <= 4\n",
       {"--lp"},
       "line 3, column 1: the row name \"plant 1\" holds a space, but a name is one word: write "
       "it without spaces, as in \"plant_1\"",
       ""},
  };
  for (const auto& c : cases) {
    const FilesToRun files;
    files.write(c.file, c.text);
    std::vector<std::string> args = c.options;
    args.push_back(c.file);
    const ChildRun run = runBinary(args, {.directory = files.folder()});
    const std::string refused = "Error in file " + c.file + ": " + c.refusal + ".\n";
    EXPECT_EQ(run.out, refused) << c.file;
    EXPECT_EQ(run.err, "dsimplex: " + refused + (c.hint.empty() ? "" : c.hint + "\n")) << c.file;
    EXPECT_EQ(run.status, 255) << c.file;
  }
}

// The same in Russian: the hint's own line, or the refusal's own words.
TEST(CommandLine, HintsReadInRussian) {
  const struct {
    std::string file;
    std::string text;
    std::vector<std::string> options;
    std::string within;  ///< what standard error holds
  } cases[] = {
      {"mix.lp",
       "max x\n",
       {},
       "файл mix.lp похож на текст в формате LP; чтобы прочитать его так, запустите: dsimplex "
       "--lp mix.lp\n"},
      {"short.txt",
       "3\n1 1 1\n3 3\n1 0 0 4\n0 1 0\n0 0 1 6\n1 2 3\n",
       {},
       "строке таблицы нужно чисел: 4, по одному на каждый столбец и одно на правую часть, а в "
       "строке 2 (строка 5 файла) их 3; переводы строк в файле задачи ничего не значат, поэтому "
       "дальнейшие числа прочитаны не на своих местах\n"},
      {"c.lp",
       "max 2x + 1.5e1\nst\nc: x <= 4\n",
       {"--lp"},
       "; \"1.5e1\" читается как число 15: чтобы умножить 1.5 на переменную e1, напишите "
       "\"1.5 e1\""},
      {"r.lp",
       "max 2x\nst\nplant 1: x + y <= 4\n",
       {"--lp"},
       "в имени строки \"plant 1\" есть пробел, а имя пишется одним словом: напишите его без "
       "пробелов, например \"plant_1\""},
  };
  for (const auto& c : cases) {
    const FilesToRun files;
    files.write(c.file, c.text);
    std::vector<std::string> args = {"--lang", "ru", "--encoding", "utf-8"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(c.file);
    const ChildRun run = runBinary(args, {.directory = files.folder()});
    EXPECT_NE(run.err.find(c.within), std::string::npos) << run.err;
    EXPECT_EQ(run.status, 255) << c.file;
  }
}

TEST(CommandLine, UnwritableOutputIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const ChildRun solved =
      runBinary({examplePath("textbook.txt")}, {.target = StandardOutput::DevFull});
  EXPECT_EQ(solved.status, 255);
  EXPECT_EQ(solved.err, "dsimplex: cannot write to standard output\n");
  const ChildRun refused = runBinary({}, {.target = StandardOutput::DevFull});
  EXPECT_EQ(refused.status, 255);
  EXPECT_EQ(refused.err,
            "dsimplex: usage: dsimplex PROBLEM-FILE\ndsimplex: cannot write to standard output\n");
}

}  // namespace
}  // namespace dsimplex::testing_support
