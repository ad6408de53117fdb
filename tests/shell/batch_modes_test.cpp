/*
 * Drives the ticket, colloquium and named-problem modes of a batch run inside the test process and
 * checks the TeX files, the thrown RunErrors and the results. A test fills a TempDir, gets a
 * request from SavedRequest, adjusts it and a ModeOptions, and passes both to RunBatchMode, which
 * returns a BatchRunResult or throws. Modes and counts live in global state, so a test that
 * depends on a saved value sets it before the call that reads it.
 */
#include "shell/batch_modes.h"

#include <chrono>
#include <thread>

#include "shell/dispatch.h"
#include "shell/error.h"
#include "shell/lists.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using BatchModesTest = StateTest;

std::string Numbered(int n, const std::string& prefix) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += prefix + std::to_string(i) + "\r\n";
  return text;
}

// The program name goes in first because parsing starts at index 1. ParseModeOption moves i past a
// value it takes, else "tickets" after --mode would be tried as an option and throw here. argv
// points into the strings of args, so args must not change once the pointers are taken.
ModeOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "velmora");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ModeOptions options;
  for (int i = 1; i < static_cast<int>(argv.size()); ++i) {
    if (!ParseModeOption(static_cast<int>(argv.size()), argv.data(), i, options)) {
      throw RunError("not a mode option: " + args[static_cast<std::size_t>(i)]);
    }
  }
  return options;
}

TEST(ModeOptionsTest, ParsesAndRefuses) {
  const ModeOptions o =
      Parse({"--mode", "tickets", "--no-named", "--answers", "--ticket-problem", "--students",
             "g.txt", "--questions", "q.txt", "--question-set", "3"});
  EXPECT_EQ(o.mode, 1);
  EXPECT_EQ(o.named, false);
  EXPECT_EQ(o.answers, true);
  EXPECT_EQ(o.ticketProblem, true);
  EXPECT_EQ(o.students, std::filesystem::path("g.txt"));
  EXPECT_EQ(o.questions, std::filesystem::path("q.txt"));
  EXPECT_EQ(o.questionSet, 3);
  EXPECT_EQ(Parse({"--mode", "colloquium"}).mode, 2);
  EXPECT_EQ(Parse({"--mode", "problems", "--named"}).named, true);

  const std::vector<std::string> bad[] = {
      {"--mode", "exam"}, {"--question-set", "100"}, {"--question-set", "3x"}, {"--students"}};
  for (const auto& args : bad) {
    SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
    EXPECT_THROW(Parse(args), RunError);
  }
}

