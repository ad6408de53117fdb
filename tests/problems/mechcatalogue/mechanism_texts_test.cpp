// Statement texts of the mechanism catalogue ("Динамика" tab, problem 30):
// the quoted rows word for word, the pieces that mechanisms share, the
// lengths built from an option, and a sweep of every text 1..63 under every
// option (sound LaTeX, coordinate words as the catalogue names them).
#include "problems/mechcatalogue/mechanism_texts.h"

#include <string>
#include <vector>

#include "problems/mechcatalogue/catalogue_state.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/test_support.h"

namespace {

class MechanismTextTest : public StateTest {};

const std::string kOpening = "\\hfill\\parbox[b]{290pt}{\n";

// What WriteMechanismText writes for the parameters p.
std::string Text(const VariantParams& p) {
  SetVariant(p);
  const std::size_t mark = TexFile.Mark();
  WriteMechanismText();
  return TexFile.Text().substr(mark);
}

// The coordinate words of mechanisms 1..63, as the catalogue lists them.
std::string ExpectedCoordinateName(int p1, int p3, int p4) {
  const std::string rod = " угол поворота стержня  ";
  switch (p1) {
    case 41: return " перемещение пластины ";
    case 45:
    case 46:
    case 47: return " угол поворота спарника ";
    case 48: return " смещение призмы ";
    case 49: return " перемещение пресса ";
    case 52: return " угол поворота кривошипа ";
    case 58: return " угол поворота диска ";
    case 59: return " угол поворота стержня  $BC$ ";
    case 60: return p4 == 1 ? " горизонтальное перемещение пластины " : " угол поворота диска  ";
    case 62: return " угол поворота диска $A$ ";
    case 63: return p3 == 1 ? " угол поворота стержня  $AB$ " : " угол поворота стержня  $CB$ ";
    case 50:
    case 51:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 61: return rod;
    default: return "";
  }
}

// The problems of a statement's LaTeX: braces or "$" that do not balance,
// Cyrillic inside mathematics, an empty statement.
std::vector<std::string> StatementProblems(const std::string& text) {
  std::vector<std::string> problems;
  if (text.rfind(kOpening, 0) != 0) return {"no parbox opening"};
  const std::string body = text.substr(kOpening.size());
  if (body.find_first_not_of(" \n") == std::string::npos) problems.push_back("empty statement");
  int depth = 0;
  bool math = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(body[i]);
    if (c == '\\') {
      ++i;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth < 0) problems.push_back("a brace closes what it did not open");
    } else if (c == '$') {
      if (i + 1 < body.size() && body[i + 1] == '$') problems.push_back("\"$$\"");
      math = !math;
    } else if (math && c >= 0x80) {
      problems.push_back("Cyrillic inside mathematics");
    }
  }
  if (depth != 0) problems.push_back("braces do not balance");
  if (math) problems.push_back("an odd number of $");
  return problems;
}

TEST_F(MechanismTextTest, EveryTextUnderEveryOption) {
  for (int p1 = 1; p1 <= 63; ++p1) {
    const std::string plain = Text({p1, 1, 1, 1, 1, 1, 1});
    for (const VariantParams& p : OptionSweep(p1)) {
      SCOPED_TRACE(::testing::Message() << "mechanism " << p.p1 << " P2..P7 " << p.p2 << p.p3
                                        << p.p4 << p.p5 << p.p6 << p.p7);
      CoordinateName = " left over ";
      const std::string text = Text(p);
      for (const std::string& problem : StatementProblems(text)) ADD_FAILURE() << problem;
      EXPECT_EQ(CoordinateName, ExpectedCoordinateName(p.p1, p.p3, p.p4));
      // These texts read P2, P3 and P4 only.
      if (p.p2 == 1 && p.p3 == 1 && p.p4 == 1) EXPECT_EQ(text, plain);
    }
  }
}

