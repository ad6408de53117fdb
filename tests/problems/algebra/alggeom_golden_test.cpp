// Pinned texts of the "Алгебра, геометрия" problems: every head, plain and
// named, and one variant of the problems whose worked variant is not pinned
// beside its own checks.
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

// The heads as they read with a mathematics book named by the teacher.
class AlgGeomGoldenTest : public AlgGeomTest {
 protected:
  // The base setup runs first, so the book is added to the state that it leaves. Tests that call
  // `Variant` directly run with this book too.
  void SetUp() override {
    AlgGeomTest::SetUp();
    TakeTextbooks({"", "", "Сборник задач."});
  }
};

/// The textbook line that follows a head's statement: the teacher gave the
/// book no page, so none is printed.
const std::string kCite = "\\vskip1pt{\\small\\par\\noindentСборник задач.}\\\\\\noindent\n";

// Table-driven check of what `Head` writes to the problem text and to the answer table. Fragments
// used by several rows are built first; the rows then add the endings that depend on the mode.
// Where a problem appears both plain and named, the pair usually shows an extra empty column in
// the named header.
TEST_F(AlgGeomGoldenTest, Heads) {
  // Left without its row ending, because the plain head closes the row at once while the named one
  // inserts `&` first. The order-four header below is cut at the same place for the same reason.
  const std::string systemHeader3 =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n& det\n&$x_1$&$x_2$&$x_3$";
  const std::string systemHeader4 =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n& det\n&$x_1$&$x_2$&$x_3$&$x_4$";
  const std::string productHeader =
      "\\tabcolsep=2pt\n"
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "   & $det_1$ & $det_2$ \n"
      "&$A_{1,1}$&$A_{1,2}$&$A_{1,3}$&$A_{2,1}$&$A_{2,2}$&$A_{2,3}$&$A_{3,1}$&$A_{3,2}$&$A_{3,3}$"
      "&$x_1$ &$x_2$ &$x_3$    & det $A$ \n";
  // No `kCite` here: the head of problem 5 is expected without the textbook line even though a
  // book is set.
  const std::string productMain =
      "\\arraycolsep=2pt Умножить две матрицы, найти матрицу $A$ и решить уравнение $AX=B$.\n"
      "{\\small\\vskip2mm {\\small В ответе даны определители матриц, элементы матрицы $A$,  "
      "решение системы уравнений и определитель системы.}\\\\\\noindent}\n";
  const std::string generalMain =
      "Найти размерность $d$ пространства решений соответствующей однородной системы, его базис "
      "(фундаментальную систему решений) и общее решение системы линейных уравнений.\\\\ \n" +
      kCite;
  const std::string generalHeader =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "   & $d$ & базис & $x_1$ & $x_2$ & $x_3$ & $x_4$ & $x_5$ \n";
  const std::string equationHeader =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      " n  &$x_1$  &$x_2$  &$x_3$  &$x_4$  &$x_5$  &$x_6$ &Det";
  // Shared by problems 7 and 10. Problem 7 puts a newline before the row ending and problem 10
  // does not, so the newline stays in the rows of the table.
  const std::string matrixHeader =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "   &  $D_{1j}$ &$D_{2j}$ &$D_{3j}$ & det $D$";
  // Shared by problems 8 and 9, whose answer headers differ in listing two or three eigenvalues.
  const std::string eigenMain =
      "Найти собственные значения оператора, заданного в некотором базисе матрицей.\\\\ "
      "\\noindent" +
      kCite;
  const std::string triangleHeader =
      "\\tabcolsep=2pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      " n   &$S$ &$AB$\n &$BC$\n &$CA$\n"
      "   & $H_{A}$   & $H_{B}$   & $H_{C}$   & $M_{A}$   & $M_{B}$   & $M_{C}$";
  const std::string triangleMain =
      "Даны координаты вершин треугольника $ABC$. Найти его площадь и длины сторон, высот, "
      "медиан.\n{\\small\\\\ }\n" +
      kCite;
  const std::string crossMain =
      "Даны координаты вершин треугольника $ABC$.  Найти координаты точки $D$ пересечения  "
      "высоты, проведенной из вершины $V_h$  и медианы из $V_m$. Определить площадь "
      "треугольников $ABD$ и $ACD$. \\vskip1mm\n";
  // Already contains the row ending, so a named set gets no extra column here, and no newline
  // follows the `\hline`.
  const std::string crossAns =
      "\\tabcolsep=2pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "&$k_h$&$b_h$&$k_m$&$ b_m $ & $   x_D$ & $  y_D  $ & $ S_{ABD}  $ & $ S_{ACD}$ & "
      "$S_{ABC}$\\\\\\hline";
  // Expected only off tickets; the ticket row for problem 16 pins an empty statement with the
  // plain answer header.
  const std::string tetraStatement =
      "Заданы координаты вершин тетраэдра. Определить его объем и высоту, опущенную из вершины "
      "$V$.{\\small\\vskip2mm {\\small В ответе дан объем тетраэдра, площадь грани, на которую "
      "опущена высота, и высота.}}\n" +
      kCite;
  const std::string tetraHeader = "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n   & $V$ &$S$&$h$\n";
  // Kept without its tail: a ticket prints exactly this text, while the ordinary head adds a
  // small-type line break after it.
  const std::string linesStatement =
      "Найти расстояние между прямой, проходящей через точки $A$ и $B$ и  прямой, проходящей "
      "через точки $C$ и $D$.";
  const std::string linesHeader = "\\begin{tabular}{|l|l|l|l|}\\hline \n   & $h$\\\\\\hline \n";
  // The book is cited in a wrapper of its own here, with `\par` and `\vskip1mm` on both sides, so
  // `kCite` does not fit. The ticket row cuts this string at its first `\vskip1mm`, so that marker
  // must not appear earlier in the statement.
  const std::string basisMain =
      "Даны три вектора пространства $R^3$. Доказать, что эти векторы образуют базис в $R^3$, и "
      "найти координаты вектора $\\bar x$ в этом базисе.\\\\\\noindent \n"
      "\\vskip1mm{\\small\\par\\noindentСборник задач.\\par}"
      "\\vskip1mm\\noindent\n";
  const std::string basisHeader =
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n\\No\\ru & координаты $\\bar x$ \\\\\\hline\n";
  // One expected head: the problem and level passed to `Head`, the two mode flags set before the
  // call, and the box width and the two texts expected after it.
  struct Case {
    int index, level;
    bool named;
    int width;
    std::string main, ans;
    // Last and defaulted, so that only the ticket rows have to spell it out.
    bool ticket = false;
  } const cases[] = {
      {1, 1, false, 210, "Вычислить определитель матрицы.\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n    & det \n \\\\\\hline \n"},
      {1, 2, true, 210, "Вычислить определители матриц.\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n    & det \n    & det \n "
       "\\\\\\hline \n"},
      {2, 1, true, 125, "Вычислить определители матриц.\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n   & 1 & 2 \\\\\\hline \n"},
      {3, 1, false, 170,
       "Решить систему трех линейных уравнений с тремя неизвестными.\\\\ \n" + kCite,
       systemHeader3 + " \\\\\\hline \n"},
      {3, 1, true, 170,
       "Решить систему трех линейных уравнений с тремя неизвестными.\\\\ \n" + kCite,
       systemHeader3 + " &  \\\\\\hline \n"},
      {11, 1, true, 170,
       "Решить систему четырех линейных уравнений с четырьмя неизвестными.\\\\ \n" + kCite,
       systemHeader4 + " &  \\\\\\hline \n"},
      {4, 1, false, 165, generalMain, generalHeader + " \\\\\\hline \n"},
      {4, 1, true, 165, generalMain, generalHeader + " &  \\\\\\hline \n"},
      {5, 1, false, 200, productMain, productHeader + "  \\\\\\hline \n"},
      {5, 1, true, 200, productMain, productHeader + " & \\\\\\hline \n"},
      {6, 1, false, 195, " Решить матричное уравнение." + kCite,
       equationHeader + " \\\\\\hline \n"},
      {6, 1, true, 195, " Решить матричное уравнение." + kCite,
       equationHeader + " &  \\\\\\hline \n"},
      {7, 1, false, 200, "Найти определитель матрицы $D$.\\\\ \n" + kCite,
       matrixHeader + "\n \\\\\\hline \n"},
      {7, 1, true, 200, "Найти определитель матрицы $D$.\\\\ \n" + kCite,
       matrixHeader + "\n &  \\\\\\hline \n"},
      // Problem 10's header ends its row itself, also in named sets; its
      // large entries are answered in a smaller size.
      {10, 1, true, 200, "Найти определитель матрицы $D$.\\\\ \n",
       "\\tabcolsep=2pt\\footnotesize" + matrixHeader + " \\\\\\hline \n"},
      {8, 1, false, 130, eigenMain,
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n     &$\\lambda_1$&$\\lambda_2$ \n \\\\\\hline \n"},
      {9, 1, true, 180, eigenMain,
       "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n     &$\\lambda_1$&$\\lambda_2$&$\\lambda_3$ "
       "\n &  \\\\\\hline \n"},
      {12, 1, false, 200, "Найти значение $x$\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|}\\hline \n\\No & $x$\n  \\\\\\hline \n"},
      {12, 1, true, 200, "Найти значение $x$\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|}\\hline \n\\No & $x$\n & \\\\\\hline \n"},
      {12, 1, false, 200, "Найти значение $x$\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|}\\hline \n\\No & $x$\n  \\\\\\hline \n", true},
      // Problem 13 writes no header row.
      {13, 1, true, 180, "Найти определитель матрицы С.\\\\ \n",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n"},
      {14, 1, false, 170, triangleMain, triangleHeader + " \\\\\\hline \n"},
      {14, 1, true, 170, triangleMain, triangleHeader + " &  \\\\\\hline \n"},
      {15, 1, true, 170, crossMain, crossAns},
      {16, 1, false, 125, tetraStatement, tetraHeader + " \\\\\\hline \n"},
      {16, 1, true, 125, tetraStatement, tetraHeader + " &  \\\\\\hline \n"},
      // On tickets each variant states the problem with its vertex.
      {16, 1, false, 125, "", tetraHeader + " \\\\\\hline \n", true},
      {17, 1, true, 199, linesStatement + "{\\small\\\\\\noindent }\n", linesHeader},
      {17, 1, false, 199, linesStatement, linesHeader, true},
      {18, 1, false, 200, " \\noindent",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n& $a$& $b$ \n  \\\\\\hline \n"},
      {18, 1, true, 200, " \\noindent",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n& $a$& $b$ \n & \\\\\\hline \n"},
      {19, 1, true, 200,
       "\\centerline{Центр гиперболы совпадает с началом координат.} \\vskip3mm \\noindent",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n& $a$& $b$ \\\\\\hline \n"},
      {20, 1, true, 200,
       "Привести уравнение кривой к каноническому виду. В ответе у эллипса $a\\ge b$, у гиперболы "
       "$a$~--- действительная полуось.\\\\\\noindent\n",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n"
       " &Кривая&\\mc{$a$}&\\mc{$b$}&\\mc{$p$}\\\\\\hline \n"},
      // Problem 21 states nothing once: every variant has its own kind.
      {21, 1, true, 195, "",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
       "\\No\\ru & $x$ & $y$ & $z$ & $h$& $S$ & $\\cos\\alpha$& $V$& $\\bar e$& Прямая "
       "\\\\\\hline\n"},
      {22, 1, false, 195, "Найти центр кривой и определить ее тип.\\\\\\noindent ",
       "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
       "\\No\\ru & $x$ & $y$ & Кривая  \\\\\\hline\n"},
      {23, 1, true, 170, basisMain, basisHeader},
      // Tickets leave the textbook example out.
      {23, 1, false, 170, basisMain.substr(0, basisMain.find("\\vskip1mm")), basisHeader, true},
  };
  // The checks inside are non-fatal, so one run reports every head that differs instead of
  // stopping at the first.
  for (const Case& c : cases) {
    // Several rows share a problem number and differ only in mode, so the trace names the modes as
    // well.
    SCOPED_TRACE(testing::Message() << c.index << " at level " << c.level
                                    << (c.named ? " named" : "") << (c.ticket ? " ticket" : ""));
    // Each row starts from reset state, so nothing written or switched by the previous head can
    // decide the next result. The book, the in-memory outputs and the flags are set up again after
    // the reset and before `Head`, whose text depends on them.
    ResetState();
    TakeTextbooks({"", "", "Сборник задач."});
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    // Both flags are assigned for every row, including false, so a named or ticket row does not
    // carry over into the next one.
    NamedAssignmentsMode = c.named;
    TicketMode = c.ticket;
    const AlgWritten head = Head(c.index, c.level);
    EXPECT_EQ(VariantBoxWidth, c.width);
    // The head opens the `tabular` and leaves it open for the variants' rows, which is why none of
    // the expected answer texts contains an `\end{tabular}`.
    EXPECT_TRUE(AnswerTableOpen);
    EXPECT_TEXT_EQ(c.main, head.main);
    EXPECT_TEXT_EQ(c.ans, head.ans);
  }
}

// Problem 1 above level 1 with three large entries replaced (-12, 10 and -16
// of the second matrix become 1, 2, 3) and columns 2 and 4 exchanged.
TEST_F(AlgGeomGoldenTest, TwoDeterminantsOfOrderFour) {
  // `Variant` takes no level and no head is written here, so the global is set directly. Above
  // level 1 this problem prints two matrices, and the answer row carries both determinants,
  // matching the two `det` columns pinned for level 2 in the heads.
  Level = 2;
  const AlgWritten v = Variant(1, {1, 3, 1, 4, 1}, 7);
  EXPECT_TEXT_EQ(
      "1. \n"
      "\\hskip 20mm$\\begin{tabular}{|llll|}-1 & 0 & 3 & -2 \\\\ -4 & -4 & 0 & -2 \\\\ "
      "-1 & 6 & -8 & 0 \\\\ 0 & 3 & -4 & -1 \\\\ \\end{tabular}$\\vskip3.1mm\n"
      "2. \n"
      "\\hskip 20mm$\\begin{tabular}{|llll|}-2 & -1 & 5 & -2 \\\\ -4 & -8 & 2 & -2 \\\\ "
      "-1 & 2 & 1 & -2 \\\\ -1 & 5 & 3 & -1 \\\\ \\end{tabular}$\\vskip3.1mm\n",
      v.main);
  // The leading 7 is the variant number passed above. Expanding the first matrix along its top row
  // gives 32 + 0 + 102 + 32 = 166.
  EXPECT_EQ(v.ans, " 7&      166&     -120");
}

TEST_F(AlgGeomGoldenTest, TwoDeterminantsOfOrderThree) {
  Level = 1;
  const AlgWritten v = Variant(2, {1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      " Вычислить определители \\\\ \n"
      "\\vskip2mm $\\begin{tabular}{|lll|}-1 & \n0 & \n-1 \\\\ -1 & \n-1 & \n0 \\\\ -1 & \n-2 & \n"
      "-2 \\\\ \\end{tabular}$;\\hfill  $\\begin{tabular}{|lll|}-1 & \n0 & \n-1 \\\\ \n"
      "-2 & \n-2 & \n0 \\\\ \n-1 & \n-1 & \n-1 \\\\ \n\\end{tabular}$\\vskip4.1mm\n",
      v.main);
  // Expanding along the top rows gives -2 + 0 - 1 = -3 for the first matrix and -2 + 0 + 0 = -2
  // for the second. The text is pinned with its line breaks inside the cells, so a change in how
  // numbers are written shows up even when the values stay right.
  EXPECT_EQ(v.ans, " 1&    -3&    -2");
}

TEST_F(AlgGeomGoldenTest, SystemOfOrderFour) {
  Level = 5;
  const AlgWritten v = Variant(11, {1, 1, 1, 1, 1}, 23);
  EXPECT_TEXT_EQ(
      "$ 2\nx_1+2\nx_2+3\nx_3+x_4=13,$\\\\ \n"
      "$-x_1+2\nx_2-x_3-x_4=5,$\\\\ \n"
      "$-3\nx_1-12\nx_2+x_3-x_4=-46,$\\\\ \n"
      "\\noindent$-x_1-6\nx_2-x_3+x_4=-25.$\n",
      v.main);
  // The row holds the variant number, the determinant and then x1 to x4. Putting 2, 3.5, 1, -1
  // into the first equation gives 4 + 7 + 3 - 1 = 13, and the other three hold as well, so the
  // pinned answer can be checked by hand against the pinned system.
  EXPECT_EQ(v.ans, "23&    36&2&3.5&1&-1");
}

// Both factors alike (P5 + 1 = m1, P6 = P7): A1 = A2 with a zero diagonal.
TEST_F(AlgGeomGoldenTest, MatrixProduct) {
  // No variant number is passed, and the expected row begins with 1.
  const AlgWritten v = Variant(5, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\vskip2mm\\noindent$A=\\left[\\begin{array}{rrr}\\tabcolsep=1pt0 & 1 & 1 \\\\ \n"
      "-2 & 0 & 1 \\\\ \n1 & 1 & 0 \\\\ \n"
      "\\end{array}\\right]\\!\\!\\!\\cdot\\!\\!\\! "
      "\\left[\\begin{array}{rrr}\\arraycolsep=1pt\\tabcolsep=1pt\n"
      "0&1 & 1 \\\\ \n-2&0 & 1 \\\\ \n1&1 & 0 \\\\ \n"
      "\\end{array}\\right]$,  $B=\\left[\\begin{array}{r}-1 \\\\ \n2 \\\\ \n-1 \\\\ \n"
      "\\end{array}\\right]$\\vskip3pt\n",
      v.main);
  // In order: variant number, both factors' determinants, the nine entries of the product by rows,
  // the solution, and the determinant of the product. Each factor has determinant -1, so the
  // product has 1. The first entry is 0·0 + 1·(-2) + 1·1 = -1, and the solution (-1, -1, -1) turns
  // the product into B = (-1, 2, -1).
  EXPECT_EQ(v.ans, " 1&  -1&  -1&  -1&   1&   1&   1&  -1&  -2&  -2&   1&   2& -1& -1& -1&   1");
}

// Problem 7 with P5 = 2: C cancels the part below the diagonal, n = 1
// prints a bare plus before B^{-1}.
TEST_F(AlgGeomGoldenTest, MatrixAlgebraUpperTriangular) {
  const AlgWritten v = Variant(7, {1, 1, 1, 1, 2, 1, 1});
  EXPECT_TEXT_EQ(
      "\\arraycolsep=3pt\\vskip1mm \\noindent $A=\\left[\\begin{array}{rrr}\n"
      "2 & -1 & 1 \\\\ \n1 & 1 & 1 \\\\ \n1 & -1 & 0 \\\\ \n"
      "\\end{array}\\right]$, \\hfil\\allowbreak\\hfilneg $B=\\nobreak\\left[\\begin{array}{rrr}\n"
      "3 & -2 & 4 \\\\ \n1 & 1 & 2 \\\\ \n1 & -1 & 1 \\\\ \n"
      "\\end{array}\\right]$,\n{\\small\\\\ }\n"
      " $C=\\left[\\begin{array}{rrr}0 & 0 & 0\\\\\n-4 & 0 & 0\\\\\n-4 & 4 & 0\\\\\n"
      "\\end{array}\\right]$. $D=AB\n+B^{-1}+C.$\\vskip1mm",
      v.main);
  // The brackets are the rows of D. The entry in row 2, column 1 shows the cancelling: AB gives 5,
  // the inverse of B gives -1 and C gives -4, which add up to 0. With zeros below the diagonal the
  // determinant is the diagonal product 3·(-1)·(-3) = 9.
  EXPECT_EQ(v.ans, "1 &$[3,-4,15]$ &$[0,-1,9]$ &$[0,0,-3]$ &9");
}

// Problem 10: D = AB + C, C = A with a row and a column added.
TEST_F(AlgGeomGoldenTest, MatrixAlgebraSum) {
  const AlgWritten v = Variant(10, {13, 10, 4, 7, 1, 2, 3}, 4);
  EXPECT_TEXT_EQ(
      "\\arraycolsep=3pt\\vskip1mm \\noindent $A=\\left[\\begin{array}{rrr}\n"
      "7 & -3 & 11 \\\\ \n-1 & 1 & -2 \\\\ \n2 & -1 & 3 \\\\ \n"
      "\\end{array}\\right]$, \\hfil\\allowbreak\\hfilneg $B=\\nobreak\\left[\\begin{array}{rrr}\n"
      "-5 & -6 & -26 \\\\ \n2 & 1 & 8 \\\\ \n-1 & -1 & -5 \\\\ \n"
      "\\end{array}\\right]$,\n{\\small\\\\ }\n"
      " $C=\\left[\\begin{array}{rrr}13 & -6 & 46\\\\\n-1 & 1 & -4\\\\\n2 & -1 & 7\\\\\n"
      "\\end{array}\\right]$. $D=AB\n+C.$\\vskip1mm",
      v.main);
  // The top left entry is 7·(-5) + (-3)·2 + 11·(-1) + 13 = -39. Unlike the row of problem 7, this
  // one ends in a space after the determinant, and the exact comparison covers it.
  EXPECT_EQ(v.ans, "4 &$[-39,-62,-215]$ &$[8,10,40]$ &$[-13,-17,-68]$ &-198 ");
}

TEST_F(AlgGeomGoldenTest, HeightMeetsMedian) {
  const AlgWritten v = Variant(15, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\vskip2mm \\ \\ \\ $A(0,-1)\n,$ $B(4,4)\n,$ $C(6,1)\n.$ \\vskip1pt \\ \\ \\ "
      "$V_h=A$, $V_m=B$.\\\\ ",
      v.main);
  // BC has slope -3/2, so the height from A has slope 2/3 and intercept -1. The median from B runs
  // through the midpoint (3, 0) of AC, giving slope 4 and intercept -12. They meet at (3.3, 1.2).
  // The areas 3.85, 3.3 and 11 belong to ABD, ACD and the whole triangle, in the order of the
  // header's columns.
  EXPECT_EQ(v.ans, " 1& 0.667& -1.000&  4.000& -12.000& 3.300&  1.200&  3.850&  3.300& 11.00");
}

// On exam tickets the line break between B and C is left out.
TEST_F(AlgGeomGoldenTest, SkewLinesOnATicket) {
  // Must be set before `Variant`, because the mode decides the line breaks in the text it writes.
  TicketMode = true;
  const AlgWritten v = Variant(17, {1, 1, 1, 1, 1, 1, 1}, 9);
  EXPECT_TEXT_EQ(
      "\\parbox[t][16mm]{233pt}{ $A(6,1,1)$, \n $B(4,3,-1)$,\n $C(-3,-2,3)$, \n"
      " $D(-1,-1,10).$ }\n",
      v.main);
  // The distance is the triple product over the length of the cross product. AB = (-2, 2, -2) and
  // CD = (2, 1, 7) give (16, 10, -6), of length √392; its product with AC = (-9, -3, 2) is -186,
  // and 186 / √392 rounds to 9.3944.
  EXPECT_EQ(v.ans, " 9& 9.3944");
}

}  // namespace
