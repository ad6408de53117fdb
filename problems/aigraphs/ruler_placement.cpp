// Vertex placement on a ruler by a genetic algorithm ("Искусственный интеллект" tab, problem 15).
#include "problems/aigraphs/ruler_placement.h"

#include <string>

#include "figures/numstate.h"
#include "figures/primitives.h"
#include "problems/aigraphs/random_graph.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// A vertex with no edge is joined to vertices 1 and 2, so that every
// placement has a cost that depends on it.
void ConnectIsolated5() {
  for (int i = 1; i <= 5; ++i) {
    int sum = 0;
    // The row is summed afresh for each vertex, so an edge added for an earlier vertex already
    // counts here.
    for (int j = 1; j <= 5; ++j) sum += GraphMatrix[i][j];
    if (sum != 0) continue;
    GraphMatrix[i][1] = GraphMatrix[1][i] = 1;
    GraphMatrix[i][2] = GraphMatrix[2][i] = 1;
  }
}

// The box "genris" is saved by AI15Head, which must have run first. Its cells are 12 wide, so gene
// 3 is put at x = 28, inside the cell from 24 to 36.
void DrawChromosome(const Chromosome& h, char c) {
  BeginPicture(80, 15, 0, 0);
  PutLabel(std::string(1, c) + ") ", -12, 5);
  PutBox("genris", 0, 0);
  for (int k = 1; k <= 5; ++k) PutNumber(12 * (k - 1) + 4, 4, h[k]);
  EndPicture();
  TexWriteLn("\\\\");
}

}  // namespace

int PlacementCost(const Chromosome& h) {
  int l = 0;
  for (int i = 1; i <= 5; ++i) {
    // Starting j at i + 1 takes each pair of cells once, in one direction only, so GraphMatrix has
    // to be symmetric. With the edges 1-2 and 1-5 alone, the placement 1,2,3,4,5 costs 1 + 4 = 5.
    for (int j = i + 1; j <= 5; ++j) l += (j - i) * GraphMatrix[h[i]][h[j]];
  }
  return l;
}

Chromosome SwapGenes(Chromosome h, int a, int b) {
  std::swap(h[a], h[b]);
  return h;
}

Chromosome InvertTail(Chromosome h, int k) {
  Chromosome r = h;
  // Reads from h and not from r, because r is being overwritten. For k = 2 the placement 1,2,3,4,5
  // becomes 1,2,5,4,3.
  for (int i = k + 1; i <= 5; ++i) r[i] = h[5 - (i - k - 1)];
  return r;
}

RulerEvolution EvolvePlacement(Chromosome h1, Chromosome h2, Chromosome h3) {
  RulerEvolution out;
  // Slots 1 to 3 are the population, slot 4 takes the mutant of the current stage, and slot 0 is a
  // filler that keeps the numbering from 1.
  Chromosome h[5] = {{}, h1, h2, h3, {}};
  int q[5] = {};
  for (int i = 1; i <= 3; ++i) q[i] = PlacementCost(h[i]);
  out.totals[0] = q[1] + q[2] + q[3];
  for (int k = 1; k <= 3; ++k) {
    int best = 1;
    for (int i = 2; i <= 3; ++i) {
      // The strict comparison leaves a tie with the smaller number, as the statement promises.
      if (q[i] < q[best]) best = i;
    }
    h[4] = InvertTail(h[best], k);
    q[4] = PlacementCost(h[4]);
    // With matrix entries 0 and 1 a cost is at most 20, reached by the complete graph, so 100 is
    // above any real cost and the first chromosome always replaces it.
    int minQ = 100, minAt = 1, maxQ = 0, worst = 1;
    for (int i = 1; i <= 4; ++i) {
      if (q[i] < minQ) {
        minQ = q[i];
        minAt = i;
      }
      // Ties go to the larger number, so a mutant tying with the worst is the one dropped.
      if (q[i] >= maxQ) {
        maxQ = q[i];
        worst = i;
      }
    }
    out.best = minQ;
    // The minimum is taken over all four, mutant included. It also survives the stage: if all four
    // tie, the mutant is dropped, otherwise the worst is a different chromosome.
    out.bestChromosome = h[minAt];
    // When the mutant itself is worst the population stays as it was. Costs 7, 5, 9 with a mutant
    // of 6 lose the 9, and the total falls from 21 to 18.
    if (worst != 4) h[worst] = h[4];
    for (int i = 1; i <= 3; ++i) q[i] = PlacementCost(h[i]);
    out.totals[k] = q[1] + q[2] + q[3];
  }
  return out;
}

