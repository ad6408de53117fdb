// Kohonen network with winner penalty on turn-coded polylines
// ("Искусственный интеллект" tab, problem 16).
#include "problems/aigraphs/turn_coded_kohonen.h"

#include <algorithm>
#include <string>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "problems/aigraphs/turn_polylines.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

// Generates a Kohonen clustering exercise from the variant's parameters, solves it and typesets
// the task and its answers. SolvePenaltyKohonen derives the samples, the starting weights, the
// winners and the weights after one cycle. AI16Head writes the statement and the headings of both
// answer tables, and AI16Variant draws the solved samples as polylines and fills the rows below
// those headings. The level sets the sizes through the two helpers here, so headings, pictures and
// solution must keep using the same values.
int TurnsPerSample(int level) { return level == 1 ? 3 : 4; }
int SampleCount(int level) { return level == 1 ? 3 : 5; }

std::string Num(double v) { return FmtReal(v); }

}  // namespace

// Works in three stages: samples from p[1] and p[2], starting weights from p[6] and a parameter
// chosen by the first sample, then one pass over the samples in order. There is one cluster fewer
// than turns per sample: two at level 1, otherwise three.
PenaltyKohonen SolvePenaltyKohonen(const int (&p)[8], int level) {
  PenaltyKohonen k;
  k.p = TurnsPerSample(level);
  k.q = SampleCount(level);
  // A zero delta keeps every penalty factor at 1, so level 1 is decided by the plain scalar
  // product.
  k.delta = level == 1 ? 0 : 0.1;
  for (int t = 1; t <= k.q; ++t) {
    BinaryDigits d, e;
    ToBinaryDigits(static_cast<byte>(p[1] + t), d);
    ToBinaryDigits(static_cast<byte>(p[2] + 2 * t), e);
    std::vector<int> codes;
    // Two binary digits plus 1 give a code from 1 to 3: digits 1 and 0 make 2, straight on.
    for (int i = 1; i <= k.p; ++i) codes.push_back(d[i] + e[i] + 1);
    k.samples.push_back(codes);
    k.baseAngle.push_back((p[1] + d[t] + 2 * e[t]) * 45);
  }
  BinaryDigits f;
  ToBinaryDigits(static_cast<byte>(p[6]), f);
  for (int c = 1; c <= k.p - 1; ++c) {
    BinaryDigits h;
    // The first code of the first sample (1..3) plus c (at most 3) gives an index from 2 to 6,
    // inside p.
    ToBinaryDigits(static_cast<byte>(p[k.samples[0][0] + c]), h);
    // The first weight falls and the last rises with c, so the clusters start out different: at
    // level 1 they are 3,_,1 and 2,_,2, with the middle weight taken from the digits. The vector
    // has k.p entries, as many as a sample has codes.
    std::vector<double> w{4.0 - c};
    for (int i = 3; i <= k.p; ++i) w.push_back(f[i] + h[i] + 1);
    w.push_back(c);
    k.initial.push_back(w);
  }

  // The pass changes only this copy, because the task prints the starting weights and the answer
  // prints the final ones.
  k.final = k.initial;
  std::vector<double> penalty(static_cast<std::size_t>(k.p - 1), 1.0);
  for (const std::vector<int>& x : k.samples) {
    int winner = 0;
    double best = 0;
    for (std::size_t c = 0; c < k.final.size(); ++c) {
      double r = 0;
      for (std::size_t i = 0; i < x.size(); ++i) r += k.final[c][i] * x[i];
      r *= penalty[c];
      // Strictly larger: a tie stays with the smaller cluster number.
      if (r > best) {
        best = r;
        winner = static_cast<int>(c);
      }
    }
    // The penalty drops after the win is decided, so it first counts for the next sample.
    penalty[static_cast<std::size_t>(winner)] -= k.delta;
    std::vector<double>& w = k.final[static_cast<std::size_t>(winner)];
    // Moves each weight halfway to the sample: weights 3,2,1 and codes 1,2,3 give 2,2,2. Later
    // samples are compared with the moved weights.
    for (std::size_t i = 0; i < x.size(); ++i) w[i] -= 0.5 * (w[i] - x[i]);
    k.winners.push_back(winner + 1);
  }
  return k;
}

