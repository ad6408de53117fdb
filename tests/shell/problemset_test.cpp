#include "shell/problemset.h"
#include "shell/variant_guard.h"

#include <fstream>

#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/lists.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"
#include "tests/doc_checks.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// A fake problem type of tab 1, index 5: it records what it saw and writes a
// small statement and an answer row, as a real generator would.
struct FakeProblem {
  std::filesystem::path setFile;  // the head records whether this exists yet
  std::vector<std::string> calls;
  int failAtVariant = 0;  // this variant writes, then throws
  bool headFails = false;
  int boxWidth = 350;
  std::vector<std::array<int, 7>> seen;
  std::string headState;
  std::string headText;  // what the head states in the main document
  int citePage = 0;      // the head cites page of the mechanics book (0: none)
} fake;

void FakeHead() {
  TexWrite(fake.headText);
  if (fake.citePage) CiteTextbookA(fake.citePage);
  fake.calls.push_back(std::string("head, set file ") +
                       (std::filesystem::exists(fake.setFile) ? "present" : "absent"));
  fake.headState = "Level=" + std::to_string(Level) + " P=" + std::to_string(VariantParam1) +
                   std::to_string(VariantParam6) + std::to_string(VariantParam7) + " " +
                   LabelColor + " " + BlockColor.str() + " Ticket=" + std::to_string(TicketMode) +
                   " Hatch=" + std::to_string(HatchSlopeFlag) + " Arrow=" + FmtReal(ArrowHeadLength);
  // What a careless head might leave behind for the next run.
  Level = 4;
  HatchSlopeFlag = 1;
  ArrowHeadLength = 2.3;
  LabelColor = "\\Black";
  BlockColor = "\\Red";
  TicketMode = true;
  if (fake.headFails) throw RunError("нет данных задачи");
  VariantBoxWidth = fake.boxWidth;
  AnswerTableOpen = true;
  TexWriteLnAns(R"(\begin{tabular}{|l|l|l|}\hline )");
  TexWriteLnAns(R"(\No\ru & x & y\\\hline)");
  AnswerTable2Open = true;
  TexWriteLnAns2(R"(\noindent\begin{center}\begin{tabular}{|r|r|}\hline )");
}

void FakeVariant() {
  fake.calls.push_back("variant " + std::to_string(VariantIndex));
  fake.seen.push_back({VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                       VariantParam6, VariantParam7});
  const std::string n = std::to_string(FirstVariantNo + VariantIndex - 1);
  TexWriteLn(" $x=" + std::to_string(VariantParam1) + "$");
  TexWriteAns(n + " & {" + std::to_string(VariantParam1) + "} & 2");
  TexWriteAns2(n + " & 3");
  if (VariantIndex == fake.failAtVariant) throw RunError("деление на ноль");
}

class RunTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    fake = FakeProblem{};
    fake.setFile = dir_.path() / "dat1/5/12.txt";
    SetRouteOverride(1, 5, {5, &FakeHead, &FakeVariant});
    bounds_.fill(1);
    const int row[7] = {5, 6, 3, 3, 5, 33, 32};
    for (int k = 0; k < 7; ++k) bounds_[7 * 4 + k] = static_cast<byte>(row[k]);
  }
  // A student list as the window takes it: the group line, then the names.
  static void TakeList(const std::vector<std::string>& lines) {
    TakeStudentNames(lines);
    GroupName = lines.front();
  }
  void TearDown() override {
    ClearRouteOverrides();
    StateTest::TearDown();
  }
  RunEnvironment Env(bool memory) {
    RunEnvironment env;
    env.startDir = dir_.path();
    env.documentsInMemory = memory;
    env.clock = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900;
      t.tm_mon = 2;
      t.tm_mday = 5;
      t.tm_hour = 12;
      return std::chrono::system_clock::from_time_t(std::mktime(&t));
    };
    env.random = SeededRandom(5);
    env.bounds = &bounds_;
    return env;
  }
  static ProblemSetRequest Request(int count) {
    ProblemSetRequest r;
    r.tab = 1;
    r.problem = 5;
    r.level = 10;
    r.set = 12;
    r.count = count;
    return r;
  }
  // The main document from the first variant's blank line on.
  static std::string Variants() { return Main().substr(Main().find(" \n\\fboxsep")); }

  TempDir dir_;
  BoundTable bounds_;
};

