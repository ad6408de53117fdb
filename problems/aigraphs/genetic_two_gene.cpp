// Genetic algorithm on two-gene chromosomes ("Искусственный интеллект" tab, problem 14).
#include "problems/aigraphs/genetic_two_gene.h"

#include <string>
#include <utility>

#include "figures/blocks.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Prints an exercise on a small genetic algorithm and computes its answer row. The head writes the
// statement and stores two pictures as saveboxes, the exchange scheme and the empty population. A
// variant places both boxes, writes the genes into the squares and then evolves the same genes.
// The quality function exists twice, calculated here and typeset in the variant, both from P1 to
// P4 with 4 taken off the first two, so a change to one needs the same change in the other. The
// head must run first, because the variant refers to its boxes.
double ChromosomeQuality(int x, int y) {
  const int k1 = VariantParam1 - 4, k2 = VariantParam2 - 4, k3 = VariantParam3, k4 = VariantParam4;
  return (x + k1 * y + k2) / static_cast<double>(k4 * x * x + k3 * y * y + 1);
}

// An invisible letter sets the size of the box, so the squares differ only in their fill. The
// closing percent sign keeps the line end from adding a space.
void Square(const char* name, const char* colour) {
  TexWriteLn(std::string("\\newsavebox{\\") + name + "}\\sbox{\\" + name + "}{\\fcolorbox{black}{" + colour +
             "}{\\phantom{\\small e}}}%");
}

// A chromosome of the scheme: the y gene below, the x gene 13 units above.
void Column(const char* below, const char* top, double x, double y) {
  PutBox(below, x, y);
  PutBox(top, x, y + 13);
  TexWriteLn("%");
}

}  // namespace

void AI14Head() {
  BlockCentered = 0;
  VariantBoxWidth = 190;
  // "After four stages" is the population that four replacements leave: its
  // total and best close the row, after the totals on the way.
  TexWriteLnAns(
      "{\\small Столбец $k$ --- общее качество популяции после $k$-го этапа ($0$ --- начальной), "
      "max --- наибольшее качество хромосомы после четвертого этапа.}\\par");
  OpenAnswerTable(7);
  TexWriteAns("\\No\\ru & 0 & 1 & 2 & 3 & 4 & max \\\\\\hline");
  TexWriteLn(
      " Дана начальная популяция из четырех хромосом с двумя генами $x$ и $y$.  Показатель качества "
      "хромосомы оценивается функцией $Z$. При равном качестве   хромосом предпочтение отдается "
      "хромосоме с большим номером. На каждом этапе хромосома $a$  с высшим качеством порождает четыре "
      "новых хромосомы $b_1$, $c_1$, $b_2$, $c_2$, обмениваясь генами с  двумя хромосомами  $b$ и $c$ "
      "более низкого качества ($c$~--- вторая по качеству, $b$~--- третья) по указанной схеме.  "
      "Популяцию следующего этапа образуют только эти четыре новые хромосомы; хромосомы $a$, $b$, "
      "$c$ и хромосома с низшим качеством из нее выбывают. Хромосомы начальной популяции пронумерованы "
      "слева направо, новые хромосомы получают номера 1, 2, 3, 4 в порядке $b_1$, $c_1$, $b_2$, "
      "$c_2$.\\par Найти максимальный "
      "показатель качества хромосомы в популяции и общее качество популяции после четырех этапов "
      "эволюции. \\\\\\noindent ");
  Square("pred", "red");
  Square("pgreen", "green");
  // Filled white despite its name; in the scheme it marks the y gene of b, in b itself and in its
  // child b_2.
  Square("pmagenta", "white");
  Square("pblue", "blue");
  Square("pcyan", "cyan");
  Square("pyellow", "yellow");
  BeginSbox("pokolen");
  Column("pred", "pgreen", 0, 40);
  Column("pmagenta", "pblue", 26, 40);
  Column("pcyan", "pyellow", 52, 40);
  // The children from left to right: b_1 and c_1 keep the red y of a and take x from b and c,
  // while b_2 and c_2 keep the green x of a and take y from b and c. The arrays nx and ny in
  // AI14Variant encode this same picture.
  Column("pred", "pblue", -13, 0);
  Column("pred", "pyellow", 13, 0);
  Column("pmagenta", "pgreen", 39, 0);
  Column("pcyan", "pgreen", 65, 0);
  DrawVector(3, -2, 6, 56, 60);
  DrawVector(1, -1, 6, 56, 40);
  DrawVector(1, -3, 6, 43, 15);
  DrawVector(-1, -3, 6, 43, 15);
  DrawVector(-1, -1, 26, 58, 36);
  DrawVector(-1, -1, 52, 58, 36);
  DrawVector(1, -4, 32, 36, 8);
  DrawVector(1, -4, 58, 36, 8);
  PutLabel("$a$", 6, 65);
  PutLabel("$b$", 32, 65);
  PutLabel("$c$", 58, 65);
  PutBlueLabel("I.", -13, 51);
  PutBlueLabel("II.", -26, 11);
  PutLabel("$b_1$", -8, -12);
  PutLabel("$c_1$", 16, -12);
  PutLabel("$b_2$", 43, -12);
  PutLabel("$c_2$", 69, -12);
  EndSboxPic();
  BeginSbox("hromos");
  for (int i = 0; i < 4; ++i) {
    DrawBlock(5, 100 + 20 * i, 44, 0, 12, 12);
    DrawBlock(5, 100 + 20 * i, 32, 0, 12, 12);
  }
  PutLabel("$x$", 91, 54);
  PutLabel("$y$", 91, 42);
  EndSboxPic();
}

