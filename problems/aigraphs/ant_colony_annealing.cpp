// Ant colony tours and annealing on K6 ("Искусственный интеллект" tab, problems 12 and 13).
#include "problems/aigraphs/ant_colony_annealing.h"

#include <cmath>
#include <string>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// The head's level, which the variants of this problem read.
int gLevelCopy = 1;

// Data of one variant, passed from BuildFrame to the solvers. Vertices and drawn numbers count
// from 1, so index 0 stays unused. L and tau are filled in both directions, so an edge can be read
// as [i][j] or [j][i]. The solvers change it as they go: RunAnts rewrites tau and AnnealingData
// replaces R[4].
struct Frame {
  int n = 5;
  int L[7][7] = {};
  double tau[7][7] = {};
  int R[7] = {};
};

std::string I(int v) { return std::to_string(v); }

// A vertex index kept in 1..5 while searching for a free one.
int WrapVertexIndex(int a) { return a >= 1 && a <= 5 ? a : 1; }

// The complete graph of the variant: points, distances, pheromone, the
// drawn numbers, and its figure.
Frame BuildFrame(int kind) {
  Frame f;
  // Kind 1 gives the five vertices of the ant problem, kind 2 the six of annealing.
  f.n = kind + 4;
  HingeGap = 5;
  const int p[8] = {0, VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                    VariantParam5, VariantParam6, VariantParam7};
  // The second three numbers are derived from the first three: VariantParam5 = 10 gives R[1] = 30
  // and R[4] = 110 - 30 + 1 = 81.
  for (int b = 1; b <= 3; ++b) {
    f.R[b] = p[4 + b] + 20;
    f.R[3 + b] = 110 - f.R[b] + b;
  }
  BinaryDigits d1, d2, d3, d4;
  // The parameters count from 1, so 1 is taken off before the split and a parameter of 1 gives
  // digits that are all 0.
  ToBinaryDigits(static_cast<byte>(p[1] - 1), d1);
  ToBinaryDigits(static_cast<byte>(p[2] - 1), d2);
  ToBinaryDigits(static_cast<byte>(p[3] - 1), d3);
  ToBinaryDigits(static_cast<byte>(p[4] - 1), d4);
  static constexpr double kBase[6][2] = {{3, 0}, {0, 20}, {15, 35}, {30, 20}, {27, 0}, {15, 17}};
  for (int k = 1; k <= 6; ++k) {
    PointX[k] = kBase[k - 1][0];
    PointY[k] = kBase[k - 1][1];
  }
  // Each of the first five points moves from its base place by 0, 1, 3 or 4 in x and in y. The
  // sixth, near the middle, stays where it is.
  for (int k = 1; k <= 5; ++k) {
    PointX[k] += d1[k] + 3 * d2[k];
    PointY[k] += d3[k] + 3 * d4[k];
  }
  PictureWidth = 100;
  PictureHeight = 80;
  FitPointsToPicture(f.n, 0);
  for (int i = 1; i <= f.n; ++i) {
    // The int L drops the fraction after the division by kind: for annealing a distance of 37
    // becomes 18.
    for (int j = 1; j <= f.n; ++j) f.L[i][j] = RoundedDistance(i, j) / kind;
  }
  for (int i = 1; i <= 5; ++i) {
    // The smaller vertex number picks the digit from d4 and the larger one from d3, and both
    // directions get the same value. The added 1 keeps the pheromone between 1 and 3, so no edge
    // has zero weight.
    for (int j = i; j <= 5; ++j) f.tau[i][j] = f.tau[j][i] = d4[i] + 1 + d3[j];
  }
  BeginPicture(60, 48, -10, 35 - 20 * (kind - 1));
  TexWriteLn("\\Red{%");
  for (int k = 1; k <= f.n; ++k) {
    DrawRingAtPoint(k);
    PutNumber(PointX[k] - 2, PointY[k] - 2, k);
  }
  TexWriteLn("}%");
  SetLineWidth(8);
  TexWriteLn("\\Blue{%");
  for (int i = 1; i < f.n; ++i) {
    for (int j = i + 1; j <= f.n; ++j) DrawBarBetweenHinges(i, j);
  }
  TexWriteLn("}%");
  EndPicture();
  return f;
}