// A newly drawn set first tries its 34 variants, to draw repeated ones
// again: the run's own calls are the last n.
template <typename T>
std::vector<T> Last(const std::vector<T>& all, std::size_t n) {
  return std::vector<T>(all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end());
}

TEST_F(RunTest, HeadOnceBeforeTheSetIsDrawnThenEachVariantWithItsOwnRecord) {
  RunProblemSet(Request(5), Env(true));
  EXPECT_EQ(fake.calls.front(), "head, set file absent");
  EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "head, set file absent"), 1);
  EXPECT_EQ(Last(fake.calls, 5), (std::vector<std::string>{"variant 1", "variant 2", "variant 3",
                                                           "variant 4", "variant 5"}));
  const SetTable set =
      ParseSetFile(ReadTextFile(fake.setFile).value(), "set", {5, 6, 3, 3, 5, 33, 32});
  const auto seen = Last(fake.seen, 5);
  ASSERT_EQ(seen.size(), 5u);
  for (int v = 0; v < 5; ++v) EXPECT_EQ(seen[v], set[v]) << "variant " << v + 1;
}

TEST_F(RunTest, FramesEachVariantAndEndsTheRows) {
  fake.boxWidth = 333;
  ProblemSetRequest r = Request(3);
  r.first = 7;
  RunProblemSet(r, Env(true));
  auto box = [](int n, const std::string& statement) {
    return " \n\\fboxsep=8pt\\noindent\\fbox{\\parbox{399.6pt}{\n"
           "\\noindent{\\small \\Blue{{\\bf Задача~A5." +
           std::to_string(n) + ".}}}\n\\hfill{\\tiny{\\it 12}}\\vskip1pt" + statement +
           "}}%\n\\rule{0pt}{50pt}\\rule{12pt}{0pt}";
  };
  const auto seen = Last(fake.seen, 3);
  std::string expected;
  for (int v = 0; v < 3; ++v) expected += box(7 + v, " $x=" + std::to_string(seen[v][0]) + "$\n");
  // One box a row, in the middle: (545 - 399.6 - 16.8) / 2.
  expected += "\\leftskip=64.3pt\\relax \\end{document}";
  EXPECT_TEXT_EQ(expected, Variants());
  // The boxes fill each row as far as they fit, from a paragraph of their own.
  EXPECT_NE(Main().find("\\Red{\\begin{center}{\\Large\\bf " + ProblemTitle(1, 5) +
                        "}\\end{center}}\n\\par\\rightskip=-12pt plus1fil\\relax\n \n"),
            std::string::npos);

  std::string answers = "{\\clubpenalty10000\\widowpenalty10000\\interlinepenalty10000{ A5}\\\\    "
                        "{\\large\\Red{{\\bf Ответы.\\\\ " + ProblemTitle(1, 5) +
                        "}}\\hfill {\\small 05.03.2026}\\par}}{\\large\\nobreak\\vskip14pt\\noindent "
                        "\\begin{tabular}{|l|l|l|}\\hline \n\\No\\ru & x & y\\\\\\hline\n";
  for (int v = 0; v < 3; ++v) {
    answers += std::to_string(7 + v) + " & {" + std::to_string(seen[v][0]) + "} & 2 \\\\";
  }
  answers += "\\hline\\end{tabular}\\par\\nobreak\\vskip2mm\\vbox to0pt{{\\it  A5} файл \\hskip5mm "
             "5a12J\\vss}}";
  EXPECT_TEXT_EQ(answers, Ans());
  EXPECT_TEXT_EQ(
      "\\noindent\\begin{center}\\begin{tabular}{|r|r|}\\hline \n7 & 3 \\\\8 & 3 \\\\9 & 3 "
      "\\\\\\hline\\end{tabular}\\end{center}",
      Ans2());
  EXPECT_TRUE(CheckDocuments(Main(), Ans(), Ans2()).empty());
}