TEST_F(BatchModesTest, SavedTicketModeRunsWithoutOptionsAndKeepsTheSettingsFile) {
  TempDir dir;
  PutBytes(dir.path() / "ma1.txt", Numbered(25, "Вопрос A"));
  PutBytes(dir.path() / "ma2.txt", Numbered(30, "Вопрос B"));
  PutBytes(dir.path() / "kaf.txt", "Кафедра\r\n");
  PutBytes(dir.path() / "vuz.txt", "Вуз\r\n");
  // Mode 1 is tickets. Four tickets starting at 5 end at 5 + 4 - 1 = 8, the number looked for in
  // the TeX below.
  ModeIndex = 1;
  QuestionSetNumber = 3;
  VariantCount = 4;
  FirstVariantNo = 5;
  ActiveTab = 1;
  Level = 2;
  ClampSettingsToControls();  // as the window's fields hold them
  SaveSettings(dir.path(), false, false);
  const std::string settings = RawBytes(dir.path() / "TM_Book.txt");

  // With the globals reset and empty options passed to the run, the mode and counts have to come
  // from the saved file.
  ResetState();
  Messages messages;
  const BatchRunResult result =
      RunBatchMode(SavedRequest(dir.path(), messages), {}, dir.path(), messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(result.baseName, "mathB");
  const std::string main = RawBytes(dir.path() / "mathB.tex");
  EXPECT_NE(main.find("\xC2\xF3\xE7"), std::string::npos);  // the university
  EXPECT_NE(main.find("} 8 \\hfill"), std::string::npos);   // tickets 5..8
  // The order was drawn (3-character numbers), and is saved with 4-character
  // numbers and the date by the commit that follows a compiled document.
  EXPECT_EQ(RawBytes(dir.path() / "dat/b_25_30.3").find("\r\n"), 96u);
  ASSERT_TRUE(result.commit);
  result.commit();
  EXPECT_EQ(RawBytes(dir.path() / "dat/b_25_30.3").find("\r\n"), 128u);
  EXPECT_EQ(RawBytes(dir.path() / "TM_Book.txt"), settings);
}

TEST_F(BatchModesTest, OptionsOverrideTheSavedMode) {
  TempDir dir;
  // The ### line parts A from B, which come out as two \item entries.
  PutBytes(dir.path() / "q.txt", "A\r\n###\r\nB\r\n***\r\n");
  Messages messages;
  ModeOptions options;
  options.mode = 2;
  ProblemSetRequest request = SavedRequest(dir.path(), messages);
  request.set = 3;  // --set: the number of colloquium variants
  // Colloquium mode needs a question file, so the first run throws; the second differs only in
  // having one.
  EXPECT_THROW(RunBatchMode(request, options, dir.path(), messages), RunError);
  options.questions = dir.path() / "q.txt";
  const BatchRunResult result = RunBatchMode(request, options, dir.path(), messages);
  EXPECT_EQ(result.baseName, "vprA");
  EXPECT_NE(RawBytes(dir.path() / "vprA.tex").find("\\item A\r\n\\item B"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TM_Book.txt"));
}

// In colloquium mode --set counts the sheets, else the window's saved count
// does; --count, which counts variants and tickets, is refused naming --set.
TEST_F(BatchModesTest, ColloquiumSheetsComeFromSetOrTheSavedCount) {
  // The request starts with set 12, so the expected number tells its source: 4 is the typed --set,
  // 7 the saved sheet count, 12 an untouched request.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int savedMode;
    int set;  // the request's set afterwards; 0: refused
  } cases[] = {
      {"--set", {"--mode", "colloquium", "--set", "4"}, 0, 4},
      {"the saved count", {"--mode", "colloquium"}, 0, 7},
      {"the saved mode", {}, 2, 7},
      {"--count", {"--count", "3"}, 2, 0},
      {"--count of problems", {"--mode", "problems", "--count", "3"}, 2, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModeIndex = static_cast<byte>(c.savedMode);
    ColloquiumSheetCount = 7;
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"velmora", "--batch"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ModeOptions options;
    // Without --mode the option stays unset and ModeIndex decides. Only the first argument is
    // looked at, so a case has to put --mode first.
    if (c.args.size() > 1 && c.args[0] == "--mode") options.mode = c.args[1] == "problems" ? 0 : 2;
    // The request as the options and the saved settings gave it: set 12, or --set.
    ProblemSetRequest request;
    request.set = 12;
    for (std::size_t i = 0; i + 1 < c.args.size(); ++i)
      if (c.args[i] == "--set") request.set = std::stoi(c.args[i + 1]);
    // The request alone cannot show whether its set was typed, so the function gets the arguments
    // too.
    const int argc = static_cast<int>(argv.size());
    if (c.set == 0) {
      try {
        TakeColloquiumCount(argc, argv.data(), options, request);
        FAIL() << "--count taken as the sheets";
      } catch (const RunError& e) {
        EXPECT_STREQ(e.what(),
                     "--count: в режиме коллоквиума число листов задает --set N (1..10000)");
      }
      continue;
    }
    TakeColloquiumCount(argc, argv.data(), options, request);
    EXPECT_EQ(request.set, c.set);
  }
}

// A long step says what it does once, a short one nothing.
TEST(SlowStepNoteTest, SpeaksOnlyOfASlowStep) {
  using std::chrono::milliseconds;
  // With the limit at 100 ms, a step of 300 ms is well over it and must still give a single
  // message.
  struct Case {
    const char* name;
    milliseconds lasts;
    std::vector<std::string> said;
  } cases[] = {
      {"slow", milliseconds(300), {"latex компилирует его"}},
      {"quick", milliseconds(0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> said;
    {
      // The inner block destroys the note before said is compared.
      const SlowStepNote note(
          "latex компилирует его", [&said](const std::string& text) { said.push_back(text); },
          milliseconds(100));
      std::this_thread::sleep_for(c.lasts);
    }
    EXPECT_EQ(said, c.said);
  }
}

TEST_F(BatchModesTest, RefusedTicketRunsChangeNoFile) {
  TempDir dir;
  Messages messages;
  ModeOptions options;
  options.mode = 1;
  ProblemSetRequest request = SavedRequest(dir.path(), messages);
  // One more than the 32 tickets a run allows; the refusal comes as an exception, not as an entry
  // in messages.
  request.count = 33;
  EXPECT_THROW(RunBatchMode(request, options, dir.path(), messages), RunError);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_TRUE(messages.empty());
}

TEST_F(BatchModesTest, TicketsWithAProblemThatFailsAreIncomplete) {
  TempDir dir;
  PutBytes(dir.path() / "ma1.txt", Numbered(2, "Вопрос A"));
  PutBytes(dir.path() / "ma2.txt", Numbered(2, "Вопрос B"));
  // Replaces the generator of tab 1, problem 5 by one that throws, so the request below must name
  // the same pair. The override outlives the run and is cleared right after it.
  SetRouteOverride(1, 5, {5, [] {}, [] { throw RunError("degenerate"); }});
  Messages messages;
  ModeOptions options;
  options.mode = 1;
  options.ticketProblem = true;
  ProblemSetRequest request = SavedRequest(dir.path(), messages);
  request.tab = 1;
  request.problem = 5;
  const BatchRunResult result = RunBatchMode(request, options, dir.path(), messages);
  ClearRouteOverrides();
  // A ticket problem that throws does not stop the run: it returns a result marked incomplete,
  // with the exception's text in its message.
  EXPECT_FALSE(result.complete);  // velmora --batch exits 3
  EXPECT_EQ(result.messages, Messages{"Не построены задачи билетов (1: degenerate)"});
}

TEST_F(BatchModesTest, NamedRunsNeedAList) {
  TempDir dir;
  Messages messages;
  ModeOptions options;
  options.named = true;
  ProblemSetRequest request = SavedRequest(dir.path(), messages);
  request.tab = 1;
  request.problem = 5;
  try {
    RunBatchMode(request, options, dir.path(), messages);
    FAIL() << "a named run without a list ran";
  } catch (const RunError& e) {
    // A batch run has no menu to point to: the option that gives the list.
    EXPECT_STREQ(e.what(),
                 "Именные задания: нет списка студентов; укажите файл списка параметром "
                 "--students ФАЙЛ");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  // The first line is the group and each further line a student, so the two names set VariantCount
  // to 2. The base name joins problem 5, the tab's letter a and the group's name in Latin letters.
  PutBytes(dir.path() / "g.txt", "Группа 1\r\nИванов\r\nПетров\r\n");
  options.students = dir.path() / "g.txt";
  const BatchRunResult result = RunBatchMode(request, options, dir.path(), messages);
  EXPECT_EQ(result.baseName, "5aGruppaA");
  EXPECT_EQ(VariantCount, 2);
}

}  // namespace