// One ant from vertex 1; offset 0 reads R[1..3], offset 3 reads R[4..6].
// Returns the closed tour's length; tour[1..4] gets the visited vertices.
int AntTour(Frame& f, int offset, int tour[5]) {
  bool visited[6] = {};
  int c = 1, length = 0;
  // Only three choices need a drawn number; after them a single vertex is left, and it becomes
  // tour[4].
  for (int s = 1; s <= 3; ++s) {
    visited[c] = true;
    std::vector<int> cand;
    std::vector<double> w;
    // Candidates are gathered in ascending order because ChooseBySector lays its sectors in list
    // order, and the statement promises sorting by vertex number.
    for (int j = 1; j <= 5; ++j) {
      if (visited[j]) continue;
      cand.push_back(j);
      // Pheromone times inverse distance, as in the formula with both exponents 1. The factor 100
      // cancels when ChooseBySector divides by the total. L must not be 0 here.
      w.push_back(f.tau[c][j] * (100.0 / f.L[c][j]));
    }
    const int next = ChooseBySector(cand, w, f.R[s + offset]);
    length += f.L[c][next];
    tour[s] = next;
    c = next;
  }
  visited[c] = true;
  for (int j = 2; j <= 5; ++j) {
    if (!visited[j]) tour[4] = j;
  }
  // The last two edges: to the remaining vertex and from it back to vertex 1.
  length += f.L[c][tour[4]] + f.L[tour[4]][1];
  TexWriteAns("&1-");
  for (int s = 1; s <= 4; ++s) TexWriteAns(I(tour[s]) + "-");
  TexWriteLnAns("1 & " + I(length));
  return length;
}

// Writes the answer row: the variant number, then a path and a length from each AntTour call. The
// level saved by AI12Head decides between one ant and two, so the head has to run before the
// variants.
void RunAnts(Frame& f) {
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  const bool two = gLevelCopy != 1;
  if (two) {
    // The two-ant problem starts from an even layer of 1, which replaces the pheromone drawn in
    // BuildFrame.
    for (int i = 1; i <= 5; ++i) {
      for (int j = 1; j <= 5; ++j) f.tau[i][j] = 1;
    }
  }
  int tour[5] = {};
  const int l1 = AntTour(f, 0, tour);
  if (!two) return;
  const double delta = 100.0 / l1;
  int prev = 1;
  // Walks the five edges of the first tour, the fifth returning to vertex 1. A tour has no
  // repeated edge, so setting 1 + delta equals adding to the layer: a length of 80 gives 1 + 1.25
  // = 2.25.
  for (int s = 1; s <= 5; ++s) {
    const int v = s <= 4 ? tour[s] : 1;
    f.tau[prev][v] = f.tau[v][prev] = 1 + delta;
    prev = v;
  }
  int second[5] = {};
  // Offset 3 gives the second ant R[4..6], so it does not reuse the first ant's numbers.
  AntTour(f, 3, second);
}

// Prints the edge table and the drawn numbers, then solves. The pheromone column appears only at
// level 1, since the two-ant statement fixes the starting pheromone at 1; that problem prints six
// numbers instead of three.
void AntColonyData(Frame& f) {
  const bool one = gLevelCopy == 1;
  TexWriteLn(one ? "\\hfill\\parbox{92pt}{\\scriptsize\\begin{tabular}{c|c|c}Ребро &$L_{k,j}$&$\\tau_{k,j}$\\\\\\hline"
                 : "\\hfill\\parbox{72pt}{\\scriptsize\\begin{tabular}{c|c}Ребро &$L_{k,j}$\\\\\\hline");
  for (int i = 1; i <= 4; ++i) {
    for (int j = i + 1; j <= 5; ++j) {
      std::string row = "$" + I(i) + "-" + I(j) + "$ & " + I(f.L[i][j]);
      if (one) row += " & " + FmtReal(f.tau[i][j]);
      TexWriteLn(row + "\\\\");
    }
  }
  TexWrite("\\hline\\end{tabular}}\\vskip2mm {\\small $P=");
  if (one) {
    TexWriteLn(I(f.R[1]) + ",");
    TexWriteLn(I(f.R[2]) + ",");
    TexWriteLn(I(f.R[3]) + "$.}");
  } else {
    for (int b = 1; b <= 5; ++b) TexWrite(I(f.R[b]) + ",");
    TexWrite(I(f.R[6]) + "$.}");
  }
  RunAnts(f);
}