void AI14Variant() {
  BinaryDigits e, f;
  ToBinaryDigits(static_cast<byte>(VariantParam7 - 1), e);
  ToBinaryDigits(static_cast<byte>(VariantParam6 - 1), f);
  int x[5] = {}, y[5] = {};
  // The x genes rise by 1 or 2 from one chromosome to the next, so they are distinct. Digits 1, 0,
  // 1 give -5, -3, -2, 0.
  x[1] = -3 * e[1] + e[2] - 2;
  for (int i = 1; i <= 3; ++i) x[i + 1] = x[i] + 1 + e[i];
  bool chosen[12] = {};
  for (int i = 1; i <= 4; ++i) {
    // With binary digits v starts in 1..4 and moves up past values already used, so the y genes
    // are distinct too. At worst four starts at 4 become 4, 5, 6, 7, that is y = 1..4, which stays
    // inside chosen.
    int v = 2 * f[i] + e[i] + 1;
    while (chosen[v]) ++v;
    chosen[v] = true;
    y[i] = v - 3;
  }
  BeginPicture(110, 75, -25, -1);
  PutBox("pokolen", 0, 0);
  PutBox("hromos", 0, 0);
  TexWriteLn("%");
  // The squares span heights 44..56 and 32..44; a small number stands 6
  // units high, so its baseline goes 3 above the square's bottom.
  for (int i = 1; i <= 4; ++i) {
    PutNumber(20 * i + 83, 47, x[i]);
    PutNumber(20 * i + 83, 35, y[i]);
  }
  EndPicture();
  TexWrite("$Z=\\frc{x");
  WriteTerm(VariantParam1 - 4, "y");
  WriteSignedNumLn(VariantParam2 - 4);
  TexWrite("}{");
  WriteFirstTerm(VariantParam4, "x^2");
  WriteTerm(VariantParam3, "y^2+1}$");
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  double q[5] = {};
  // Five passes for four replacements: pass 1 rates the initial population for column 0, and pass
  // 5 only rates the last one. The array q lives outside the loop because its sorted values are
  // needed afterwards.
  for (int stage = 1; stage <= 5; ++stage) {
    int idx[5] = {0, 1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) q[i] = ChromosomeQuality(x[i], y[i]);
    const double total = q[1] + q[2] + q[3] + q[4];
    // Only a strictly greater left neighbour moves: equal qualities keep
    // their order, so the larger number counts as the better chromosome.
    for (int pass = 3; pass >= 1; --pass) {
      for (int i = 1; i <= pass; ++i) {
        if (q[i] > q[i + 1]) {
          std::swap(q[i], q[i + 1]);
          std::swap(idx[i], idx[i + 1]);
        }
      }
    }
    TexWriteAns("&" + Str(total, 5, 3));
    if (stage == 5) break;  // the population after the fourth stage
    // After the ascending sort idx[4] is the best chromosome and idx[1] the worst, which has no
    // offspring. Qualities 0.2, 0.5, 0.5, 0.1 sort to numbers 4, 1, 2, 3, so a = 3, c = 2, b = 1.
    const int a = idx[4], b = idx[2], c = idx[3];
    // The children are built aside because x and y still hold the parents. With a = (1, 2), b =
    // (3, 4), c = (5, 6) they are (3, 2), (5, 2), (1, 4), (1, 6).
    const int nx[5] = {0, x[b], x[c], x[a], x[a]};
    const int ny[5] = {0, y[a], y[a], y[b], y[c]};
    for (int i = 1; i <= 4; ++i) {
      x[i] = nx[i];
      y[i] = ny[i];
    }
  }
  // The loop was left after sorting, so q[4] is the best quality of the population after the
  // fourth stage.
  TexWriteAns("&" + Str(q[4], 5, 3));
}
