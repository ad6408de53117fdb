/*
 * Runs whole problem sets and exam tickets for the tests and turns the documents they produce into
 * boxes, table rows and counts that can be checked. RunWholeSet and RunWholeTickets reset the
 * global shell state, run in memory and leave their documents in TexFile, AnswersFile and
 * AnswersFile2, so a caller must read those channels before the next run. ReadFreshSet copies them
 * into a FreshSet, which ForEachFreshVariant and CheckFreshVariants pass on variant by variant.
 * RunSetToFiles writes to disk instead, and CompiledLinesEndingAtEquals takes that output through
 * latex and reads its log.
 */
#include "tests/problems/problem_set_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "shell/dispatch.h"
#include "shell/error.h"
#include "shell/latex.h"
#include "shell/lists.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/tickets.h"
#include "tests/doc_checks.h"
#include "tests/problems/page_reading.h"
#include "tests/shell/temp_dir.h"

// Entry 1 is the group line, so student k sits at k + 1 and 34 students make 35 lines. RunWholeSet
// calls this after ResetState, so the reset cannot undo it.
void FillStudentList() {
  StudentLineCount = 35;
  GroupName = "ИВТ-21";
  StudentNames[1] = "ИВТ-21";
  for (int k = 1; k <= 34; ++k) StudentNames[k + 1] = "Студент " + std::to_string(k);
}

WholeSet RunWholeSet(int tab, int problem, int level, bool named, const std::filesystem::path& dir,
                     unsigned seed) {
  ResetState();
  if (named) FillStudentList();
  ProblemSetRequest request;
  request.tab = tab;
  request.problem = problem;
  request.level = level;
  request.count = 34;
  request.set = level;
  request.answers = true;
  request.named = named;
  RunEnvironment env;
  env.startDir = dir;
  env.documentsInMemory = true;
  // Tab 5, problem 21, level 3 gives 5000 + 2100 + 3 = 7103. Zero means "use this formula", so it
  // cannot itself be asked for as a seed.
  env.random =
      SeededRandom(seed != 0 ? seed : static_cast<unsigned>(1000 * tab + 100 * problem + level));
  return {tab, problem, level, named, RunProblemSet(request, env)};
}

FreshSet ReadFreshSet(int tab, int problem, int level, unsigned seed,
                     const std::filesystem::path& dir) {
  // This clears the set files of the whole tab, not just this problem's. A folder that does not
  // exist yet is no error.
  std::filesystem::remove_all(dir / ("dat" + std::to_string(tab)));
  const WholeSet set = RunWholeSet(tab, problem, level, false, dir, seed);
  EXPECT_EQ(set.result.message, "");
  FreshSet fresh{VariantBoxes(TexFile.Text()), AnswerTableRows(AnswersFile.Text()),
                 AnswerTableRows(AnswersFile2.Text())};
  // A function that returns a value cannot use ASSERT, so a short set still reaches the caller,
  // which must compare sizes before indexing.
  EXPECT_EQ(fresh.boxes.size(), 34u);
  return fresh;
}

ModeRunResult RunWholeTickets(int tab, int problem, int level, const std::filesystem::path& dir,
                              bool answers) {
  ResetState();
  TexFile.OpenMemory();
  AnswersFile.OpenMemory();
  AnswersFile2.OpenMemory();
  Messages messages;
  TakeQuestions(1, {"Вопрос первый"}, messages);
  TakeQuestions(2, {"Вопрос второй"}, messages);
  // Each list holds a single question, so 1 is the index used for both questions of every ticket.
  for (int t = 1; t <= kTicketCount; ++t) TicketQuestion1[t] = TicketQuestion2[t] = 1;
  TicketRequest request;
  request.run.tab = tab;
  request.run.problem = problem;
  request.run.level = level;
  request.run.count = kTicketCount;
  request.run.set = level;
  request.run.answers = answers;
  request.ticketProblem = true;
  request.university = "Университет";
  request.department = "Кафедра";
  request.date = "1 июня 2026г.";
  RunEnvironment env;
  env.startDir = dir;
  env.documentsInMemory = true;
  // Same formula as RunWholeSet's default seed, so repeated calls start from the same random
  // sequence.
  env.random = SeededRandom(static_cast<unsigned>(1000 * tab + 100 * problem + level));
  return RunExamTickets(request, env);
}