// The rows quoted word for word, with their line ends.
TEST_F(MechanismTextTest, QuotedRowsExactly) {
  struct Case {
    VariantParams p;
    std::string text;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1},
       " Цилиндр массой $m_1$ жестко соединен с невесомым стержнем длиной $a$,\n"
       " к которому приложена вертикальная сила $F$. Радиус цилиндра $R$. \n"
       "Нить, параллельная основанию, по которому катится цилиндр,  связывает его с грузом "
       "массой $m_2$.\n"},
      {{1, 2, 2, 2, 1, 1, 1},
       " Цилиндр жестко соединен с однородным стержнем  массой $m_1$  длиной $a$,\n"
       " к которому приложена вертикальная сила $F$. Радиус цилиндра $R$. \n"
       "Цилиндр вращается вокруг неподвижной оси и нитью  связан с  диском массой $m_2$ радиуса "
       "$r$.\n"},
      {{10, 2, 2, 1, 1, 1, 1},
       " Сквозь муфту, закрепленную на вертикальном штоке, скользит  горизонтальный стержень, "
       "соединенный шарниром с ободом цилиндра.\n"
       "Масса цилиндра $m_1$, радиус --- $R$.\n"
       "Масса муфты $m_2$.\n"
       "К цилиндру приложен момент $M$, к штоку --- сила $F$.\n"},
      // The rod 4r, the radius 5r, the moment on disc B, no rod mass.
      {{50, 1, 2, 2, 1, 1, 1},
       " Оси двух дисков радиусами $r$ соединены стержнем длиной $4r$. \n"
       "  Диск $A$ массой $m_1$ катится по горизонтальной поверхности, другой, массой $m_2$, \n"
       "  --- по  цилиндрической поверхности радиусом  $R=5r$. К диску $B$ приложен момент $M$. "
       "\n"},
      {{50, 2, 1, 1, 1, 1, 1},
       " Оси двух дисков радиусами $r$ соединены стержнем длиной $3r$. \n"
       "  Диск $A$ массой $m_1$ катится по горизонтальной поверхности, другой"
       "  --- по  цилиндрической поверхности радиусом  $R=4r$. К диску $A$ приложен момент $M$. "
       "\n"
       " Масса стержня  $m_2$, массой диска $B$ пренебречь.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mechanism " << c.p.p1 << " P2..P4 " << c.p.p2 << c.p.p3
                                      << c.p.p4);
    EXPECT_TEXT_EQ(kOpening + c.text, Text(c.p));
  }
}

