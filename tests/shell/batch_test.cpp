// velmora --batch as the teacher's script runs it: files on disk, exit codes, messages.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "tests/layout_checks.h"
#include "tests/shell/run_program.h"
#include "tests/shell/temp_dir.h"

namespace {

// Text after the last CRLF is kept as a final element, so the result is never empty and back() can
// be used: "a\r\nb" gives a and b, "a\r\n" gives a and an empty string. A lone \n does not split.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(bytes.substr(at, end - at));
  }
  lines.push_back(bytes.substr(at));
  return lines;
}

TEST(BatchTest, WritesTheNamedFilesAndRewritesThemIdentically) {
  // The documents go to work; scratch is kept apart so that nothing the runner puts there shows up
  // in the file set.
  TempDir work, scratch;
  const std::vector<std::string> options = {"--dir",     work.path().string(),
                                            "--tab",     "1",
                                            "--problem", "5",
                                            "--set",     "12",
                                            "--level",   "10",
                                            "--count",   "5",
                                            "--no-latex"};
  ProgramOutcome out = RunVelmora(options, scratch);
  ASSERT_EQ(out.code, 0) << out.err;
  // The base name is problem 5, tab letter a, set 12 and J, the tenth letter, for level 10. The
  // set's own file is dat1/5/12.txt: tab, problem, set.
  const std::set<std::string> expected = {"5a12J.tex", "otv/otv5a12J.tex", "otv/OT25a12J.tex",
                                          "dat1/5/12.txt"};
  EXPECT_EQ(FileSetUnder(work.path()), expected);

  const std::vector<std::string> lines = CrLfLines(Bytes(work.path() / "5a12J.tex"));
  // Stops the test before lines[6] and lines[9], the seventh and tenth lines, are read from a
  // shorter document.
  ASSERT_GT(lines.size(), 16u);
  EXPECT_EQ(lines[6], "\\voffset=-25mm\\hoffset=-25mm");
  EXPECT_EQ(lines[9], "\\textheight735pt\\textwidth545pt\\begin{document}\\input{sav.txt}");
  // The document does not end in a line break, so its last line is the piece after the last CRLF.
  EXPECT_EQ(lines.back(),
            "\\rule{0pt}{50pt}\\rule{12pt}{0pt}\\leftskip=19.75pt\\relax \\end{document}");

  // The second run starts with the first one's files in place, the set file among them, and must
  // give the same bytes: nothing appended and no parameters changed.
  std::map<std::string, std::string> before;
  for (const auto& f : expected) before[f] = Bytes(work.path() / f);
  out = RunVelmora(options, scratch);
  ASSERT_EQ(out.code, 0) << out.err;
  for (const auto& f : expected) EXPECT_EQ(Bytes(work.path() / f), before[f]) << f;
}

// The option puts an o before the base name, so the answer files become otvo5a12J and OT2o5a12J.
// With --no-latex no compiler reads those two files, so their existence is checked on its own.
TEST(BatchTest, AnswersOptionPrefixesTheNameAndInputsTheAnswers) {
  TempDir work, scratch;
  ProgramOutcome out = RunVelmora({"--dir", work.path().string(), "--tab", "1", "--problem", "5", "--set",
                            "12", "--level", "10", "--count", "5", "--answers", "--no-latex"},
                           scratch);
  ASSERT_EQ(out.code, 0) << out.err;
  const std::string main = Bytes(work.path() / "o5a12J.tex");
  const std::string ending =
      "\\rule{0pt}{50pt}\\rule{12pt}{0pt}\\leftskip=19.75pt\\relax \r\n"
      "\\par\\leftskip=0pt\\rightskip=0pt plus1fil\\relax\r\n"
      "\\clearpage\r\n"
      "\\vskip1mm\\input{otv/otvo5a12J.tex}\\vskip1mm\\input{otv/OT2o5a12J.tex}\\end{document}";
  // Only the tail is compared: the answers must come after a \clearpage and right before
  // \end{document}.
  EXPECT_EQ(main.substr(main.size() - ending.size()), ending);
  EXPECT_TRUE(std::filesystem::exists(work.path() / "otv/otvo5a12J.tex"));
  EXPECT_TRUE(std::filesystem::exists(work.path() / "otv/OT2o5a12J.tex"));
}