TEST_F(RunTest, MenuChecksMarginsAndOneTaskPerPage) {
  struct Case {
    bool margins, onePerPage;
    std::string beforeVariant, afterBox;
  } cases[] = {
      {false, false, "", "\\leftskip=54.1pt\\relax "},
      {true, false, "\\vskip33mm", "\\rule{15pt}{0pt}\\rule{0pt}{65pt}\\leftskip=54.1pt\\relax "},
      {false, true, "", "\\leftskip=54.1pt\\relax \\vfill\\eject"},
      {true, true, "\\vskip33mm",
       "\\rule{15pt}{0pt}\\rule{0pt}{65pt}\\leftskip=54.1pt\\relax \\vfill\\eject"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.margins) + std::to_string(c.onePerPage));
    fake.seen.clear();
    ProblemSetRequest r = Request(1);
    r.margins = c.margins;
    r.onePerPage = c.onePerPage;
    RunProblemSet(r, Env(true));
    EXPECT_TEXT_EQ(
        " \n\\fboxsep=8pt\\noindent\\fbox{\\parbox{420pt}{\n"
        "\\noindent{\\small \\Blue{{\\bf Задача~A5.1.}}}\n\\hfill{\\tiny{\\it 12}}" +
            c.beforeVariant + "\\vskip1pt $x=" + std::to_string(fake.seen.back()[0]) +
            "$\n}}%\n\\rule{0pt}{50pt}\\rule{12pt}{0pt}" + c.afterBox + "\\end{document}",
        Variants());
  }
}

// Each page of "Одна задача на странице" goes to one student: the title and
// the task stand on every page, set to the text width as on the first (not
// to the variants' wider right skip), its declarations once, and the groups
// it leaves open are closed on the pages after the first.
TEST_F(RunTest, OneTaskPerPageRepeatsTheTask) {
  fake.headText = "\\newsavebox{\\b}\\sbox{\\b}{x}{\\small Найти $x$.\n";
  ProblemSetRequest r = Request(3);
  r.onePerPage = true;
  RunProblemSet(r, Env(true));
  const std::string main = Main();
  const std::size_t titleAt = main.find("\\Red{\\begin{center}");
  ASSERT_NE(titleAt, std::string::npos);
  const std::string title = main.substr(titleAt, main.find('\n', titleAt) - titleAt + 1);
  const std::string page = "{\\leftskip=0pt\\rightskip=0pt\\relax\n" + title +
                           "{\\small Найти $x$.\n}\n\\par}\n \n\\fboxsep";
  const std::string variants = Variants();
  ASSERT_NE(variants.find("\\vfill\\eject" + page), std::string::npos) << variants;
  EXPECT_EQ(variants.find(page), variants.find("\\vfill\\eject") + 12);
  std::size_t pages = 0;
  for (std::size_t at = variants.find(page); at != std::string::npos;
       at = variants.find(page, at + 1)) {
    ++pages;
  }
  EXPECT_EQ(pages, 2u);  // the first page has the head's own
  EXPECT_EQ(Main().find("\\newsavebox"), Main().rfind("\\newsavebox"));

  // Without the menu check the task stands once.
  r.onePerPage = false;
  RunProblemSet(r, Env(true));
  EXPECT_EQ(Variants().find("Найти"), std::string::npos);
}

