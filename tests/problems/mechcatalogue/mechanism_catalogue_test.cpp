// The frame of the mechanism catalogue ("Динамика" tab, problem 30): the
// head, the task sentence and its coordinate symbol, the moment-arrow
// helper, figures that do not depend on what was drawn before, and whole
// sets of the drawn mechanisms through the run and the document checks.
#include "problems/mechcatalogue/mechanism_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "problems/mechcatalogue/catalogue_state.h"
#include "shell/error.h"
#include "shell/problemset.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class CatalogueFrameTest : public StateTest {};

TEST_F(CatalogueFrameTest, HeadInputsTheBoxesAndCitesOnTheSameLine) {
  const std::size_t mark = TexFile.Mark();
  CiteTextbookA(300);
  const std::string reference = TexFile.Text().substr(mark);
  ASSERT_NE(reference, "");

  const DynWritten head = DynamicsHead(30);
  EXPECT_EQ(head.main, "\\input{kolco.txt}" + reference);
  EXPECT_EQ(head.ans + head.ans2, "");
  EXPECT_FALSE(AnswerTableOpen || AnswerTable2Open);
  EXPECT_EQ(VariantBoxWidth, 370);

  TicketMode = true;  // no reference on tickets, and still no line end
  EXPECT_EQ(DynamicsHead(30).main, "\\input{kolco.txt}");
}