TEST(BatchTest, RefusalsExitTwoWithAMessageAndWriteNothing) {
  // A settings file the window wrote before its last line was lost: mode
  // "Задачи", no problem selected.
  const std::string truncated = "1\r\n2\r\n3\r\n0\r\n0\r\n0\r\n\r\n\r\n0\r\n0\r\n\r\n\r\n";
  const std::string noProblem =
      "Не выбрана задача: выберите задачу в списке вкладки \"Анализ\" (--problem N)";
  const std::string noDefaults =
      ". Запуск без окна отменен: он не идет по настройкам, которых не задавали. Исправьте файл "
      "или удалите его (окно запишет новый)";
  // The text stops inside its bracket: a case adds the refused number and closes it. 0 and 35 lie
  // just outside 1 to 34.
  const std::string count = "Количество вариантов должно быть от 1 до 34: файл набора хранит "
                            "параметры 34 вариантов (задано ";
  struct Case {
    std::vector<std::string> options;
    std::string message;
    std::string settings = {};  // TM_Book.txt of the folder, when not empty
  } cases[] = {
      {{}, noProblem},
      // A damaged settings file: a batch run does not go by defaults.
      {{},
       "Файл настроек TM_Book.txt поврежден: TM_Book.txt:13: файл обрывается, не дойдя до конца "
       "строки 14" + noDefaults,
       truncated},
      {{}, "Файл настроек TM_Book.txt не прочитан: TM_Book.txt:1: не число «abc»" + noDefaults,
       "abc\r\n"},
      {{"--mode", "tickets", "--ticket-problem"}, noProblem},
      {{"--tab", "1", "--problem", "5", "--count", "0"}, count + "0)"},
      {{"--tab", "1", "--problem", "5", "--count", "35"}, count + "35)"},
      {{"--tab", "1", "--problem", "5", "--count", "40"}, count + "40)"},
      {{"--mode", "tickets", "--count", "33"}, "Билетов может быть от 1 до 32 (задано 33)"},
      {{"--tab", "12"}, "Номер вкладки должен быть от 1 до 11 (задано 12)"},
      {{"--tab", "1", "--problem", "5", "--level", "0"},
       "Уровень должен быть от 1 до 10 (задано 0)"},
      {{"--problem", "x"}, "--problem: ожидается число, задано \"x\""},
      {{"--set"}, "--set: нет значения"},
      {{"--colour"}, "неизвестный параметр --colour\nСписок параметров: velmora --help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TempDir work, scratch;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the program reads it.
    if (!c.settings.empty()) std::ofstream(work.path() / "TM_Book.txt") << c.settings;
    // Taken after the settings file is written, since that file belongs to the folder's starting
    // state.
    const std::set<std::string> before = FileSetUnder(work.path());
    std::vector<std::string> options = {"--dir", work.path().string(), "--no-latex"};
    // The case's options go last: --set lacks a value only when it is the final argument.
    options.insert(options.end(), c.options.begin(), c.options.end());
    const ProgramOutcome out = RunVelmora(options, scratch);
    EXPECT_EQ(out.code, 2);
    // The whole line: a hint that does not belong (" (--problem N)") fails it.
    EXPECT_NE(out.err.find("velmora: " + c.message + "\n"), std::string::npos) << out.err;
    EXPECT_EQ(FileSetUnder(work.path()), before);
  }
  TempDir scratch;
  const ProgramOutcome missing = RunVelmora(
      {"--dir", "/nonexistent/velmora", "--no-latex", "--tab", "1", "--problem", "5"}, scratch);
  EXPECT_NE(missing.code, 0);
  EXPECT_NE(missing.err.find("Нет папки /nonexistent/velmora"), std::string::npos) << missing.err;
}

// A folder ready for tickets: the four lists, list 1 as given.
void PutTicketLists(const std::filesystem::path& dir, const std::string& list1,
                    const std::string& list2) {
  std::ofstream(dir / "ma1.txt", std::ios::binary) << list1;
  std::ofstream(dir / "ma2.txt", std::ios::binary) << list2;
  std::ofstream(dir / "kaf.txt", std::ios::binary) << "Kafedra\r\n";
  std::ofstream(dir / "vuz.txt", std::ios::binary) << "Universitet\r\n";
}

TEST(BatchTest, TicketsWithAnEmptyQuestionListAreRefused) {
  struct Case {
    std::string list1, list2;
    // This number appears both in the message and in the file name, ma1.txt or ma2.txt. A list of
    // blanks alone counts as empty, like one of zero bytes.
    int empty;  // the list named
  } cases[] = {
      {"", "Question B\r\n", 1},
      {"Question A\r\n", "  \r\n", 2},  // as a missing list file is created
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.empty);
    TempDir work, scratch;
    PutTicketLists(work.path(), c.list1, c.list2);
    const std::set<std::string> before = FileSetUnder(work.path());
    const ProgramOutcome out = RunVelmora(
        {"--dir", work.path().string(), "--no-latex", "--mode", "tickets", "--count", "2"}, scratch);
    EXPECT_EQ(out.code, 2);
    const std::string file = "ma" + std::to_string(c.empty) + ".txt";
    EXPECT_NE(out.err.find("velmora: Список вопросов " + std::to_string(c.empty) +
                           " пуст: впишите вопросы в файл " + (work.path() / file).string()),
              std::string::npos)
        << out.err;
    EXPECT_EQ(FileSetUnder(work.path()), before);
  }
}

