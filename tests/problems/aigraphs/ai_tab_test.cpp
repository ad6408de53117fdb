// The "Искусственный интеллект" tab: its routing, bounds and every routed
// problem as a whole set at every level, plain and named.
#include <algorithm>
#include <string>
#include <vector>

#include "problems/aigraphs/ai_routes.h"
#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class AITabTest : public AITest {
 protected:
  void TearDown() override {
    ClearRouteOverrides();
    AITest::TearDown();
  }
};

// Each entry is known by a text only its head writes and one only its variant writes.
TEST_F(AITabTest, IndexChoosesTheEntry) {
  struct Case {
    int index, level;
    const char* head;     // "" for nothing at all on either path
    const char* variant;
  } cases[] = {
      {0, 1, "", ""},
      {24, 1, "", ""},
      {255, 10, "", ""},
      {12, 1, "муравья", "{\\small $P="},
      {13, 1, "отжига", "\\mathbf{V}=[1,"},
      {14, 1, "\\newsavebox{\\pokolen}", "$Z=\\frc{x"},
      {15, 1, "\\newsavebox{\\genris}", "\\usebox{\\genris}"},
      {22, 1, "стационарное", "$P=$"},
      {23, 1, "\\newsavebox{\\vrsinss}", "\\usebox{\\vrsinss}"},
      {1, 1, "дифференциальным уравнением", "=0.$$"},
      {2, 3, "системой дифференциальных", "\\begin{array}{l}"},
      {3, 1, "упругого эквивалента", "\\dot p"},
      {4, 1, "рекуррентную", "\\vspace{5mm}"},  // index 4 is recursion,
      {5, 1, "частных производных", "u_x"},     // 5 the partial equation
      {10, 1, "нечеткими множествами", "$X\\cup Y$ =?"},
      {17, 2, "Саати", "\\parbox[t][24mm]"},
      {19, 1, "нечеткое правило", "$A=("},
      {20, 1, "увеличения нечеткости", "$K(1)="},
      {21, 1, "Известен результат", "$A\\dotplus B"},
      {6, 1, "\\newsavebox{\\vrsa}", "\\usebox{\\vrsa}"},
      {6, 10, "\\newsavebox{\\vrsb}", "\\usebox{\\vrsa}"},
      {7, 2, "первого прохода", "\\vector(2,1){100}"},
      {8, 5, "\\newsavebox{\\iink}", "$x_4$"},
      {9, 3, "\\newsavebox{\\vrsc}", "\\usebox{\\vrsc}"},
      {11, 4, "Хопфилда", "$y = ["},
      {16, 1, "два кластера", "$\\bar W_{2}$"},
      {16, 7, "три кластера", "$\\bar W_{3}$"},
      {18, 9, "Хэмминга", "\\speh\\Red{"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "index " << c.index << " level " << c.level);
    ResetState();
    const AIWritten head = AIHead(c.index, c.level);
    const AIWritten variant = AIVariant(c.index, {1, 1, 1, 1, 1, 1, 1}, c.level);
    if (*c.head == '\0') {
      EXPECT_EQ(head.main + head.ans + head.ans2 + variant.main + variant.ans + variant.ans2, "");
      continue;
    }
    EXPECT_NE((head.main + head.ans).find(c.head), std::string::npos);
    EXPECT_NE(variant.main.find(c.variant), std::string::npos);
  }
}

// Problems 12 and 13 share one generator and differ by its kind.
std::vector<std::pair<char, int>> gCalls;
void RecordHead(int kind) { gCalls.push_back({'h', kind}); }
void RecordVariant(int kind) { gCalls.push_back({'v', kind}); }

TEST_F(AITabTest, KindRowsReachOneGeneratorWithTheirKinds) {
  gCalls.clear();
  SetRouteOverride(8, 12, KindRoute<RecordHead, RecordVariant, 1>(12));
  SetRouteOverride(8, 13, KindRoute<RecordHead, RecordVariant, 2>(13));
  ActiveTab = 8;
  CallHeadEntry(12);
  CallVariantEntry(12);
  CallHeadEntry(13);
  CallVariantEntry(13);
  EXPECT_EQ(gCalls, (std::vector<std::pair<char, int>>{{'h', 1}, {'v', 1}, {'h', 2}, {'v', 2}}));
}