// The reference names the teacher's book, from the start folder or the
// configuration, with the page the teacher gives it (never the one the head
// passes, which may be of another book); with no book named there is no
// reference and no page.
TEST_F(RunTest, TextbookFromTheTeachersFile) {
  fake.citePage = 45;
  TempDir config;
  struct Case {
    const char* startFile;   // lit.txt of the start folder (nullptr: none)
    const char* configFile;  // lit.txt of the configuration
    const char* reference;   // what the document cites ("": nothing)
  } cases[] = {
      {nullptr, nullptr, ""},
      {nullptr, "Из настроек. | 12.\n", "Из настроек. \\Red{(с.12.)}\\vskip3mm"},
      {"Своя книга.\n", "Из настроек. | 12\n", "Своя книга.\\vskip3mm"},
      {"\nДинамика.\n", "Из настроек.\n", ""},  // the start folder's file names no mechanics book
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    std::filesystem::remove(dir_.path() / "lit.txt");
    std::filesystem::remove(config.path() / "lit.txt");
    if (c.startFile) std::ofstream(dir_.path() / "lit.txt") << c.startFile;
    if (c.configFile) std::ofstream(config.path() / "lit.txt") << c.configFile;
    RunEnvironment env = Env(false);
    env.configDir = config.path();
    RunProblemSet(Request(1), env);
    const std::string main = dir_.Read("5a12J.tex");
    EXPECT_EQ(main.find("(с.45"), std::string::npos);
    if (*c.reference) {
      EXPECT_NE(main.find(c.reference), std::string::npos);
    } else {
      EXPECT_EQ(main.find("(с."), std::string::npos);
      EXPECT_EQ(main.find("Из настроек"), std::string::npos);
    }
  }
}

TEST_F(RunTest, AnswersModeNamesTheDocumentAndInputsTheAnswerFiles) {
  ProblemSetRequest r = Request(2);
  r.answers = true;
  const ProblemSetResult result = RunProblemSet(r, Env(false));
  EXPECT_EQ(result.baseName, "o5a12J");
  const std::string main = dir_.Read("o5a12J.tex");
  const std::string ending =
      "\\rule{0pt}{50pt}\\rule{12pt}{0pt}\\leftskip=54.1pt\\relax \n"
      "\\par\\leftskip=0pt\\rightskip=0pt plus1fil\\relax\n\\clearpage\n"
      "\\vskip1mm\\input{otv/otvo5a12J.tex}\\vskip1mm\\input{otv/OT2o5a12J.tex}\\end{document}";
  EXPECT_EQ(main.substr(main.size() - ending.size()), ending);
  EXPECT_NE(dir_.Read("otv/otvo5a12J.tex").find("5a12J"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "otv/OT2o5a12J.tex"));
}

TEST_F(RunTest, AFailedVariantIsDroppedMarkedAndNamed) {
  fake.failAtVariant = 2;
  const ProblemSetResult result = RunProblemSet(Request(3), Env(true));
  EXPECT_EQ(result.failedVariants, std::vector<int>{2});
  EXPECT_EQ(result.message, "Не построен вариант 2 (2: деление на ноль)");
  const std::string box2 = "\\bf Задача~A5.2.}}}\n\\hfill{\\tiny{\\it 12}}\\vskip1pt" +
                           std::string(kFailedVariantLine) + "\n}}%\n";
  EXPECT_NE(Main().find(box2), std::string::npos) << Main();
  EXPECT_EQ(Main().find("$x=" + std::to_string(Last(fake.seen, 2)[0][0]) +
                        "$\n}}%\n\\rule{0pt}{50pt}"
                        "\\rule{12pt}{0pt} \n\\fboxsep=8pt\\noindent\\fbox{\\parbox{420pt}{\n"
                        "\\noindent{\\small \\Blue{{\\bf Задача~A5.3"),
            std::string::npos);
  EXPECT_NE(Ans().find("2 \\\\2\\,\\Red{ошибка} \\\\3 & {"), std::string::npos) << Ans();
  EXPECT_NE(Ans2().find("1 & 3 \\\\2\\,\\Red{ошибка} \\\\3 & 3 \\\\"), std::string::npos) << Ans2();
  EXPECT_EQ(fake.calls.back(), "variant 3");  // the run went on to variant 3
  EXPECT_TRUE(CheckDocuments(Main(), Ans(), Ans2()).empty());
}