void AI16Head() {
  const int p = TurnsPerSample(Level), q = SampleCount(Level);
  VariantBoxWidth = 204;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(16);
  // The winners of the samples in order, then each cluster's weights after the cycle.
  TexWriteAns(" \\No& Кластеры образцов &");
  // Must equal the k.p - 1 clusters that SolvePenaltyKohonen creates, or the headings no longer
  // match the weights in the rows.
  const int clusters = Level == 1 ? 2 : 3;
  for (int c = 1; c <= clusters; ++c) {
    // Only the first group draws its left rule; the others share the right rule of the group
    // before.
    TexWriteLnAns("\\multicolumn{" + std::to_string(p) + (c == 1 ? "}{|c|}" : "}{c|}") + "{$\\bar W_" +
                  std::to_string(c) + "'$}" + (c < clusters ? "&" : ""));
  }
  EndAnswerRow();
  OpenAnswerTable2(14);
  TexWriteAns2(" \\No & ");
  for (int t = 1; t < q; ++t) TexWriteAns2(Num(t) + " &");
  TexWriteLnAns2(Num(q) + " \\\\\\hline ");

  TexWriteLn(Level == 1 ? "Даны три плоских образца $\\bar X_k$, $k=1,\\ldots,3$ и два кластера "
                          "$\\bar W_1$, $\\bar W_2$."
                        : "Даны пять плоских образцов $\\bar X_k$, $k=1,\\ldots,5$ и три кластера "
                          "$\\bar W_1$, $\\bar W_2$, $\\bar W_3$.");
  TexWriteLn(
      " Найти номера кластеров образцов после первого цикла обработки в сети Кохонена. Образцы "
      "кодируются от основания (выделено утолщением). Правый поворот кодируется как 1, движение "
      "прямо --- 2, поворот налево --- 3.  Кластер-победитель для каждого образца $i$ "
      "определяется по максимуму величины  скалярного произведения ");
  TexWriteLn(Level == 1
                 ? " $r_j=\\bar X_i\\cdot \\bar W_j$. "
                 : " $r_j=\\bar X_i\\cdot \\bar W_js_j$, вычисленной для всех кластеров $j$, где "
                   "$s_j$ штрафной коэффициент кластера $j$, уменьшающийся на $\\delta=0.1$ после "
                   "каждой его победы. Начальные значения $s_j=1$. ");
  TexWriteLn(" При равных значениях $r_j$ преимущество имеет кластер с меньшим номером. ");
  if (Level != 1) {
    TexWriteLn(
        " В случае победы кластер приближается к образцу $\\bar W_j'=\\bar W_j+\\eta(\\bar "
        "X_i-\\bar W_j)$.");
  }
  TexWriteLn(" Коэффициент обучения $\\eta$ принять равным 0.5.\\\\\\noindent ");
}

void AI16Variant() {
  // The leading 0 makes p[i] hold parameter i, the numbering the solver relies on.
  const int p[8] = {0,          VariantParam1, VariantParam2, VariantParam3,
                    VariantParam4, VariantParam5, VariantParam6, VariantParam7};
  const PenaltyKohonen k = SolvePenaltyKohonen(p, Level);

  HingeGap = 1.5;
  TexWriteAns2(std::to_string(FirstVariantNo + VariantIndex - 1) + " & ");
  for (int t = 1; t <= k.q; ++t) {
    const std::vector<int>& codes = k.samples[static_cast<std::size_t>(t - 1)];
    std::vector<int> turns;
    // Codes 1, 2 and 3 become turns of -45, 0 and 45 degrees: right, straight on and left.
    for (int code : codes) turns.push_back((code - 2) * 45);
    PlaceTurnPolyline(k.baseAngle[static_cast<std::size_t>(t - 1)], 14, 10, turns);
    PictureWidth = 50;
    PictureHeight = 50;
    // Only the polyline's own points: at level 1 point 6 is left over from elsewhere
    // and would stretch the picture.
    FitPointsToPicture(k.p + 2, 1);
    // The samples share the free width of their line (\\hfill between them):
    // five of them leave no room for fixed gaps. Headroom keeps the top
    // joints off the heading above.
    const bool one = Level == 1;
    if (t > 1) TexWrite("\\hfill");
    // At least its number and a word space wide: a narrow sample's number
    // read on into the next one's ("3 4" as 34) where the line was full.
    BeginPicture(std::max(FigureSpanX * DimScale + (one ? 10 : 2), 12.0),
                 FigureSpanY * DimScale + (one ? 15 : 14), 0, -10);
    SetLineWidth(10);
    TexWrite("\\Blue{");
    // The thick base is the link from point 1 to point 2. Each turn adds one more link, hence k.p
    // + 2 points in all.
    DrawBarBetweenHinges(1, 2);
    // The percent sign stops TeX from reading the line end as a space.
    TexWriteLn("}%");
    SetLineWidth(3);
    DrawTurnPolylineLinks(k.p + 2);
    PutSmallNumber(0, -10, t);
    EndPicture();

    std::string row;
    for (std::size_t i = 0; i < codes.size(); ++i) row += (i ? "," : "") + Num(codes[i]);
    // The codes go to the second answer file. The separator after the last sample opens one more
    // cell, which the name fills in named mode.
    TexWriteLnAns2(row + "&");
  }
  if (NamedAssignmentsMode) TexWriteAns2(StudentNameTeX());

  TexWriteLn(Level == 1 ? "\\hfill\\small\\rule{0pt}{30pt}\\begin{tabular}{|c|ccc|}"
                        : "\\hfill\\small\\rule{0pt}{30pt}\\begin{tabular}{|c|cccc|}");
  for (std::size_t c = 0; c < k.initial.size(); ++c) {
    const std::vector<double>& w = k.initial[c];
    TexTextNumLn("\\rule{0pt}{11pt}$\\bar W_{", "}$&", static_cast<double>(c + 1));
    // The last weight is left out here because it ends the table row instead of taking a
    // separator.
    for (std::size_t i = 0; i + 1 < w.size(); ++i) TexTextNumLn("", "&", w[i]);
    TexTextNumLn("", "\\\\", w.back());
  }
  TexWriteLn("\\end{tabular}");

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "& ");
  std::string winners;
  for (std::size_t t = 0; t < k.winners.size(); ++t) {
    winners += std::to_string(k.winners[t]) + (t + 1 < k.winners.size() ? "," : " & ");
  }
  TexWriteAns(winners);
  std::string weights;
  for (const std::vector<double>& w : k.final) {
    // Separators also join one cluster's weights to the next, giving 6 cells at level 1 and 12
    // otherwise, with none after the last.
    for (double v : w) weights += (weights.empty() ? "" : "&") + Str(v, 8, 2);
  }
  TexWriteAns(weights);
}
