// Statement texts of the mechanism catalogue ("Динамика" tab, problem 30):
// the quoted rows word for word, the pieces that mechanisms share, the
// lengths built from an option, and a sweep of every text 1..126 under every
// option (sound LaTeX, coordinate words as the catalogue names them).
#include "problems/mechcatalogue/mechanism_texts.h"

#include <string>
#include <vector>

#include "problems/mechcatalogue/catalogue_state.h"
#include "problems/mechcatalogue/mechanism_catalogue.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/test_support.h"

namespace {

class MechanismTextTest : public StateTest {};

const std::string kOpening = "\\hfill\\parbox[b]{290pt}{\n";

// What WriteMechanismText writes for the parameters p (taken back from the
// channel, so that long sweeps do not pile up text).
std::string Text(const VariantParams& p) {
  SetVariant(p);
  const std::size_t mark = TexFile.Mark();
  WriteMechanismText();
  std::string text = TexFile.Text().substr(mark);
  TexFile.Rollback(mark);
  return text;
}

// The coordinate words of every mechanism, as the catalogue lists them.
std::string ExpectedCoordinateName(const VariantParams& p) {
  const std::string rod = " угол поворота стержня  ", crank = " угол поворота кривошипа ";
  const std::string cylinder = " угол поворота цилиндра ", corner = " угол поворота уголка  ";
  auto by = [](int option, const std::string& first, const std::string& second) {
    return option == 1 ? first : second;
  };
  switch (p.p1) {
    case 41: return " перемещение пластины ";
    case 45:
    case 46:
    case 47: return " угол поворота спарника ";
    case 48: return " смещение призмы ";
    case 49: return " перемещение пресса ";
    case 52: return crank;
    case 58: return " угол поворота диска ";
    case 59: return " угол поворота стержня  $BC$ ";
    case 60: return by(p.p4, " горизонтальное перемещение пластины ", " угол поворота диска  ");
    case 62: return " угол поворота диска $A$ ";
    case 63: return by(p.p3, " угол поворота стержня  $AB$ ", " угол поворота стержня  $CB$ ");
    case 50:
    case 51:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 61:
    case 65:
    case 66:
    case 73:
    case 74:
    case 75:
    case 82:
    case 83: return rod;
    case 64:
    case 71:
    case 72:
    case 85: return cylinder;
    case 67: return " угол поворота $\\varphi$ цилиндра $A$.";
    case 68: return by(p.p3, " высоту оси цилиндра ", " высоту груза ");
    case 69: return by(p.p2, " угол поворота диска ", rod);
    case 70:
      return by(p.p4, " координату $x$ бруска. ",
                std::string(" координату $x$ оси ") + by(p.p2, " блока", "цилиндра") + ".");
    case 76: return " угол поворота диска ";
    case 77: return " угол  ";
    case 78: return " угол  поворота стержня  ";
    case 79: return by(p.p4, " угол поворота цилиндра $C$", " угол поворота трубы $D$");
    case 80: return by(p.p4, " угол поворота стержня  $AB$ ", " угол поворота стержня  $BC$ ");
    case 84: return by(p.p4, " смещение призмы ", cylinder);
    case 86: return " угол поворота пластины  ";
    case 87: return by(p.p4, " смещение штока ", cylinder);
    case 88:
    case 89:
    case 90:
    case 91:
    case 93: return corner;
    case 92: return " угол поворота угольника  ";
    case 94:
    case 106: return " угол поворота стержня   ";
    case 95:
    case 96: return " угол поворота диска  ";
    case 97:
    case 98:
    case 107:
    case 108: return " угол поворота кривошипа  ";
    case 99: return " угол поворота стержня  $OA$  ";
    case 100: return " угол поворота стержня  $BC$  ";
    case 101: return " угол поворота стержня  $AC$  ";
    case 102:
    case 104: return by(p.p2, " угол поворота стержня   $AD$  ", " угол поворота стержня   $BC$  ");
    case 103: return by(p.p2, " угол поворота стержня   $AC$  ", " угол поворота стержня   $BC$  ");
    case 105: return by(p.p2, " угол поворота стержня   $AC$  ", " угол поворота стержня   $DK$  ");
    case 109: return " угол поворота стержня  $AB$ ";
    case 111: return by(p.p6, crank, " угол поворота стержня  $OA$");
    case 115:
    case 116: return " угол  ";
    case 118: return by(p.p2, " угол поворота стержня  $AC$ ", " угол поворота стержня  $BE$ ");
    case 119: return " угол ";
    case 81:
    case 110:
    case 112:
    case 113:
    case 114:
    case 117:
    case 120:
    case 121:
    case 122: return crank;
    case 123: return by(p.p2, " перемещение верхней пластины ", " перемещение нижней  пластины ");
    case 124:
      switch (p.p5) {
        case 1: return " угол поворота  ";
        case 2: return crank;
        case 3: return " угол поворота стержня $OB$ ";
        case 7: return by(p.p2, " угол поворота стержня $BC$ ", " угол поворота стержня $AB$ ");
        case 4:
        case 5:
        case 6: return rod;
        default: return " угол  ";
      }
    case 125:
      switch (p.p5) {
        case 1:
          return p.p7 == 1 || p.p7 == 3 ? " угол поворота стержня $AB$ "
                                        : " угол поворота стержня $BC$ ";
        case 6: return " угол поворота стержня $OB$ ";
        case 9: return by(p.p2, crank, " угол поворота  ");
        default: return crank;
      }
    case 126:
      switch (p.p5) {
        case 2: return " угол поворота стержня  $OB$ ";
        case 3: return " угол поворота стержня  $CD$ ";
        case 4: return " угол поворота стержня  $AB$ ";
        case 5:
          return p.p7 % 2 == 1 ? " смещение пластины " : " угол поворота диска ";
        case 6: return " угол поворота стержня $AB$ ";
        case 10: return " угол поворота стержня $OA$ ";
        default: return crank;
      }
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

// Every combination of the options a text may read: P2, P3, P4, P6 both
// ways, P5 1..10, P7 1..5.
std::vector<VariantParams> EveryOption(int p1) {
  std::vector<VariantParams> all;
  for (int c = 0; c < 16; ++c) {
    for (int p5 = 1; p5 <= 10; ++p5) {
      for (int p7 = 1; p7 <= 5; ++p7) {
        all.push_back({p1, 1 + c % 2, 1 + c / 2 % 2, 1 + c / 4 % 2, p5, 1 + c / 8, p7});
      }
    }
  }
  return all;
}

TEST_F(MechanismTextTest, EveryTextUnderEveryOption) {
  for (int p1 = 1; p1 <= 126; ++p1) {
    const std::string plain = Text({p1, 1, 1, 1, 1, 1, 1});
    for (const VariantParams& p : EveryOption(p1)) {
      SCOPED_TRACE(Trace(p));
      CoordinateName = " left over ";
      const std::string text = Text(p);
      for (const std::string& problem : StatementProblems(text)) ADD_FAILURE() << problem;
      EXPECT_EQ(CoordinateName, ExpectedCoordinateName(p));
      // The texts of 1..63 read P2, P3 and P4 only.
      if (p1 <= 63 && p.p2 == 1 && p.p3 == 1 && p.p4 == 1) {
        EXPECT_EQ(text, plain);
      }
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

// Rows of 64..126 quoted word for word, with their line ends; rows that end
// with TexWrite leave the line open for the task sentence.
TEST_F(MechanismTextTest, QuotedRowsOf64To126Exactly) {
  struct Case {
    VariantParams p;
    std::string text;
  };
  const Case cases[] = {
      // 65 on the rim: the word pair by P2, the rod's mass by P3.
      {{65, 2, 2, 1, 1, 1, 1},
       "На оси обода радиусом  $R$,  массой $m_1$, шарнирно закреплен стержень длиной $L$, "
       "скользящий одним концом по вертикальной плоскости. \n"
       "На другом конце стержня  шарнирно закреплен диск  радиусом  $r$, катящийся по  внутренней "
       "поверхности  обода.\n"
       "К диску приложен момент $M$. Качение обода по горизонтальной плоскости происходит без "
       "проскальзывания.\n"
       " Масса стержня  $m_2$. \n"},
      // 67 with P2 = 2: the rod on cylinder C, both moments.
      {{67, 2, 1, 1, 1, 1, 1},
       "Два цилиндра катятся по  плоскости, наклоненной под углом $\\alpha$. Точка массой $m_1$ "
       "расположена на ободе невесомого цилиндра $A$ радиусом  $R$. \n"
       "Стержень $AB$  массой $m_2$ лежит на невесомом цилиндре $C$ радиусом  $R/2$. Момент "
       "\\Brown{$M_1$} приложен к цилиндру $A$, момент \\Brown{$M_2$} ---  к цилиндру $C$, "
       "горизонтальная сила $F$ --- к стержню.\n"},
      // 70: the block rolls (P2 = 1); the cylinder's mass, J, the force on the block.
      {{70, 1, 2, 2, 7, 1, 1},
       "Блок массой $m_1$ с внешним  радиусом $R$ и внутренним $r$ катится без проскальзывания по "
       "бруску, скользящему по гладкой горизонтальной поверхности. \n"
       " По этому же бруску катится и цилиндр с неподвижной осью. Цилиндр и блок огибает "
       "горизонтальная нить.  Масса цилиндра $m_2$.\n"
       " Момент инерции блока $J$. На цилиндр действует момент $M$, на  блок  --- "
       "горизонтальная сила $F$. "},
      // 70: the cylinder rolls (P2 = 2); the bar's mass, no J, the force on the bar.
      {{70, 2, 1, 1, 5, 1, 1},
       "Цилиндр массой $m_1$ катится без проскальзывания по бруску, скользящему по гладкой "
       "горизонтальной поверхности. \n"
       " По этому же бруску катится и блок (внешний радиус $R$, внутренний --- $r$) с "
       "неподвижной осью. Цилиндр и блок огибает горизонтальная нить.  Масса бруска $m_2$.\n"
       " На  блок действует момент $M$, на  брусок --- горизонтальная сила $F$. "},
      // 78 with the cylinder (P2 = 2) and its mass (P3 = 1).
      {{78, 2, 1, 1, 1, 1, 1},
       " К концу стержня  длиной $2L$ и массой $m_1$ жестко прикреплен полуцилиндр радиусом $r$, "
       "массой которого пренебречь. Движение стержня, закрепленного шарниром $B$ в центре массы "
       "на цилиндре, приводит к перемещению бруска, гладкой стороной прижатого к вертикальной "
       "плоскости. К концу стержня  приложена сила $F$, к бруску --- $P$.\n"
       " Радиус цилиндра $r$.\n"
       " Качение полуцилиндра по бруску происходит без сопротивления и проскальзывания.\n"
       " Масса цилиндра  --- $m_2$.\n"},
      // 99 with P5 = 7, P2 = 2, P7 = 3.
      {{99, 2, 1, 1, 7, 1, 3},
       " Четыре стержня  образуют ромб со стороной $a$. Два стержня  шарнирно прикреплены к "
       "вертикальному штоку, два --- к неподвижному шарниру.  На осях $A$ и $B$ вращаются диски "
       "радиусами $r$, на дисках лежит брус. Качение дисков по брусу происходит без "
       "проскальзывания. \n"
       " Диск на оси $B$ жестко скреплен со стержнем $BC$.  Масса бруса равна $m_1$,  стержня  "
       "$AO$ --- $m_2$.   К диску приложен момент $M_1$, к стержню $BO$ --- $M_2$, к брусу --- "
       "вертикальная сила $F$. \n"},
      // 124/2: the lengths from P6 (P6 = 2: R = 5r, OA = 4r, AB = 4√2 r).
      {{124, 1, 2, 1, 2, 2, 1},
       " Диск радиусом $r$ катится по цилиндрической поверхности радиусом $R=5r$.  Шарнирный "
       "двухзвенник  $OAB$ соединяет ось диска и неподвижную опору в центре цилиндрической "
       "поверхности; \n"
       " $OA=4r$, $AB=4\\sqrt{2}\\,r$.  К  шарниру $A$ приложена горизонтальная сила $F$, к "
       "диску --- момент $M$.  Масса  кривошипа  равна $m_1$, \n"
       " масса диска --- $m_2$.\n"},
      // 125 with P5 = 10: the ring with the numbers of P6 = 1.
      {{125, 1, 1, 1, 10, 1, 1},
       " Кольцо с внутренним радиусом $r=40$~см и внешним $R=50$~см  опирается на два цилиндра "
       "одинакового радиуса $r_0=10$~см так, что его центр совпадает с опорой $O$.  Шарнирный "
       "двухзвенник  $OAB$ соединяет точку на внутренней поверхности кольца с неподвижной "
       "опорой; \n"
       " $OA=30$~см, $AB=50$~см.  К  шарниру $A$ приложена горизонтальная сила $\\vec F$, к "
       "правому цилиндру --- момент $M$.\n"
       " Масса кольца равна $m_1$, момент инерции $J_1$,  масса кривошипа  $OA$ --- $m_2$. "},
      {{125, 1, 2, 2, 10, 2, 1},
       " Кольцо с внутренним радиусом $r=30$~см и внешним $R=35$~см  опирается на два цилиндра "
       "одинакового радиуса $r_0=10$~см так, что его центр совпадает с опорой $O$.  Шарнирный "
       "двухзвенник  $OAB$ соединяет точку на внутренней поверхности кольца с неподвижной "
       "опорой; \n"
       " $OA=40$~см, $AB=50$~см.  К  шарниру $A$ приложена горизонтальная сила $\\vec F$, к "
       "правому цилиндру --- момент $M$.\n"
       " Масса левого цилиндра равна $m_1$, масса стержня  $AB$  --- $m_2$. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Trace(c.p));
    EXPECT_TEXT_EQ(kOpening + c.text, Text(c.p));
  }
}

// Pieces of 64..126 that options choose, quoted or built.
TEST_F(MechanismTextTest, PiecesOf64To126ByOption) {
  struct Case {
    VariantParams p;
    std::vector<std::string> has, hasNot;
  };
  const Case cases[] = {
      // 66: the pulley in the thread and its moment, only for P2 = 2.
      {{66, 2, 1, 1, 1, 1, 1}, {"\n Момент \\Brown{$M$} приложен к диску 2. \n"}, {"висит груз 2"}},
      {{66, 1, 1, 1, 1, 1, 1}, {"висит груз 2"}, {"диску 2"}},
      // 70's J: for P2 = 1, and for P2 = 2 only with P3 = 2.
      {{70, 2, 2, 1, 1, 1, 1}, {" Масса  блока $m_2$.\n Момент инерции блока $J$."}, {}},
      {{70, 2, 1, 1, 1, 1, 1}, {}, {"$J$"}},
      // 76 and 77: the moment's body by the split of P5, as the figures draw it.
      {{76, 1, 1, 1, 4, 1, 1}, {"к цилиндру $B$ --- момент $M$"}, {"цилиндру $A$ --- момент"}},
      {{76, 1, 1, 1, 5, 1, 1}, {"к цилиндру $A$ --- момент $M$"}, {"цилиндру $B$ --- момент"}},
      {{77, 1, 1, 1, 4, 1, 1}, {" К диску $A$ приложен момент $M$"}, {"диску $B$ приложен"}},
      {{77, 1, 1, 1, 5, 1, 1}, {" К диску $B$ приложен момент $M$"}, {"диску $A$ приложен"}},
      // 89's quoted masses (two blanks before m2).
      {{89, 1, 1, 1, 1, 1, 1}, {"\nМасса диска равна $m_1$, груза ---  $m_2$.\n"}, {}},
      // 99's rigid disc for each split of P5.
      {{99, 1, 1, 1, 2, 1, 1}, {" Диск на оси $A$ жестко скреплен со стержнем $OA$. "}, {}},
      {{99, 1, 1, 1, 3, 1, 1}, {" Диск на оси $A$ жестко скреплен со стержнем $AC$. "}, {}},
      {{99, 1, 1, 1, 7, 1, 1}, {" Диск на оси $B$ жестко скреплен со стержнем $BC$. "}, {}},
      {{99, 1, 1, 1, 8, 1, 5}, {" Диск на оси $B$ жестко скреплен со стержнем $OB$. ",
                                " диска на оси $A$ --- $m_2$. "}, {"стержня  $"}},
      // 101 with P7 = 5 gives m2 to the stem.
      {{101, 1, 1, 1, 1, 1, 5}, {" Масса штока $m_2$."}, {"бруса $m_2$"}},
      // 107: the letter of the cylinder with the moment from P2.
      {{107, 2, 1, 1, 1, 1, 1},
       {"\n  К цилиндру $B$ приложен момент $M$, к поршню --- горизонтальная сила $F$.\n"},
       {}},
      // 113: crank OB is body 2 whatever P3.
      {{113, 1, 1, 1, 1, 1, 1}, {"ее момент инерции $J$", " масса кривошипа $OB$ --- $m_2$."}, {}},
      {{113, 1, 2, 1, 1, 1, 1}, {"стержня $AD$ равна $m_1$", " масса кривошипа $OB$ --- $m_2$."}, {}},
      // 122: P3 = 1 gives m1 to cylinder A, as the figure numbers it.
      {{122, 1, 1, 1, 1, 1, 1}, {" Масса цилиндра $A$ равна $m_1$,"}, {"$BC$"}},
      // 124/9: the force on the piston, as the figure draws it.
      {{124, 1, 1, 1, 9, 1, 2}, {" Масса поршня $m_1$,", "К поршню приложена вертикальная сила $F$"}, {}},
      // 125/1: AB rigid with the cylinder for P7 1..2, BC for 3..5.
      {{125, 1, 1, 1, 1, 1, 2}, {"жестко скреплен стержень $AB$."}, {"скреплен стержень $BC$"}},
      {{125, 1, 1, 1, 1, 1, 3}, {"жестко скреплен стержень $BC$."}, {"скреплен стержень $AB$"}},
      // 125/4: the massless cylinder and the quoted mass of the slotted link.
      {{125, 1, 1, 1, 4, 1, 1}, {"\n Масса кулисы равна $m_1$. \n"}, {" Масса цилиндра $m_1$."}},
      {{125, 2, 1, 1, 4, 1, 1}, {" Масса цилиндра $m_1$."}, {"кулисы равна"}},
      // 126/8: the quoted mass of cylinder O for P2 = 2.
      {{126, 2, 1, 1, 8, 1, 1}, {"\n Масса цилиндра $O$ равна $m_1$. \n К диску $C$ приложен момент $M$."},
       {"диска $C$ равна"}},
      {{126, 1, 1, 1, 8, 1, 1}, {" Масса диска $C$ равна $m_1$, к цилиндру $O$ приложен момент $M$."},
       {"цилиндра $O$ равна"}},
      // 126/9: the rod fixed to the disc for P7 3..5.
      {{126, 1, 1, 1, 9, 1, 3}, {"\n Стержень $AC$  жестко скреплен с диском. \n"}, {"скреплен с кривошипом"}},
      {{126, 1, 1, 1, 9, 1, 2}, {" Цилиндр жестко скреплен с кривошипом $OB$."}, {"скреплен с диском"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Trace(c.p));
    ExpectPieces(Text(c.p), c.has, c.hasNot);
  }
}

// The edge cases of the coordinate words: 70's lists with their blanks, and
// 126/5's words agreeing with the symbol the frame writes.
TEST_F(MechanismTextTest, CoordinateWordsOfTheEdgeCases) {
  Text({70, 1, 1, 2, 1, 1, 1});
  EXPECT_EQ(CoordinateName, " координату $x$ оси  блока.");
  Text({70, 2, 1, 2, 1, 1, 1});
  EXPECT_EQ(CoordinateName, " координату $x$ оси цилиндра.");
  Text({70, 2, 1, 1, 1, 1, 1});
  EXPECT_EQ(CoordinateName, " координату $x$ бруска. ");
  for (int p7 = 1; p7 <= 5; ++p7) {
    SCOPED_TRACE(p7);
    Text({126, 1, 1, 1, 5, 1, p7});
    EXPECT_EQ(CoordinateName == " смещение пластины ", CoordinateSymbol(126, 1, 5, p7) == " $x$. ");
  }
  // 125/1: P7 = 2 fixes AB to the cylinder and names BC; P7 = 3 the reverse.
  EXPECT_NE(Text({125, 1, 1, 1, 1, 1, 2}).find("скреплен стержень $AB$"), std::string::npos);
  EXPECT_EQ(CoordinateName, " угол поворота стержня $BC$ ");
  EXPECT_NE(Text({125, 1, 1, 1, 1, 1, 3}).find("скреплен стержень $BC$"), std::string::npos);
  EXPECT_EQ(CoordinateName, " угол поворота стержня $AB$ ");
}

// A P5 outside the sub-variants takes the last one (125: the ring).
TEST_F(MechanismTextTest, SubVariantOutsideItsRangeTakesTheLast) {
  for (int p1 : {124, 125, 126}) {
    const std::string last = Text({p1, 1, 1, 1, 10, 1, 1});
    for (int p5 : {0, 11, 255}) {
      SCOPED_TRACE(::testing::Message() << p1 << " P5 " << p5);
      EXPECT_EQ(Text({p1, 1, 1, 1, p5, 1, 1}), last);
    }
  }
  EXPECT_NE(Text({125, 1, 1, 1, 0, 1, 1}).find(" Кольцо с внутренним радиусом $r=40$~см"),
            std::string::npos);
}

// The rod's word is Cyrillic throughout: no "стержня" begun with the Latin
// "c", which prints alike but breaks searching and hyphenation.
TEST_F(MechanismTextTest, RodWordIsCyrillicIn64To126) {
  const std::string latin = std::string("c") + "тержня";
  for (int p1 = 64; p1 <= 126; ++p1) {
    for (const VariantParams& p : OptionSweep(p1)) {
      SCOPED_TRACE(Trace(p));
      EXPECT_EQ(CountOf(Text(p) + CoordinateName, latin), 0);
    }
  }
}

}  // namespace