// Unlike RunWholeSet this does not call ResetState, so the run starts from whatever state the
// caller left.
ProblemSetResult RunSetToFiles(int tab, int problem, int level, unsigned seed,
                               const std::filesystem::path& dir) {
  ProblemSetRequest request;
  request.tab = tab;
  request.problem = problem;
  request.level = level;
  request.count = 34;
  request.set = 1;
  request.answers = true;
  RunEnvironment env;
  env.startDir = dir;
  env.random = SeededRandom(seed);
  return RunProblemSet(request, env);
}

void ExpectCompiles(const std::filesystem::path& dir, const std::string& baseName) {
  LatexJob job;
  job.folder = dir;
  job.baseName = baseName;
  job.texDir = FindTexDir();
  // Both expectations are non-fatal: a latex error is recorded as a failure and the dvi is still
  // looked for.
  EXPECT_NO_THROW(RunLatex(job));
  EXPECT_TRUE(std::filesystem::exists(dir / (baseName + ".dvi")));
}

int CompiledLinesEndingAtEquals(int tab, int problem, int level, unsigned seed) {
  TempDir dir;
  const ProblemSetResult result = RunSetToFiles(tab, problem, level, seed, dir.path());
  EXPECT_EQ(result.message, "");
  // A line broken after "=" that latex filled well draws no warning; with
  // \hbadness below zero every justified line is logged with its content.
  const std::filesystem::path tex = dir.path() / (result.baseName + ".tex");
  std::ifstream in(tex, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The same path is rewritten below, so the reading stream is closed first.
  in.close();
  const std::string begin = "\\begin{document}";
  const auto at = text.find(begin);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.insert(at + begin.size(), "\\hbadness=-1 ");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before latex opens it.
  std::ofstream(tex, std::ios::binary) << text;
  ExpectCompiles(dir.path(), result.baseName);
  std::ifstream log(dir.path() / (result.baseName + ".log"), std::ios::binary);
  EXPECT_TRUE(log.good());
  std::string line;
  int found = 0;
  while (std::getline(log, line)) {
    // Only paragraph lines reported with a badness count. Overfull boxes are logged as "too wide"
    // without one, and boxes set in an alignment do not say "in paragraph".
    if (line.find(" \\hbox (badness ") == std::string::npos ||
        line.find("in paragraph") == std::string::npos) {
      continue;
    }
    // The line's content follows, wrapped at 79 columns, up to the box's own
    // display " []" (or an empty line).
    std::string content;
    while (std::getline(log, line)) {
      // Drops a trailing carriage return. For an empty line find_last_not_of gives npos, and npos
      // + 1 wraps to 0, so the result is an empty string and the loop ends.
      line = line.substr(0, line.find_last_not_of("\r") + 1);
      if (line == " []" || line.find_first_not_of(' ') == std::string::npos) break;
      // Pieces are joined with nothing between them, because the log wraps by column and may cut
      // anywhere.
      content += line;
    }
    // Trailing blanks are ignored: content ending in "= " counts, content ending in "= 24" does
    // not.
    const auto last = content.find_last_not_of(" ");
    if (last != std::string::npos && content[last] == '=') ++found;
  }
  return found;
}

void ExpectEverySetSound(int tab, std::initializer_list<int> problems,
                         const std::function<void(const WholeSet&)>& more) {
  // One folder serves the whole sweep, and the named run follows the plain one with the same set
  // number.
  TempDir dir;
  for (int problem : problems) {
    for (int level = 1; level <= 10; ++level) {
      for (bool named : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "tab " << tab << " problem " << problem << " level "
                                          << level << (named ? " named" : ""));
        if (!ProblemBuilt(tab, problem, level)) {
          // No generator at this level: the run is refused before anything is written.
          EXPECT_THROW(RunWholeSet(tab, problem, level, named, dir.path()), RunError);
          continue;
        }
        const WholeSet set = RunWholeSet(tab, problem, level, named, dir.path());
        EXPECT_EQ(set.result.message, "");
        EXPECT_EQ(CountOf(TexFile.Text(), "\\fboxsep=8pt\\noindent\\fbox{"), 34);
        for (const std::string& p :
             CheckDocuments(TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text())) {
          ADD_FAILURE() << p;
        }
        // Calling an empty std::function would throw, hence the test. The channels still hold this
        // set while more runs.
        if (more) more(set);
      }
    }
  }
}