void AI15Head() {
  HingeGap = 1.5;
  TexWriteLn("\\newsavebox{\\genris}\\sbox{\\genris}{%");
  BeginPicture(2, 2, 0, 0);
  TexWrite("\\Blue{");
  // Six verticals 12 apart bound the five cells; DrawChromosome places its numbers by the same
  // spacing.
  for (int k = 1; k <= 6; ++k) DrawLine(12 * (k - 1), 0, 12 * (k - 1), 12);
  DrawLine(0, 0, 60, 0);
  DrawLine(0, 12, 60, 12);
  TexWrite("}");
  EndSboxPic();
  VariantBoxWidth = 180;
  OpenAnswerTable(9);
  TexWriteLnAns(
      "\\No & $\\Sigma_0$ & $\\Sigma_1$ & $\\Sigma_2$ & $\\Sigma_3$ & min $L$ & Размещение \\\\\\hline ");
  TexWriteLn(
      " Найти наилучшее размещение графа на линейке после трех циклов генетического алгоритма. Качество "
      "размещения оценивается  суммой\\footnote{Емельянов В.В., Курейчик В.В., Курейчик В.М. Теория и "
      "практика эволюционного моделирования. --- М.: Физматлит, 2003.} $$L=\\sum_{i=1}^{4}\\sum_{j=i+1}^{5} "
      "d_{ij}a_{ij},$$ где $d_{ij}$ --- расстояние (в ребрах) по линейке между вершинами $v_i$ и $v_j$, "
      "$a_{ij}$ --- соответствующий элемент матрицы смежности (0 или 1).");
  TexWriteLn(
      " На каждом этапе $k=1,2,3$ эволюции на хромосому $h_i=[v_1,v_2,...,v_5]$ с лучшим качеством "
      "действует оператор мутации $R_k$ инверсионного типа, ");
  TexWriteLn(" генерирующий хромосому $h'_i=[v_1,v_2,...,v_k,v_5,...,v_{k+1}]$. ");
  TexWriteLn(
      " Хромосома с худшим качеством удаляется из популяции. Найти min$L$, размещение, на котором "
      "он достигается, и сумму $\\Sigma_k$ качеств $L$ хромосом популяции в начале ($k=0$) и "
      "после каждого этапа $k=1,2,3$. При равных качествах "
      "хромосом предпочтение отдается хромосоме с меньшим номером (новая хромосома этапа --- "
      "четвертая).\\\\\\noindent");
}

void AI15Variant() {
  MakeRandomGraph(5);
  // Must come before the drawing and the evolution, so that the picture and the answer use the
  // same edges.
  ConnectIsolated5();
  DrawGraphOnCircle(GraphMatrix, 5, 2, 25);
  const Chromosome h1 = {0, 1, 2, 3, 4, 5};
  int a = VariantParam1 / 8 + 1;
  // Swapping cell 2 with itself would make h2 equal to h1. P1 = 17 gives a = 3 and h2 = 1,3,2,4,5;
  // P1 must stay below 40 to keep a within the five cells.
  if (a == 2) a = 1;
  int b = VariantParam2 / 8 + 1;
  // b = 3 would give h3 = 1,2,5,4,3, the same placement that InvertTail makes from h1 at k = 2.
  if (b == 3) b = 1;
  const Chromosome h2 = SwapGenes(h1, a, 2), h3 = SwapGenes(h1, b, 5);
  // 80pt: the chromosome pictures are 80 units wide and overran a 70pt box.
  TexWrite("\\hfill\\parbox[b]{80pt}{");
  DrawChromosome(h1, '1');
  DrawChromosome(h2, '2');
  DrawChromosome(h3, '3');
  TexWrite("}");
  const RulerEvolution r = EvolvePlacement(h1, h2, h3);
  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1) + " ");
  for (int k = 0; k <= 3; ++k) TexWriteAns("&" + std::to_string(r.totals[k]) + " ");
  TexWriteAns("&" + std::to_string(r.best) + " ");
  TexWriteAns("&" + std::to_string(r.bestChromosome[1]) + " ");
  for (int k = 2; k <= 5; ++k) TexWriteAns("-" + std::to_string(r.bestChromosome[k]) + " ");
}