// Sums six edges over places 1 to 7. Both end places must hold vertex 1 for the cycle to be
// closed.
int TourLength(const Frame& f, const int tour[8]) {
  int s = 0;
  for (int k = 1; k <= 6; ++k) s += f.L[tour[k]][tour[k + 1]];
  return s;
}

void AnnealingData(Frame& f) {
  TexWriteLn("\\hfill\\parbox{58pt}{\\tabcolsep=2pt\\scriptsize\\begin{tabular}{c|c}Ребро &$L_{i,j}$\\\\\\hline");
  for (int i = 1; i <= 5; ++i) {
    for (int j = i + 1; j <= 6; ++j) TexWriteLn("$" + I(i) + "-" + I(j) + "$ & " + I(f.L[i][j]) + " \\\\");
  }
  TexWrite("\\hline\\end{tabular}}");
  BinaryDigits a, b, c, e, fd, g;
  ToBinaryDigits(static_cast<byte>(VariantParam4 - 1), a);
  ToBinaryDigits(static_cast<byte>(VariantParam3 - 1), b);
  ToBinaryDigits(static_cast<byte>(VariantParam1 - 1), c);
  // Places 1 and 7 are the fixed start and end; places 2 to 6 are filled below.
  int tour[8] = {1, 1, 0, 0, 0, 0, 0, 1};
  bool used[6] = {};
  for (int k = 1; k <= 5; ++k) {
    // The digit sum proposes 1 to 4, and a taken value moves on to the next free one, with 5
    // followed by 1. Five draws for five values always find a place. Sums 0, 1, 0, 2, 0 give 1, 2,
    // 3, 4, 5, hence the cycle 1-2-3-4-5-6-1.
    int v = a[k] + b[k] + c[k] + 1;
    while (used[v]) v = WrapVertexIndex(v + 1);
    used[v] = true;
    tour[k + 1] = v + 1;
  }
  TexWrite("\\vskip-50pt{\\footnotesize $\\mathbf{V}=[1,");
  for (int k = 1; k <= 5; ++k) TexWriteLn(I(tour[k + 1]) + ",");
  TexWrite("1]$.\\par");
  ToBinaryDigits(static_cast<byte>(VariantParam7 - 1), e);
  ToBinaryDigits(static_cast<byte>(VariantParam6 - 1), fd);
  ToBinaryDigits(static_cast<byte>(VariantParam5 - 1), g);
  int z1[5] = {}, z2[5] = {};
  bool taken[6] = {};
  for (int k = 1; k <= 4; ++k) {
    int v = e[k] + fd[k] + g[k] + 1;
    while (taken[v]) v = WrapVertexIndex(v + 1);
    taken[v] = true;
    z1[k] = v + 1;
    // The partner place lies one or two after z1, and past 6 it becomes 2. That happens only when
    // z1 is 5 or 6, so the two places always differ, and both stay within 2 to 6, leaving the ends
    // of the cycle alone. For v = 5 and digit 0, z1 = 6 and z2 = 7, which turns into 2.
    z2[k] = v + 2 + g[k + 1];
    if (z2[k] > 6) z2[k] = 2;
  }
  TexWrite("$\\mathbf{Z} = $");
  // Builds only the text of a swap; the exchange itself is done by std::swap in the loop below.
  auto swap = [&](int k, const char* ending) {
    return " $[V_" + I(z1[k]) + " \\rightleftarrows V_" + I(z2[k]) + ending;
  };
  TexWriteLn(swap(1, "]$,"));
  TexWriteLn(swap(2, "]$,"));
  TexWrite("\\par \\hskip7mm ");
  TexWriteLn(swap(3, "]$, "));
  TexWriteLn(swap(4, "].$} "));
  // Replaces the fourth number set by BuildFrame. It must come before both the printing of P and
  // the annealing loop, so that the student and the key use the same value.
  f.R[4] = VariantParam6 + VariantParam1 + 1;
  TexWrite("{\\par\\footnotesize  $\\mathbf{P}=");
  for (int k = 1; k <= 3; ++k) TexWriteLn(I(f.R[k]) + ",");
  TexWriteLn(I(f.R[4]) + "$.}");
  // The four steps; S1..S4 are the proposals' lengths, kept or not.
  int s[5] = {};
  double t = 100;
  s[0] = TourLength(f, tour);
  for (int k = 1; k <= 4; ++k) {
    // Measured from the current cycle, since the previous proposal may have been refused.
    const int before = TourLength(f, tour);
    int proposal[8];
    for (int i = 0; i < 8; ++i) proposal[i] = tour[i];
    // Exchanges the contents of two places, not two vertices by name, as the statement defines the
    // swap.
    std::swap(proposal[z1[k]], proposal[z2[k]]);
    s[k] = TourLength(f, proposal);
    if (AcceptAnnealingStep(s[k] - before, t, f.R[k])) {
      for (int i = 0; i < 8; ++i) tour[i] = proposal[i];
    }
    // Cooling does not depend on acceptance: the four steps run at 100, 50, 25 and 12.5.
    t *= 0.5;
  }
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  TexWriteAns(" ");
  for (int k = 0; k <= 4; ++k) TexWriteAns("&" + I(s[k]) + " ");
  // The answer is the length of the cycle kept at the end, which differs from s[4] when the last
  // proposal is refused.
  TexWriteLnAns("&" + I(TourLength(f, tour)) + " ");
}

}  // namespace