TEST_F(RunTest, RefusalsKeepTheGoodDocuments) {
  RunProblemSet(Request(3), Env(false));
  const std::vector<std::string> files = {"5a12J.tex", "otv/otv5a12J.tex", "otv/OT25a12J.tex"};
  std::vector<std::string> good;
  for (const auto& f : files) good.push_back(dir_.Read(f));

  struct Case {
    const char* what;
    std::function<void(ProblemSetRequest&)> arrange;
    std::string message;
  } cases[] = {
      {"35 variants", [](ProblemSetRequest& r) { r.count = 35; },
       "Количество вариантов должно быть от 1 до 34: файл набора хранит параметры 34 вариантов "
       "(задано 35)"},
      {"failing head", [](ProblemSetRequest&) { fake.headFails = true; },
       "Задача не может быть построена: нет данных задачи"},
      {"bad set file",
       [this](ProblemSetRequest&) {
         std::ofstream(fake.setFile, std::ios::binary) << "\n2\ni1 x\n";
       },
       fake.setFile.string() + ":3: ожидается 34 числа, найдено 1"},
      {"level 11", [](ProblemSetRequest& r) { r.level = 11; },
       "Уровень должен быть от 1 до 10 (задано 11)"},
      {"problem 36", [](ProblemSetRequest& r) { r.problem = 36; },
       "Номер задачи вкладки \"Анализ\" должен быть от 1 до 35 (задано 36)"},
      {"no generator at the level",
       [](ProblemSetRequest&) {
         SetRouteOverride(1, 5, {5, &FakeHead, &FakeVariant, [](int level) { return level < 10; }});
       },
       "Задача 5 вкладки \"Анализ\" на уровне 10 пока не составляется. Выберите другой уровень "
       "или другую задачу."},
      {"no generator at all",
       [](ProblemSetRequest&) {
         SetRouteOverride(1, 5, {5, nullptr, nullptr});
       },
       "Задача 5 вкладки \"Анализ\" не составляется ни на одном уровне. Выберите другую задачу."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemSetRequest r = Request(3);
    c.arrange(r);
    try {
      RunProblemSet(r, Env(false));
      ADD_FAILURE() << "no refusal";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_FALSE(TexFile.IsOpen());
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(dir_.Read(files[i]), good[i]);
    fake.headFails = false;
    SetRouteOverride(1, 5, {5, &FakeHead, &FakeVariant});
  }
}

TEST_F(RunTest, FilesThatCannotBeWrittenAreNamed) {
  struct Case {
    const char* blocker;  // a plain file where a folder belongs, or a folder where a file does
    bool isFolder;
    const char* message;
    const char* named;
  } cases[] = {
      {"otv", false, "Не удается создать папку ", "otv"},
      {"dat1", false, "Не удается создать папку ", "dat1/5"},
      {"5a12J.tex", true, "", "5a12J.tex"},  // the folder is named as one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocker);
    TempDir work;
    const std::filesystem::path blocker = work.path() / c.blocker;
    if (c.isFolder) {
      std::filesystem::create_directories(blocker);
    } else {
      std::ofstream(blocker) << "x";
    }
    RunEnvironment env = Env(false);
    env.startDir = work.path();
    try {
      RunProblemSet(Request(2), env);
      ADD_FAILURE() << "no refusal";
    } catch (const RunError& e) {
      const std::string named = (work.path() / c.named).string();
      EXPECT_EQ(std::string(e.what()),
                *c.message ? c.message + named : named + ": это папка, а не файл");
    }
    EXPECT_FALSE(std::filesystem::exists(work.path() / "otv/otv5a12J.tex"));
  }
}

TEST_F(RunTest, EachRunStartsFromTheWindowsState) {
  RunProblemSet(Request(1), Env(true));
  const std::string first = fake.headState;
  VariantParam1 = 9;  // left over from the last variant
  RunProblemSet(Request(1), Env(true));
  EXPECT_EQ(fake.headState, first);
  EXPECT_EQ(first, "Level=10 P=000 \\Brown \\OliveGreen Ticket=0 Hatch=0 Arrow=0");
}

TEST_F(RunTest, NamedModeTakesSafeNamesFromTheGroup) {
  TakeList({"ИВТ-21б/x", "Иванов И.", "Петров П."});
  ProblemSetRequest r = Request(1);
  r.named = true;
  const ProblemSetResult result = RunProblemSet(r, Env(true));
  EXPECT_EQ(result.baseName, "5aIVT-21J");
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "dat1/5/ИВТ-.txt"));
  EXPECT_EQ(Last(fake.calls, 2), (std::vector<std::string>{"variant 1", "variant 2"}));
  EXPECT_EQ(Main().find("A5.3.}}}"), std::string::npos);  // two students
  EXPECT_NE(Main().find("A5.2.}}}\n\\hfill {\\small\\it Петров П.} \\vskip1pt"), std::string::npos);
  EXPECT_NE(Ans().find(" &\\small Иванов И.\\\\2 & {"), std::string::npos) << Ans();
}