TEST_F(CatalogueFrameTest, CoordinateSymbolByMechanism) {
  const std::string x = " $x$. ", y = " $y$. ", phi = " $\\varphi$. ";
  struct Case {
    int p1, p4, p5, p7;
    std::string symbol;
  };
  const Case cases[] = {
      {36, 1, 1, 1, x},    {40, 2, 1, 1, x},    {41, 1, 1, 1, x},    {48, 1, 1, 1, x},
      {123, 1, 1, 1, x},   {49, 1, 1, 1, y},    {68, 2, 1, 1, y},    {60, 1, 1, 1, x},
      {60, 2, 1, 1, phi},  {84, 1, 1, 1, x},    {84, 2, 1, 1, phi},  {87, 1, 1, 1, x},
      {87, 2, 1, 1, phi},  {67, 1, 1, 1, ""},   {70, 2, 1, 1, ""},   {126, 1, 5, 1, x},
      {126, 1, 5, 3, x},   {126, 1, 5, 5, x},   {126, 1, 5, 4, phi}, {126, 1, 5, 2, phi},
      {126, 1, 4, 3, phi}, {126, 1, 6, 1, phi}, {1, 1, 1, 1, phi},   {25, 2, 5, 3, phi},
      {35, 1, 1, 1, phi},  {100, 1, 1, 1, phi}, {124, 1, 5, 1, phi}, {125, 2, 10, 5, phi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mechanism " << c.p1 << " P4 " << c.p4 << " P5 " << c.p5 << " P7 " << c.p7);
    EXPECT_EQ(CoordinateSymbol(c.p1, c.p4, c.p5, c.p7), c.symbol);
  }
}

TEST_F(CatalogueFrameTest, VariantIsFigureThenStatementThenTask) {
  DynamicsHead(30);
  const std::string v = CatalogueVariant({5, 1, 2, 1, 1, 1, 1});
  EXPECT_EQ(v.rfind("\\noindent\\begin{picture}(110,77)(-50,-10)%\n", 0), 0u) << v;
  // Its last piece has no full stop, and the mechanism names no coordinate
  // words: the sentence ends in "принять ".
  const std::string tail =
      "\\end{picture}\n\\hfill\\parbox[b]{290pt}{\n"
      " Кривошип $OA$ длиной $a$ поднимает поршень массой $m_2$, движущийся в вертикальных "
      "направляющих; колесо $A$ на конце кривошипа катится без проскальзывания по нижней грани "
      "поршня.\n"
      " Масса кривошипа $m_1$, размерами колеса пренебречь.\n"
      " К середине $OA$ приложена  горизонтальная сила $F$\n"
      " Составить уравнение движения системы. За обобщенную координату принять \n"
      " $\\varphi$. \n}%%\n";
  ASSERT_GE(v.size(), tail.size());
  EXPECT_EQ(v.substr(v.size() - tail.size()), tail);
  EXPECT_EQ(CoordinateName, "");
  EXPECT_EQ(PictureWidth, 80);
  EXPECT_EQ(PictureHeight, 60);
  EXPECT_EQ(Ans() + Ans2(), "");
}

// The coordinate words and the symbol close the task sentence.
TEST_F(CatalogueFrameTest, TaskSentenceEndsInTheCoordinate) {
  struct Case {
    VariantParams p;
    std::string end;
  };
  const Case cases[] = {
      {{41, 1, 1, 1, 1, 1, 1}, "принять  перемещение пластины \n $x$. \n}%%\n"},
      {{49, 2, 2, 2, 1, 1, 1}, "принять  перемещение пресса \n $y$. \n}%%\n"},
      {{45, 1, 2, 1, 1, 1, 1}, "принять  угол поворота спарника \n $\\varphi$. \n}%%\n"},
      {{48, 1, 1, 1, 1, 1, 1}, "принять  смещение призмы \n $x$. \n}%%\n"},
      {{36, 2, 1, 2, 1, 1, 1}, "принять \n $x$. \n}%%\n"},
      // 60: the words and the symbol both turn with P4.
      {{60, 1, 1, 1, 1, 1, 1}, "принять  горизонтальное перемещение пластины \n $x$. \n}%%\n"},
      {{60, 1, 1, 2, 1, 1, 1}, "принять  угол поворота диска  \n $\\varphi$. \n}%%\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.p1);
    const std::string v = CatalogueVariant(c.p);
    ASSERT_GE(v.size(), c.end.size());
    EXPECT_EQ(v.substr(v.size() - c.end.size()), c.end);
  }
}

TEST_F(CatalogueFrameTest, MomentArrowLabel) {
  PointX[1] = 1, PointY[1] = 2, PointX[3] = 5, PointY[3] = 6;
  const std::string long_name(40, 'm');
  struct Case {
    int sel, first, second;
    std::string firstBox, out;
  };
  const Case cases[] = {
      {1, 1, 3, "rmomentm", "\\put(1,2){\\usebox{\\rmomentm}}"},
      {2, 1, 3, "rmomentm", "\\put(5,6){\\usebox{\\rmomentp}}"},  // the second point
      {3, 1, 3, "rmomentm", ""},
      {0, 1, 3, "rmomentm", ""},
      {1, 3, 1, long_name, "\\put(5,6){\\usebox{\\" + long_name.substr(0, 35) + "}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sel);
    const std::size_t mark = TexFile.Mark();
    DrawMomentArrowLabel(c.sel, c.first, c.second, c.firstBox, "rmomentp");
    EXPECT_EQ(TexFile.Text().substr(mark), c.out);
  }
}

// Whatever an earlier problem or mechanism left in the drawing state, a
// catalogue figure is the one a fresh run draws.
TEST_F(CatalogueFrameTest, FigureDoesNotDependOnTheStateBeforeIt) {
  for (const VariantParams& p : std::vector<VariantParams>{{1, 2, 1, 2, 1, 1, 1},
                                                           {9, 1, 2, 2, 1, 1, 1},
                                                           {16, 1, 1, 1, 1, 1, 1},
                                                           {14, 2, 2, 1, 1, 2, 1},
                                                           {106, 1, 2, 1, 1, 1, 3},
                                                           {110, 2, 1, 2, 1, 1, 1}}) {
    SCOPED_TRACE(p.p1);
    ResetState();
    const std::string fresh = CatalogueVariant(p);
    ResetState();
    LabelColor = "\\Red";
    BlockColor = "\\Blue";
    BlockCentered = 0;
    HingeGap = 4;
    ArrowSize = 9;
    WheelRadius = 3;
    PictureWidth = PictureHeight = 7;
    for (int k = 0; k <= 10; ++k) PointX[k] = PointY[k] = 17 + k;
    CoordinateName = " угол ";
    EXPECT_TEXT_EQ(fresh, CatalogueVariant(p));
  }
}

// Rows of a set over the whole catalogue, the options turning with the row
// and the set so that every value of each occurs.
std::vector<VariantParams> CatalogueRows(int set) {
  std::vector<VariantParams> rows;
  for (int r = 0; r < kSetVariants; ++r) {
    const int n = r + 7 * set;
    rows.push_back({1 + (n * 37 + set) % 126, 1 + n % 2, 1 + n / 2 % 2, 1 + n / 4 % 2,
                    1 + n * 7 % 10, 1 + n / 8 % 2, 1 + n % 5});
  }
  return rows;
}

// The variant boxes of a main document, each up to its closing "}}%".
std::vector<std::string> VariantBoxes(const std::string& doc) {
  const std::string open = "\\fboxsep=8pt\\noindent\\fbox{", close = "\n}}%\n";
  std::vector<std::string> boxes;
  for (std::size_t at = doc.find(open); at != std::string::npos; at = doc.find(open, at + 1)) {
    boxes.push_back(doc.substr(at, doc.find(close, at) + close.size() - at));
  }
  return boxes;
}

// Writes the rows as set 1 of problem 30 in the start folder dir and runs
// them from a fresh state, numbered from first, documents in memory; the
// run's message.
std::string RunRows(const std::filesystem::path& dir, const std::vector<VariantParams>& rows,
                    int first = 1) {
  WriteSetFile(dir, 7, 30, "1", rows);
  ProblemSetRequest request;
  request.tab = 7;
  request.problem = 30;
  request.first = first;
  request.count = static_cast<int>(rows.size());
  request.set = 1;
  RunEnvironment env;
  env.startDir = dir;
  env.documentsInMemory = true;
  ResetState();
  return RunProblemSet(request, env).message;
}

// Runs the rows as one set, then the variants numbered in `alone` each on
// its own (count 1, the same set number in another start folder, since the
// number is printed in each box): each must be its box of the whole run.
void ExpectVariantsAsAlone(const std::vector<VariantParams>& rows, std::vector<int> alone) {
  TempDir dir;
  ASSERT_EQ(RunRows(dir.path(), rows), "");
  const std::vector<std::string> full = VariantBoxes(TexFile.Text());
  ASSERT_EQ(full.size(), rows.size());
  TempDir alone_dir;
  for (int k : alone) {
    SCOPED_TRACE(k);
    ASSERT_EQ(RunRows(alone_dir.path(), {rows[static_cast<std::size_t>(k - 1)]}, k), "");
    const std::vector<std::string> one = VariantBoxes(TexFile.Text());
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TEXT_EQ(full[static_cast<std::size_t>(k - 1)], one[0]);
  }
}

TEST_F(CatalogueFrameTest, VariantAloneIsTheVariantInsideARun) {
  ExpectVariantsAsAlone(CatalogueRows(3), {1, 2, 9, 17, 30, 34});
}

// Figures that change the drawing state (65 places blocks by their corner
// and leaves it so; 60, 78 and 81 draw blue blocks; 93 draws at 0.8pt) do
// not change the variants after them.
TEST_F(CatalogueFrameTest, VariantsAfterStateChangingFiguresAreAsAlone) {
  ExpectVariantsAsAlone({{65, 1, 1, 1, 1, 1, 1},
                         {60, 2, 1, 1, 1, 1, 1},
                         {81, 1, 1, 1, 1, 1, 1},
                         {78, 1, 2, 1, 7, 1, 1},
                         {93, 1, 1, 1, 1, 1, 1},
                         {54, 1, 2, 2, 1, 1, 1},
                         {65, 2, 2, 2, 1, 1, 1},
                         {16, 1, 1, 1, 1, 1, 1}},
                        {2, 3, 4, 5, 6, 8});
}

// The catalogue's 153 figures (mechanisms 1..123 and the sub-variants of
// 124..126), the options turning with them.
std::vector<VariantParams> EveryFigure() {
  std::vector<VariantParams> all;
  for (int p1 = 1; p1 <= 123; ++p1) {
    all.push_back(
        {p1, 1 + p1 % 2, 1 + p1 / 2 % 2, 1 + p1 / 4 % 2, 1 + p1 % 10, 1 + p1 / 8 % 2, 1 + p1 % 5});
  }
  for (int p1 = 124; p1 <= 126; ++p1) {
    for (int p5 = 1; p5 <= 10; ++p5) {
      all.push_back({p1, 1 + p5 % 2, 1 + (p5 + p1) / 2 % 2, 1 + p5 / 4 % 2, p5, 1 + p1 % 2,
                     1 + (p5 + p1) % 5});
    }
  }
  return all;
}

// Every figure inside two different runs (in order, then reversed: other
// neighbours, another number) is the figure printed alone.
void ExpectEveryFigureAsAlone(bool reversed) {
  std::vector<VariantParams> all = EveryFigure();
  if (reversed) std::reverse(all.begin(), all.end());
  for (std::size_t from = 0; from < all.size(); from += kSetVariants) {
    const std::size_t to = std::min(all.size(), from + kSetVariants);
    const std::vector<VariantParams> rows(all.begin() + static_cast<std::ptrdiff_t>(from),
                                          all.begin() + static_cast<std::ptrdiff_t>(to));
    std::vector<int> alone;
    for (int k = 1; k <= static_cast<int>(rows.size()); ++k) alone.push_back(k);
    SCOPED_TRACE(Trace(rows.front()));
    ExpectVariantsAsAlone(rows, alone);
  }
}

TEST_F(CatalogueFrameTest, EveryFigureAloneIsAsInARun) { ExpectEveryFigureAsAlone(false); }
TEST_F(CatalogueFrameTest, EveryFigureAloneIsAsInAnotherRun) { ExpectEveryFigureAsAlone(true); }

// 124/3 and 124/5 draw at another unit, set inside their variant's box (a
// group in LaTeX), so the variants after them draw at 1pt again.
TEST_F(CatalogueFrameTest, AnotherUnitStaysInsideItsVariantBox) {
  TempDir dir;
  ASSERT_EQ(RunRows(dir.path(), {{124, 1, 1, 1, 3, 1, 1},
                                 {1, 1, 1, 1, 1, 1, 1},
                                 {124, 2, 2, 2, 5, 2, 4},
                                 {125, 1, 1, 1, 3, 1, 1},
                                 {124, 1, 1, 1, 3, 2, 5},
                                 {124, 1, 1, 1, 5, 1, 1}}),
            "");
  const std::string& doc = TexFile.Text();
  const std::vector<std::string> boxes = VariantBoxes(doc);
  ASSERT_EQ(boxes.size(), 6u);
  int inBoxes = 0;
  for (const std::string& box : boxes) inBoxes += CountOf(box, "\\unitlength=");
  EXPECT_EQ(inBoxes, CountOf(doc, "\\unitlength="));
  const char* units[] = {"0.64pt", "", "1.2pt", "", "0.64pt", "1.2pt"};
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    SCOPED_TRACE(k + 1);
    const std::string unit = units[k];
    if (unit.empty()) {
      EXPECT_EQ(CountOf(boxes[k], "\\unitlength="), 0);
    } else {
      EXPECT_NE(boxes[k].find("\\unitlength=" + unit + "\n\\noindent\\begin{picture}"),
                std::string::npos);
      EXPECT_NE(boxes[k].find("\\unitlength=1pt\n\\end{picture}"), std::string::npos);
    }
  }
}

// Sets the program draws itself over the whole bounds row, at every level,
// plain and named: every variant built, clean documents, no answer table.
TEST_F(CatalogueFrameTest, RandomSetsAtEveryLevel) {
  ExpectEverySetSound(7, {30}, [](const WholeSet&) {
    const std::string& main = TexFile.Text();
    EXPECT_EQ(CountOf(main, "\\begin{picture}"), 34);
    EXPECT_EQ(CountOf(main, "\\end{picture}"), 34);
    EXPECT_EQ(CountOf(main, " Составить уравнение движения системы."), 34);
    EXPECT_EQ(CountOf(AnswersFile.Text() + AnswersFile2.Text(), "tabular"), 0);
  });
}

// Whole sets over the catalogue at every level, plain and named: every
// variant built, clean documents, and no answer table.
TEST_F(CatalogueFrameTest, WholeSetsOfTheDrawnMechanisms) {
  TempDir dir;
  for (int set = 1; set <= 10; ++set)
    WriteSetFile(dir.path(), 7, 30, std::to_string(set), CatalogueRows(set));
  FillStudentList();
  NamedAssignmentsMode = true;
  WriteSetFile(dir.path(), 7, 30, SetFileText(), CatalogueRows(11));
  for (int level = 1; level <= 10; ++level) {
    for (bool named : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "level " << level << (named ? " named" : ""));
      const WholeSet set = RunWholeSet(7, 30, level, named, dir.path());
      EXPECT_EQ(set.result.message, "");
      const std::string& main = TexFile.Text();
      EXPECT_EQ(CountOf(main, "\\fboxsep=8pt\\noindent\\fbox{"), 34);
      EXPECT_EQ(CountOf(main, "\\begin{picture}"), 34);
      EXPECT_EQ(CountOf(main, "\\end{picture}"), 34);
      EXPECT_EQ(CountOf(main, " Составить уравнение движения системы."), 34);
      EXPECT_EQ(CountOf(AnswersFile.Text() + AnswersFile2.Text(), "tabular"), 0);
      for (const std::string& p : CheckDocuments(main, AnswersFile.Text(), AnswersFile2.Text())) {
        ADD_FAILURE() << p;
      }
    }
  }
}

}  // namespace