void SetVariant(const VariantParams& p, int number) {
  // The leading 0 is padding, so that values[k] is parameter k in the 1-based table.
  const int values[8] = {0, p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7};
  for (int k = 1; k <= 7; ++k) VariantParamTable[1][k] = static_cast<byte>(values[k]);
  VariantParam1 = static_cast<byte>(p.p1);
  VariantParam2 = static_cast<byte>(p.p2);
  VariantParam3 = static_cast<byte>(p.p3);
  VariantParam4 = static_cast<byte>(p.p4);
  VariantParam5 = static_cast<byte>(p.p5);
  VariantParam6 = static_cast<byte>(p.p6);
  // The seventh parameter is stored here without the cast to byte; only its copy in the table is
  // narrowed.
  VariantParam7 = p.p7;
  VariantIndex = 1;
  FirstVariantNo = number;
}

// Directories themselves are not listed, so an empty folder leaves no trace in the text. A missing
// dir makes the iterator throw.
std::string FilesUnder(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  // Directory iteration order is unspecified; without the sort, equal trees could give different
  // texts.
  std::sort(paths.begin(), paths.end());
  std::string all;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    all += std::filesystem::relative(path, dir).string() + "\n" +
           std::string(std::istreambuf_iterator<char>(in), {});
  }
  return all;
}

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character on, so overlapping matches count: "aa" occurs twice in "aaa".
  // An empty what matches at every position and the end, giving 4 for "abc".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

void ForEachFreshVariant(
    int tab, int problem, std::initializer_list<int> levels, unsigned seedBase,
    const std::function<void(const std::string& box, const std::vector<std::string>& row)>& check) {
  TempDir dir;
  for (const int level : levels) {
    SCOPED_TRACE("problem " + std::to_string(problem) + ", level " + std::to_string(level));
    const FreshSet set =
        ReadFreshSet(tab, problem, level, seedBase + static_cast<unsigned>(level), dir.path());
    // A failed ASSERT leaves the whole function, so the remaining levels are not run either. It
    // must come before the loop, which indexes rows by box number.
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      check(set.boxes[v], set.rows[v]);
    }
  }
}

void CheckFreshVariants(int tab, int problem, int level, unsigned seed, const std::filesystem::path& dir,
                        const std::function<int(const std::string& box, const std::vector<std::string>& row)>& check) {
  SCOPED_TRACE("problem " + std::to_string(problem) + ", level " + std::to_string(level));
  const FreshSet set = ReadFreshSet(tab, problem, level, seed, dir);
  ASSERT_EQ(set.rows.size(), set.boxes.size());
  int checked = 0;
  for (std::size_t v = 0; v < set.boxes.size(); ++v) {
    SCOPED_TRACE("variant " + std::to_string(v + 1));
    checked += check(set.boxes[v], set.rows[v]);
  }
  // The sum of check's results makes a callback that matched nothing fail: three cells in each of
  // 34 variants give 102, while zeros throughout fall short.
  EXPECT_GE(checked, 34);  // every variant read
}

void CheckTicketVariants(int tab, int problem, int level, const std::filesystem::path& dir,
                         const std::function<int(const std::string& box, const std::vector<std::string>& row)>& check) {
  SCOPED_TRACE("tickets of problem " + std::to_string(problem) + ", level " + std::to_string(level));
  std::filesystem::remove_all(dir / ("dat" + std::to_string(tab)));
  const ModeRunResult result = RunWholeTickets(tab, problem, level, dir, true);
  // Stops here if the run did not complete, before its documents are split into boxes and rows.
  ASSERT_TRUE(result.complete);
  EXPECT_TRUE(result.messages.empty());
  const std::vector<std::string> boxes = VariantBoxes(TexFile.Text());
  const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
  ASSERT_EQ(boxes.size(), static_cast<std::size_t>(kTicketCount));
  ASSERT_EQ(rows.size(), boxes.size());
  int checked = 0;
  for (std::size_t t = 0; t < boxes.size(); ++t) {
    SCOPED_TRACE("ticket " + std::to_string(t + 1));
    checked += check(boxes[t], rows[t]);
  }
  EXPECT_GE(checked, kTicketCount);  // every ticket read
}