TEST_F(RunTest, NamedTextPrintsAsTypedOrNamesItsLine) {
  StudentListFileName = "/home/t/gr.txt";
  TakeList({"ИВТ 21", "Ли_Вэй", "100% {x}"});
  ProblemSetRequest r = Request(1);
  r.named = true;
  r.answers = true;
  EXPECT_EQ(RunProblemSet(r, Env(true)).baseName, "o5aIVT_21J");
  EXPECT_NE(Main().find("\\hfill {\\small\\it 100\\% \\{x\\}} \\vskip1pt"), std::string::npos);
  EXPECT_NE(Ans().find(" &\\small Ли\\_Вэй\\\\"), std::string::npos) << Ans();
  EXPECT_TRUE(Ans().ends_with("} файл \\hskip5mm o5aIVT\\_21J\\vss}}")) << Ans();

  StudentNames[3] = "Müller";
  try {
    RunProblemSet(r, Env(true));
    FAIL() << "a name Windows-1251 cannot hold was written";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "/home/t/gr.txt:3: Символ «ü» нельзя записать в кодировке Windows-1251");
  }
}

TEST(SafeDocumentTextTest, KeepsWhatLatexCanInput) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"ИВТ-21", "IVT-21"}, {"щука", "shchuka"}, {"Юля Ёж", "Yulya_Ezh"},
      {"a/b\\c.d", "abcd"}, {"..", ""},          {"x_y-z", "x_y-z"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeDocumentText(c.in), c.out) << c.in;
}

}  // namespace

// A teacher presses "Пуск" many times in one window session: a stored set
// must give the same pages whatever the process wrote before it. The figure
// writers read back the pictures written so far: a reading kept of another
// document in the same memory (K 9's, whose start K 12's shares), or of a
// picture since rewritten, moved K 12's angle values off their places.
TEST(RunAfterOtherRunsTest, AStoredSetGivesTheSamePagesWhateverRanBefore) {
  TempDir dir;
  auto run = [&dir](int tab, int problem) {
    ProblemSetRequest r;
    r.tab = tab;
    r.problem = problem;
    r.level = 5;
    r.set = 5;
    r.count = 34;
    r.answers = true;
    RunEnvironment env;
    env.startDir = dir.path();
    env.documentsInMemory = true;
    env.clock = [] { return std::chrono::system_clock::time_point{}; };
    env.random = SeededRandom(static_cast<unsigned>(1000 * tab + 100 * problem + 5));
    RunProblemSet(r, env);
    return TexFile.Text() + AnswersFile.Text() + AnswersFile2.Text();
  };
  const std::vector<std::pair<int, int>> types = {{6, 12}, {2, 5}, {5, 3}, {6, 14}, {7, 8}};
  std::vector<std::string> alone;
  for (auto [tab, problem] : types) {
    ResetState();
    alone.push_back(run(tab, problem));
  }
  ResetState();
  for (auto [tab, problem] : {std::pair{2, 7}, {5, 10}, {7, 3}, {6, 9}}) run(tab, problem);
  for (std::size_t i = 0; i < types.size(); ++i) {
    SCOPED_TRACE(std::to_string(types[i].first) + "." + std::to_string(types[i].second));
    EXPECT_TEXT_EQ(alone[i], run(types[i].first, types[i].second));
  }
}