// Splits 0 to 100 into sectors proportional to w, in list order, and returns the candidate whose
// sector holds r. A border belongs to the earlier candidate: weights 1 and 3 give the first for r
// = 25 and the second for r = 26. The lists must be non-empty and equally long, with a positive
// total.
int ChooseBySector(const std::vector<int>& candidates, const std::vector<double>& w, double r) {
  double total = 0;
  for (double x : w) total += x;
  double lower = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const double upper = lower + 100 * w[i] / total;
    if (lower < r && r <= upper) return candidates[i];
    lower = upper;
  }
  // Rounding can leave the last bound a hair below 100.
  return candidates.back();
}

bool AcceptAnnealingStep(int delta, double t, double r) {
  if (delta <= 0) return true;
  // For delta = 10 at t = 100 the bound is about 90.5, so r = 90 accepts the worse cycle and r =
  // 91 refuses it.
  return !(r > 100 * std::exp(-delta / t));
}

void AI12Head(int kind) {
  VariantBoxWidth = 170;
  if (kind == 2) {
    // The proposed tours' lengths stand beside the answer: say which is which.
    TexWriteLnAns(
        "{\\small $S_0$ --- длина начального цикла, $S'_k$ --- длина цикла, предложенного "
        "заменой $k$, $S_4$ --- длина цикла после четырех циклов (ответ).}\\par");
  }
  OpenAnswerTable(6);
  gLevelCopy = Level;
  if (kind == 2) {
    // Seven headings for the seven cells AnnealingData writes: the number, s[0] to s[4] and the
    // final length.
    TexWriteAns("\\No\\ru &$S_0$&$S'_1$&$S'_2$&$S'_3$&$S'_4$&$S_4$ \\\\\\hline");
    TexWriteLn(
        "Найти длину гамильтонова цикла $S_4$ в полном графе $K_6$ после четырех циклов решения задачи "
        "методом отжига.  Даны расстояния $L_{i,j}$ между вершинами. Даны также: начальная "
        "последовательность вершин $\\mathbf{V}$, последовательность замен вершин $\\mathbf{Z}$ "
        "($[V_i\\rightleftarrows V_j]$ меняет местами вершины на $i$-м и $j$-м местах текущего цикла) "
        "и выпавшие при этом вероятности перехода $\\mathbf{P}_k$, $k=1,...,4$. Переход на худшее "
        "($\\Delta S_k=S_{k}-S_{k-1}>0$) решение допустим, если $P_*=100e^{-\\Delta S_k/T_k}>P_k$, где "
        "снижение температуры происходит по закону $T_{k+1}=0.5T_k$ от $T_1=100$ независимо от того, "
        "принято решение или нет. Если $\\Delta S_k\\le 0$, то новое решение принимается.\\\\ \\noindent");
  } else if (Level == 1) {
    TexWriteAns("\\No\\ru & Путь & Расстояние \\\\\\hline");
    // The sector order and the border rule stated here are what AntTour and ChooseBySector carry
    // out; change the text and the code together.
    TexWriteLn(
        "Найти путь муравья и его длину в задаче коммивояжера.  Начальная вершина 1. Дана последовательность "
        "$P$ случайных чисел, выпавших при  выборе очередной вершины, расстояния $L_{k,j}$  между "
        "вершинами $k$, $j$ и интенсивность феромона $\\tau_{k,j}$ на ребре $[k,j]$.  Секторы "
        "вероятности перехода сортировать по возрастанию номеров вершин; число на границе секторов выбирает вершину с меньшим номером.  Использовать формулу "
        "вероятности перехода из вершины $k$  в $j$ $$P_{k,j} = "
        "100\\frac{\\eta_{k,j}^\\alpha\\tau_{k,j}^\\beta}{\\Sigma\\eta_{k,i}^\\alpha\\tau_{k,i}^\\beta}$$ "
        "при $\\alpha=1$, $\\beta=1$, $\\eta_{k,j}=1/L_{k,j}$  \\\\ \\noindent");
  } else {
    // Every level above 1 is the two-ant problem.
    TexWriteAns("\\No\\ru & Путь & $L_1$& Путь & $L_2$ \\\\\\hline");
    TexWriteLn(
        " Задача коммивояжера решается с помощью муравьиного алгоритма. Первый муравей выходит из "
        "вершины 1 по ребрам графа с равномерным слоем феромона $\\tau_{k,j}=1$. После прохождения "
        "гамильтонова цикла по следу муравья добавляется феромон  интенсивностью $100/L_1$, где $L_1$ "
        "--- длина его пути. Второй муравей также выходит из вершины 1. Дана последовательность $P$ "
        "случайных чисел, выпавших при  выборе очередной вершины и расстояния $L_{k,j}$  между "
        "вершинами $k$, $j$.  Секторы вероятности перехода сортировать по возрастанию номеров вершин; число на границе секторов выбирает вершину с меньшим номером.  "
        "Использовать формулу вероятности перехода из вершины $k$  в $j$ $$P_{k,j} = "
        "100\\frac{\\eta_{k,j}^\\alpha\\tau_{k,j}^\\beta}{\\Sigma\\eta_{k,i}^\\alpha\\tau_{k,i}^\\beta}$$  "
        "при $\\alpha=1$, $\\beta=1$, $\\eta_{k,j}=1/L_{k,j}$. Найти пути обоих муравьев и их длины $L_1$, $L_2$.   "
        "\\\\ \\noindent");
  }
  HingeGap = 5;
}

void AI12Variant(int kind) {
  // Any kind other than 2 counts as 1, so BuildFrame gets only the two values its vertex count and
  // divisor are meant for.
  Frame f = BuildFrame(kind == 2 ? 2 : 1);
  if (kind == 2) {
    AnnealingData(f);
  } else {
    AntColonyData(f);
  }
  // HingeGap is shared state that BuildFrame set to 5; it is put to 1.5 once the variant is
  // written.
  HingeGap = 1.5;
}