// Pieces quoted in the catalogue that a text must hold as written.
TEST_F(MechanismTextTest, QuotedPieces) {
  struct Case {
    VariantParams p;
    std::vector<std::string> has, hasNot;
  };
  const std::string oa = " К стержню $OA$ шарнирного механизма приложен момент $M$,";
  const std::string ab = " К стержню $AB$ шарнирного механизма приложен момент $M$,";
  const std::string across = " к шарниру $A$ -- горизонтальная сила $F$.";
  const std::string upright = " к шарниру $A$ -- вертикальная сила $F$.";
  const std::string block = " Масса цилиндра $m_1$, бруска --- $m_2$; $AO=AB=2a$, $AC=CD=a$.";
  const Case cases[] = {
      // 17, 18, 19 share the moment; 18 turns the force; 19 its masses.
      {{17, 1, 1, 1, 1, 1, 1}, {oa + "\n", across + "\n", block + "\n"}, {ab, upright}},
      {{18, 1, 2, 1, 1, 1, 1}, {ab + "\n", upright + "\n", block + "\n"}, {oa, across}},
      {{19, 1, 1, 1, 1, 1, 1},
       {oa, across, " Масса цилиндра $m_1$, стержня  $OA$ --- $m_2$; $AO=AB=a$.\n"},
       {"бруска"}},
      {{19, 2, 2, 1, 1, 1, 1},
       {ab, across, " Масса цилиндра $m_1$, стержня  $AB$ --- $m_2$; $AO=AB=a$.\n"},
       {"$OA$ --- $m_2$"}},
      // 5: the force at the middle of OA, its piece without a full stop.
      {{5, 1, 2, 1, 1, 1, 1}, {"\n К середине $OA$ приложена  горизонтальная сила $F$\n"}, {}},
      {{5, 2, 2, 1, 1, 1, 1}, {" К колесу приложен момент $M$."}, {"середине"}},
      // 22: the massless cylinder, and the rod's mass at the very end.
      {{22, 1, 2, 1, 1, 1, 1}, {" Масса стержня  $m_1$.\n"}, {" Масса цилиндра $m_1$."}},
      {{22, 1, 1, 1, 1, 1, 1}, {" Масса цилиндра $m_1$."}, {"стержня  $m_1$"}},
      // 33: the two lengths by P2.
      {{33, 1, 1, 1, 1, 1, 1}, {"\n$AB=a$, $BC=b$.\n"}, {}},
      {{33, 2, 1, 1, 1, 1, 1}, {"\n$AB=b$, $BC=a$.\n"}, {}},
      // 36: the larger cylinder's mass, or the mass of the one with M.
      {{36, 1, 1, 1, 1, 1, 1}, {" Масса цилиндра большего радиуса равна $m_2$.\n"}, {}},
      {{36, 1, 2, 1, 1, 1, 1}, {}, {"большего радиуса"}},
      // 42 and 43: the rims by P2, the trailing blanks kept.
      {{42, 1, 1, 1, 1, 1, 1}, {" Внешним ободом", "а внутренним ободом"}, {"Внутренним"}},
      {{43, 2, 1, 1, 1, 1, 1}, {" Внутренним ободом", "а внешним    ободом"}, {"Внешним"}},
      {{42, 1, 1, 1, 1, 1, 1}, {" радиус инерции $\\rho$"}, {"Масса штока"}},
      {{43, 1, 2, 1, 1, 1, 1}, {" Масса штока $m_2$."}, {"\\rho"}},
      // 61: the massless disc and the rod joining the axes.
      {{61, 1, 2, 1, 1, 1, 1}, {" Оси цилиндров соединены стержнем массой $m_1$. \n"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mechanism " << c.p.p1 << " P2..P4 " << c.p.p2 << c.p.p3
                                      << c.p.p4);
    ExpectPieces(Text(c.p), c.has, c.hasNot);
  }
}

// Texts that two mechanisms share differ in their one piece only.
TEST_F(MechanismTextTest, SharedTextsDifferInTheirPiece) {
  struct Case {
    int first, second;
    std::string firstPiece, secondPiece;
  };
  const Case cases[] = {
      {13, 23, ", вращаясь вокруг оси, проходящей через его обод,",
       " катится по горизонтальной поверхности и"},
      {41, 49,
       " Цилиндр радиусом  $R$  прижимается скошенным прессом (призмой) к пластине, скользящей по "
       "гладкой горизонтальной поверхности.",
       " Между цилиндром радиусом  $R$  и скошенным прессом (призмой) зажата пластина, скользящая "
       "по гладкой поверхности пресса."},
      {42, 43, "", ""},
  };
  for (const Case& c : cases) {
    for (int option = 0; option < 8; ++option) {
      const int p2 = 1 + option % 2, p3 = 1 + option / 2 % 2, p4 = 1 + option / 4;
      SCOPED_TRACE(::testing::Message() << "mechanisms " << c.first << ", " << c.second
                                        << " P2..P4 " << p2 << p3 << p4);
      std::string first = Text({c.first, p2, p3, p4, 1, 1, 1});
      const std::string second = Text({c.second, p2, p3, p4, 1, 1, 1});
      if (!c.firstPiece.empty()) {
        const std::size_t at = first.find(c.firstPiece);
        ASSERT_NE(at, std::string::npos);
        first.replace(at, c.firstPiece.size(), c.secondPiece);
      }
      EXPECT_TEXT_EQ(first, second);
    }
  }
  // 41 and 49 open with their own sentence.
  EXPECT_EQ(Text({41, 1, 1, 1, 1, 1, 1}).find(kOpening + " Цилиндр радиусом  $R$  прижимается"), 0u);
  EXPECT_EQ(Text({49, 1, 1, 1, 1, 1, 1}).find(kOpening + " Между цилиндром радиусом  $R$  и"), 0u);
}

// Lengths built from P4 (n = P4 + 2), as multiples of r.
TEST_F(MechanismTextTest, LengthsFromTheOption) {
  struct Case {
    int p1, p4;
    std::vector<std::string> has;
  };
  const Case cases[] = {
      {50, 1, {"длиной $3r$", "$R=4r$"}}, {50, 2, {"длиной $4r$", "$R=5r$"}},
      {51, 1, {"$R=2r$", "длиной $3r$"}}, {51, 2, {"$R=3r$", "длиной $4r$"}},
      {52, 1, {"$R=2r$", "длиной $3r$"}}, {52, 2, {"$R=3r$", "длиной $4r$"}},
      {53, 1, {"$R=2r$", "длиной $3r$"}}, {53, 2, {"$R=3r$", "длиной $4r$"}},
      {55, 1, {"$R=3r$", "длиной $4r$"}}, {55, 2, {"$R=4r$", "длиной $5r$"}},
      {56, 1, {"$R=3r$", "длиной $2r$"}}, {56, 2, {"$R=4r$", "длиной $3r$"}},
      {57, 1, {"длиной $4r$", "$\\alpha$"}}, {57, 2, {"длиной $5r$"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mechanism " << c.p1 << " P4 " << c.p4);
    ExpectPieces(Text({c.p1, 1, 1, c.p4, 1, 1, 1}), c.has,
                 c.p1 == 57 ? std::vector<std::string>{"$R="} : std::vector<std::string>{});
  }
}

// A mechanism without coordinate words leaves them empty, whatever an
// earlier variant left.
TEST_F(MechanismTextTest, MechanismWithoutCoordinateWordsEmptiesThem) {
  Text({45, 1, 1, 1, 1, 1, 1});
  ASSERT_NE(CoordinateName, "");
  Text({25, 2, 2, 2, 5, 2, 3});
  EXPECT_EQ(CoordinateName, "");
}

}  // namespace