TEST_F(AITabTest, RoutedProblemsAndTheirTitles) {
  EXPECT_EQ(RoutedProblems(8),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
  // The list's numbering is not the modules' order.
  EXPECT_EQ(ProblemTitle(8, 4), "Рекурсия");
  EXPECT_EQ(ProblemTitle(8, 5), "Нестабильность дифф. уравнения в частных производных");
}

TEST_F(AITabTest, BoundRows) {
  const int rows[23][7] = {
      {14, 2, 5, 5, 3, 3, 5},       {6, 5, 5, 5, 5, 5, 5},         {5, 5, 3, 3, 3, 33, 32},
      {30, 5, 5, 5, 5, 5, 32},      {8, 5, 3, 3, 5, 5, 5},         {3, 5, 5, 5, 5, 5, 128},
      {3, 5, 5, 5, 5, 5, 5},        {11, 10, 10, 10, 10, 10, 10},  {11, 10, 10, 10, 10, 10, 10},
      {9, 9, 9, 9, 9, 9, 9},        {15, 4, 4, 4, 4, 4, 4},        {32, 32, 32, 32, 60, 60, 60},
      {32, 32, 32, 32, 79, 79, 79}, {7, 7, 3, 3, 8, 253, 253},     {20, 20, 20, 20, 20, 20, 20},
      {64, 64, 64, 64, 64, 64, 64}, {64, 64, 10, 10, 10, 10, 10},  {64, 64, 10, 10, 10, 10, 10},
      {32, 32, 32, 32, 32, 32, 32}, {10, 10, 10, 10, 16, 16, 16},  {6, 16, 16, 16, 16, 16, 16},
      {4, 4, 4, 4, 4, 4, 32},       {16, 16, 16, 16, 32, 32, 32},
  };
  const BoundTable& table = ParamRangeTable(8);
  for (int row = 1; row <= 41; ++row) {
    for (int k = 1; k <= 7; ++k) {
      int expected = 1;
      if (row <= 23) {
        expected = rows[row - 1][k - 1];
      } else if (row <= 31) {
        expected = k == 6 ? 33 : k == 7 ? 32 : 1;
      } else if (row == 32 || row == 34) {
        expected = 3;
      }
      EXPECT_EQ(table[7 * (row - 1) + k - 1], expected) << "row " << row << " bound " << k;
    }
  }
}

// The sets below are checked for line ends that shift a picture's drawing.
TEST_F(AITabTest, StraySpaceCheckFindsALineEndAfterAColourGroup) {
  const std::string shifted = "\\begin{picture}(1,1)\n\\Blue{\\put(0,0){x}}\n\\put(1,1){y}\n\\end{picture}\n";
  const std::string kept = "\\begin{picture}(1,1)\n\\Blue{\\put(0,0){x}}%\n\\put(1,1){y}\n\\end{picture}\n";
  EXPECT_EQ(ai_test::StraySpacesInPictures(shifted), (std::vector<std::string>{"line 2: \\Blue{\\put(0,0){x}}"}));
  EXPECT_TRUE(ai_test::StraySpacesInPictures(kept).empty());
  EXPECT_TRUE(ai_test::StraySpacesInPictures("\\Blue{x}\n").empty());  // outside a picture
}

// One test per problem keeps each within its time.
class EverySet : public AITabTest, public ::testing::WithParamInterface<int> {};

TEST_P(EverySet, IsSoundAtEveryLevel) {
  const int problem = GetParam();
  ExpectEverySetSound(8, {problem}, [problem](const WholeSet& set) {
    EXPECT_EQ(CountOf(TexFile.Text(), "\\end{picture}"), CountOf(TexFile.Text(), "\\begin{picture}"));
    for (const std::string& fault : ai_test::StraySpacesInPictures(TexFile.Text())) {
      ADD_FAILURE() << fault;
    }
    if (problem == 2 || problem == 5) {
      // The key has a column for each thing a row holds (the number, the
      // curve, for problem 2 its kind, in a named run the student) and no
      // empty one; the number's column is named too.
      const std::string& ans = AnswersFile.Text();
      const std::size_t columns = ans.find("\\begin{tabular}{") + 16;
      const std::size_t end = ans.find("\\end{tabular}");
      const int cells = (problem == 2 ? 3 : 2) + (set.named ? 1 : 0);
      EXPECT_EQ(CountOf(ans.substr(columns, ans.find('}', columns) - columns), "l"), cells);
      EXPECT_NE(ans.find("\\No & Уравнение кривой нестабильности"), std::string::npos);
      int rows = 0;
      for (std::size_t at = ans.find("\\hline", columns); at < end;) {
        const std::size_t next = std::min(ans.find("\\\\", at), end);
        const std::string row = ans.substr(at, next - at);
        if (row.find_first_of("0123456789") != std::string::npos && row.find('&') != std::string::npos) {
          ++rows;
          EXPECT_EQ(CountOf(row, "&"), cells - 1) << row;
        }
        at = next + 2;
      }
      EXPECT_EQ(rows, 34);
    }
    if (problem == 16 || problem == 18) {
      // The codes' table: one row per variant, the name in its last cell.
      EXPECT_EQ(CountOf(AnswersFile2.Text(), " \\\\"), 34 + 1);
      if (set.named) {
        EXPECT_EQ(CountOf(AnswersFile2.Text(), "Студент "), 34);
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(AI, EverySet,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                           21, 22, 23));

}  // namespace