TEST(BatchTest, TicketDateIsPrintedAndKeptWithTheOrder) {
  TempDir work, scratch;
  PutTicketLists(work.path(), "Question A\r\n", "Question B\r\n");
  const std::vector<std::string> tickets = {"--dir",  work.path().string(), "--no-latex",
                                            "--mode", "tickets",            "--count",
                                            "2"};
  std::vector<std::string> dated = tickets;
  dated.insert(dated.end(), {"--date", "12 декабря 2026г."});
  const std::string date = "12 \xE4\xE5\xEA\xE0\xE1\xF0\xFF 2026\xE3.";  // Windows-1251
  ProgramOutcome out = RunVelmora(dated, scratch);
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_NE(Bytes(work.path() / "mathA.tex").find("} 2 \\hfill " + date + " \\rule"),
            std::string::npos);
  // The name stands for one question in each list and question set 0. The file holds an order line
  // for each list and then the date; the CRLF after the date adds an empty fourth element.
  const std::vector<std::string> order = CrLfLines(Bytes(work.path() / "dat/b_1_1.0"));
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[2], date);

  // The next run without --date prints the kept date, as the window shows it.
  std::filesystem::remove(work.path() / "mathA.tex");
  // With the old mathA.tex removed, the date found next can only come from this run, which has it
  // from the order file.
  out = RunVelmora(tickets, scratch);
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_NE(Bytes(work.path() / "mathA.tex").find("} 1 \\hfill " + date + " \\rule"),
            std::string::npos);
}

TEST(BatchTest, HelpPrintsTheUsageWithoutADisplay) {
  TempDir scratch;
  // Names only, no values: RunProgram gets them so that the help is asked for with no display to
  // open.
  const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  // The last set puts --help behind other options, where it must still win over the batch run.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--batch", "--tab", "1", "--help"}}) {
    SCOPED_TRACE(options.back());
    const ProgramOutcome out = RunProgram(options, scratch, noDisplay);
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.err, "");
    // rfind from position 0 can match only at the very start, so this checks a prefix.
    EXPECT_EQ(out.out.rfind("Вызов: velmora [ПАПКА]", 0), 0u) << out.out;
    // Each option is listed once.
    std::map<std::string, int> seen;
    // An option name runs from -- over small letters and hyphens, so --ticket-problem counts as
    // one and "--tab N" gives --tab. An option named again in another's description would be
    // counted twice and fail.
    for (std::size_t at = out.out.find("--"); at != std::string::npos;
         at = out.out.find("--", at + 2)) {
      const std::size_t end = out.out.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
      ++seen[out.out.substr(at, end - at)];
    }
    // Adding or removing an option in the usage text changes this number.
    EXPECT_EQ(seen.size(), 24u);  // with the window's --documents
    for (const auto& [option, times] : seen) EXPECT_EQ(times, 1) << option;
  }
}

TEST(BatchTest, LatexFailuresAreReported) {
  TempDir work, scratch, emptyTex;
  const std::vector<std::string> options = {"--dir", work.path().string(), "--tab", "1",
                                            "--problem", "5"};
  // No latex on the path.
  const std::string texDir = "VELMORA_TEX_DIR=" + emptyTex.path().string();
  ProgramOutcome out = RunVelmora(options, scratch, {"PATH=/nonexistent", texDir});
  EXPECT_NE(out.code, 0);
  EXPECT_NE(out.err.find("Не найдена программа latex"), std::string::npos) << out.err;
  // latex runs, but our macro folder lacks sav.txt: the message names the log.
  out = RunVelmora(options, scratch, {texDir});
  EXPECT_NE(out.code, 0);
  // The command line names neither set nor level, so the 1 and the A in the base name come from
  // the defaults.
  EXPECT_NE(out.err.find((work.path() / "failed/5a1A.log").string()), std::string::npos) << out.err;
}

// The keys that print a variant's number on a line above its table: read off
// the compiled pages, no page ends with a number whose table went on to the
// next (34 variants at level 5 fill several pages of each).
TEST(BatchTest, KeysKeepEachVariantsNumberWithItsTable) {
  for (const char* problem : {"14", "15", "16", "21", "27"}) {
    SCOPED_TRACE(problem);
    TempDir work, scratch;
    const ProgramOutcome out =
        RunVelmora({"--dir", work.path().string(), "--tab", "1", "--problem", problem, "--set", "1",
                    "--level", "5", "--count", "34", "--answers"},
                   scratch);
    ASSERT_EQ(out.code, 0) << out.err;
    // The name is o for --answers, then the problem, letter a, set 1 and E, the fifth letter, for
    // level 5.
    const std::string dvi = Bytes(work.path() / ("o" + std::string(problem) + "a1E.dvi"));
    // An empty file has no pages, and the check below must not pass on that account.
    ASSERT_FALSE(dvi.empty());
    EXPECT_EQ(PagesEndingInTextBelowTheirRules(dvi), std::vector<int>{});
  }
}

}  // namespace
