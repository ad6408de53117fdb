// The compile check: every routed problem type of every tab, 34 variants with
// answers at the lowest and the highest level it is built for, and named and
// on exam tickets at the lowest, written and compiled by real latex. Fails
// on a latex error line ("!"), a nan/inf number, an answer row wider than its table, a variant box whose
// braces or $ do not balance or that holds no statement, and on what a reader
// would see on the pages: a lost character, a box past its width or height
// (tests/layout_checks.h), the figure rules on the compiled pictures
// (tests/figure_check.h), and a drawing that the settling pass moved as if
// it were a text. Small fixtures with one such fault each must fail.
//
// A short named set's key must stand on a page of its own, a tall key's
// heading must keep table rows on its page, and every page must keep 8 mm
// clear of the sheet's edges.
//
// usage: velmora_latex_check SCRATCH_DIR   (VELMORA_CHECK_JOBS sets the parallel compiles,
// VELMORA_CHECK_ONLY keeps the cases whose name holds its text)
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "figures/picture_ink.h"
#include "shell/colloquium.h"
#include "shell/dispatch.h"
#include "shell/error.h"
#include "shell/latex.h"
#include "shell/lists.h"
#include "shell/problemset.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"
#include "shell/tickets.h"
#include "shell/variant_guard.h"
#include "tests/doc_checks.h"
#include "tests/figure_check.h"
#include "tests/layout_checks.h"
#include "tests/probed_tex.h"

namespace {

// A probe of the frame itself, routed at "no problem selected" of tab 1: a
// head with both answer tables and variants with statements and rows, the
// second of which fails, so the failure markers go through latex too.
void ProbeHead() {
  VariantBoxWidth = 350;
  AnswerTableOpen = true;
  TexWriteLnAns("\\begin{tabular}{|l|l|l|}\\hline ");
  TexWriteLnAns("\\No\\ru & $x$ & $y$\\\\\\hline");
  AnswerTable2Open = true;
  TexWriteLnAns2("\\noindent\\begin{center}\\begin{tabular}{|r|r|}\\hline ");
}

void ProbeVariant() {
  const std::string n = std::to_string(FirstVariantNo + VariantIndex - 1);
  TexWriteLn(" Найти $x$, если $x^{2}=" + n + "$.");
  TexWriteAns(n + " & $\\sqrt{" + n + "}$ & 0");
  TexWriteAns2(n + " & 1");
  if (VariantIndex == 2) throw RunError("probe");
}

// The mechanism catalogue (tab 7, problem 30) has 153 figures: mechanisms
// 1..123 and the ten sub-variants (P5) of 124, 125 and 126. Its documents
// spread them over their places so that every figure is compiled: variant i
// of the plain document at level 1, 4, 7 or 10 draws figure i + 34·k
// (k = 0..3), of the named ones figure i + 34·(k + 4), counted round the 153,
// each with the other options its set drew.
void CatalogueEveryFigureVariant() {
  constexpr int kFigures = 123 + 3 * 10;
  const int k = (Level - 1) / 3 + (NamedAssignmentsMode ? 4 : 0);
  const int figure = (VariantIndex - 1 + kSetVariants * k) % kFigures;
  if (figure < 123) {
    VariantParam1 = static_cast<byte>(figure + 1);
  } else {
    VariantParam1 = static_cast<byte>(124 + (figure - 123) / 10);
    VariantParam5 = static_cast<byte>(1 + (figure - 123) % 10);
  }
  DynamicsDispatchVariant(30);
}

// Fixtures: problem types with one layout fault each, which the check must
// find. Each is routed where no real route is needed for the check.
void FixtureHead() { VariantBoxWidth = 100; }
void LostCharacterVariant() { TexWriteLn(" Длина $l=5\\,см$."); }
void OverfullVariant() { TexWriteLn(" Отрезок \\rule{200pt}{0.4pt}."); }
void TallBoxVariant() { TexWriteLn("\\parbox[t][10mm]{100pt}{1\\\\2\\\\3\\\\4\\\\5}"); }
void NoStatementVariant() {}

// Figure fixtures: a picture of 60 by 30 after the heading, then a line of
// data, with one fault each.
// A 60 by 30 picture of the given body and, under it, the data line.
void PictureWithData(const std::string& body, const std::string& data) {
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn(body);
  TexWriteLn("\\end{picture}");
  TexWriteLn("\\vskip2mm{\\small " + data + ".}");
}
void FigureVariant(const char* body) { PictureWithData(body, "Данные: $a=1$, $b=2$"); }
void InkOverHeadingVariant() { FigureVariant("\\mt{10}{0}\\pp{10}{45}%"); }
void InkOverDataVariant() { FigureVariant("\\mt{22}{30}\\pp{22}{-25}%"); }
void InkOverFrameVariant() { FigureVariant("\\mt{-20}{10}\\pp{40}{10}%"); }
// A finished variant's crossed labels are moved clear, so the fixtures that
// must show a crossed label keep theirs in boxes saved by the head, which
// stay where they are put.
void SavedLabelsHead() {
  FixtureHead();
  for (const char* label : {"A", "B", "D", "O"}) {
    TexWriteLn(std::string("\\newsavebox{\\fix") + label + "}\\sbox{\\fix" + label +
               "}{\\begin{picture}(0,0)\\put(0,0){\\scriptsize $" + label +
               "$}\\end{picture}}%");
  }
  TexWriteLn(
      "\\newsavebox{\\fixN}\\sbox{\\fixN}{\\begin{picture}(0,0)\\put(0,0){\\scriptsize 25}"
      "\\end{picture}}%");
}
// Only variant 30, on a later page than the first, so that the finding
// must name its variant right.
void LabelsOverprintVariant() {
  FigureVariant(VariantIndex == 30
                    ? "\\put(20,10){\\usebox{\\fixA}}\n\\put(21,11){\\usebox{\\fixB}}"
                    : "\\put(20,10){\\usebox{\\fixA}}");
}
void NameTwiceVariant() {
  FigureVariant("\\put(5,10){\\scriptsize $C$}\n\\put(40,10){\\scriptsize $C$}");
}
void StraySpaceVariant() {
  FigureVariant("\\Blue{\\mt{0}{0}\\pp{20}{0}}\n\\spe%\n\\mt{0}{5}\\pp{20}{5}%");
}
void LineThroughLabelVariant() {
  FigureVariant("\\put(20,10){\\usebox{\\fixD}}\n\\mt{0}{11.5}\\pp{50}{11.5}%");
}
// Ink on a letter's edge, short of its middle, as the eye sees it: O on a
// floor line (read as theta), D on the ends of hatching, A inside a filled
// disk.
void FloorThroughLetterVariant() {
  FigureVariant("\\put(20,10){\\usebox{\\fixO}}\n\\mt{0}{10.8}\\pp{50}{10.8}%");
}
void HatchingUnderLetterVariant() {
  FigureVariant("\\put(20,10){\\usebox{\\fixD}}\n\\multiput(14,7.5)(3,0){6}{\\line(1,1){3.2}}%");
}
void LetterInFillVariant() {
  FigureVariant("\\put(23,12){\\circle*{18}}\n\\put(20,10){\\usebox{\\fixA}}%");
}
// A line close under a letter's foot or over its top reads as underlining
// or striking it, though it stays off the letter (a line through its foot,
// FloorThroughLetterVariant, touches it): O 0.36pt over a bar's edge, as on
// a rolling-disk mechanism's rod AK, and a line 0.3pt over its top
// (\scriptsize O is 5.46pt tall); fine: a line a point clear of its top.
void LineUnderLetterFootVariant() {
  FigureVariant("\\put(20,10){\\usebox{\\fixO}}\n\\mt{0}{9.44}\\pp{50}{9.44}%");
}
void LineOverLetterTopVariant() {
  FigureVariant("\\put(20,10){\\usebox{\\fixO}}\n\\mt{0}{16}\\pp{50}{16}%");
}
void LineClearOverLetterVariant() {
  FigureVariant("\\put(20,10){\\usebox{\\fixO}}\n\\mt{0}{16.7}\\pp{50}{16.7}%");
}
// The fine kinds, which must give nothing: a label beside its own line, a
// label whose leader ends at its edge, a dimension number on its line.
void LabelBesideLineVariant() {
  FigureVariant("\\put(20,10){\\usebox{\\fixD}}\n\\mt{0}{9.1}\\pp{50}{9.1}%");
}
void LabelOnLeaderVariant() {
  FigureVariant("\\put(20,10){\\usebox{\\fixD}}\n\\put(5,2){\\line(3,2){15.6}}%");
}
void NumberOnDimensionVariant() {
  FigureVariant(
      "\\put(20,10){\\usebox{\\fixN}}\n\\mt{5}{10.6}\\pp{50}{10.6}%\n"
      "\\mt{5}{9}\\pp{5}{12}%\n\\mt{50}{9}\\pp{50}{12}%");
}
// Two marked points: A written nearer B's mark than its own (a reader takes
// it for that point's name), then where it belongs; B under its mark, off
// A's line (on it, the two would read as one word and A be moved).
void NameAtOthersMarkVariant() {
  FigureVariant("\\put(10,10){\\CR}\\put(24,10){\\CR}\n\\put(25,5){\\scriptsize \\Brown{$B$}}\n"
                "\\put(15.5,12.5){\\scriptsize \\Brown{$A$}}%");
}
void NameAtOwnMarkVariant() {
  FigureVariant("\\put(10,10){\\CR}\\put(24,10){\\CR}\n\\put(25,5){\\scriptsize \\Brown{$B$}}\n"
                "\\put(3,12.5){\\scriptsize \\Brown{$A$}}%");
}
// A and B as in the first, in plain black: a truss's bar names, no points'.
void BarNamesAtMarksVariant() {
  FigureVariant("\\put(10,10){\\CR}\\put(24,10){\\CR}\n\\put(25,5){\\scriptsize $B$}\n"
                "\\put(15.5,12.5){\\scriptsize $A$}%");
}
// Labels in boxes saved by the head (the settling pass leaves them): A and
// 25 as above, K a point's name in its colour.
void SavedLabelsKHead() {
  SavedLabelsHead();
  TexWriteLn(
      "\\newsavebox{\\fixK}\\sbox{\\fixK}{\\begin{picture}(0,0)\\put(0,0){\\scriptsize \\Brown{$K$}}"
      "\\end{picture}}%");
}
// Two texts that read as one: "A 25" less than a word space apart, "A²⁵"
// with the number at A's upper right; fine: a word space apart, and high
// over A's top.
void LabelsAsOneWordVariant() { FigureVariant("\\put(20,10){\\usebox{\\fixA}}\\put(27.5,10){\\usebox{\\fixN}}%"); }
void LabelAsExponentVariant() { FigureVariant("\\put(20,10){\\usebox{\\fixA}}\\put(26.5,13.5){\\usebox{\\fixN}}%"); }
void LabelsWordApartVariant() { FigureVariant("\\put(20,10){\\usebox{\\fixA}}\\put(33,10){\\usebox{\\fixN}}%"); }
void LabelHighOverVariant() { FigureVariant("\\put(20,10){\\usebox{\\fixA}}\\put(26.5,20){\\usebox{\\fixN}}%"); }
// Two hinge rings touching (they read as one blot); fine: a gap between.
void MarksTouchingVariant() { FigureVariant("\\put(10,10){\\CR}\\put(13.5,10){\\CR}%"); }
void MarksApartVariant() { FigureVariant("\\put(10,10){\\CR}\\put(16,10){\\CR}%"); }
// K inside a box while its point's ring stands outside: it reads as the
// box's name; fine: its point inside the box.
void NameInOtherBodyVariant() {
  FigureVariant("\\mt{10}{2}\\pp{34}{2}\\pp{34}{24}\\pp{10}{24}\\pp{10}{2}%\n"
                "\\put(40,14){\\CR}\\put(24,12){\\usebox{\\fixK}}%");
}
void NameInOwnBodyVariant() {
  FigureVariant("\\mt{10}{2}\\pp{34}{2}\\pp{34}{24}\\pp{10}{24}\\pp{10}{2}%\n"
                "\\put(29,8){\\CR}\\put(20,12){\\usebox{\\fixK}}%");
}
// A hatched ground drawn across a box, and a rope along a ground; fine: a
// box resting on the ground.
constexpr const char* kGround = "\\mt{0}{10}\\pp{55}{10}\\multiput(1,10)(3,0){18}{\\line(1,-1){3}}%\n";
void GroundAcrossBodyVariant() {
  FigureVariant((std::string(kGround) + "\\mt{20}{4}\\pp{40}{4}\\pp{40}{20}\\pp{20}{20}\\pp{20}{4}%").c_str());
}
void RopeAlongGroundVariant() { FigureVariant((std::string(kGround) + "\\mt{5}{10.4}\\pp{30}{10.4}%").c_str()); }
// A bar lying in a support's hatching, which then reads as what the
// support hangs on; fine: the bar clear past the hatching's far ends.
void BarInHatchingVariant() { FigureVariant((std::string(kGround) + "\\spehh\\mt{5}{8.6}\\pp{50}{8.6}\\spe%").c_str()); }
void BarPastHatchingVariant() { FigureVariant((std::string(kGround) + "\\spehh\\mt{5}{4}\\pp{50}{4}\\spe%").c_str()); }
// A bar across the legs of a fixed hinge it does not end at, and one
// across the hinge's ground; fine: a beam through the hinge and a bar
// ending at it from above.
constexpr const char* kHinge = "\\put(30,12){\\usebox{\\hing}}\\spehh%\n";
void BarAcrossLegsVariant() { FigureVariant((std::string(kHinge) + "\\mt{10}{8}\\pp{50}{8}\\spe%").c_str()); }
void BarAcrossGroundVariant() { FigureVariant((std::string(kHinge) + "\\mt{36}{25}\\pp{36}{-1}\\spe%").c_str()); }
void BarsAtHingeVariant() {
  FigureVariant((std::string(kHinge) + "\\mt{10}{12}\\pp{50}{12}\\mt{20}{28}\\pp{28.9}{13.1}\\spe%").c_str());
}
// Bars some figures draw 0.8 pt: one across the legs (found), one through
// the hinge (fine). A rod drawn as a thin line 2.2 pt off the hinge's
// centre, past its ring and across its ground, reads as pinned there (found);
// a thin dimension line across the legs low down is a line (fine).
constexpr const char* kHingeBar = "\\put(30,12){\\usebox{\\hing}}\\special{em:linewidth0.8pt}%\n";
void BarAcrossLegsNarrowerVariant() {
  FigureVariant((std::string(kHingeBar) + "\\mt{10}{8}\\pp{50}{8}\\spe%").c_str());
}
void BarThroughHingeNarrowerVariant() {
  FigureVariant((std::string(kHingeBar) + "\\mt{10}{12}\\pp{50}{12}\\spe%").c_str());
}
void ThinRodByRingVariant() {
  FigureVariant("\\put(30,12){\\usebox{\\hing}}\\spe\\mt{27}{29}\\pp{37.3}{-4}%");
}
// A value set in a moment's curl, under its arrowhead (it reads as the
// moment's); fine: the value clear beside the curl.
void TextInCurlVariant() {
  FigureVariant("\\put(30,15){\\usebox{\\momentminus}}\\put(31.6,7){\\scriptsize $30^\\circ$}%");
}
void TextBesideCurlVariant() {
  FigureVariant("\\put(30,15){\\usebox{\\momentminus}}\\put(40,4){\\scriptsize $30^\\circ$}%");
}
void ThinLineLowAcrossLegsVariant() {
  FigureVariant("\\put(30,12){\\usebox{\\hing}}\\spe\\mt{10}{6}\\pp{50}{6}%");
}
// An angle's arc and the angle the data print for its letter: drawn 45°
// against 30°, sin α = 0.5 and 0.52 рад (found); drawn as printed, 30° and
// π/4 (fine).
void AngleVariant(const char* arc, const char* data) {
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn(std::string("\\mt{10}{5}\\pp{50}{5}\\put(10,5){\\arc[0,") + arc +
             "]{15}}\\put(28,8){\\scriptsize $\\alpha$}%");
  TexWriteLn("\\end{picture}");
  TexWriteLn(std::string("\\vskip2mm{\\small Данные: ") + data + ", $b=2$.}");
}
void AngleOffDegreesVariant() { AngleVariant("45", "$\\alpha=30^\\circ$"); }
void AngleOffSineVariant() { AngleVariant("45", "$\\sin\\alpha=0.5$"); }
void AngleAsDegreesVariant() { AngleVariant("30", "$\\alpha=30^\\circ$"); }
void AngleAsPiVariant() { AngleVariant("45", "$\\alpha=\\pi/4$"); }
void AngleOffRadiansVariant() { AngleVariant("45", "$\\alpha=0.52$~рад"); }
// A rate of the angle is no angle: "α̇ = 2 рад/с" beside a 45° arc is fine.
void AngleRateVariant() { AngleVariant("45", "$\\dot\\alpha=2$~рад/с"); }
// Three named points and the lengths the data print between them: BC
// drawn as long as AB against AB = 2BC (found); drawn as AB = 40 см and
// BC = 20 см say (fine).
void PointsVariant(double b, const char* data, double c = 28) {
  const std::string x = FmtReal(b), label = FmtReal(b + 2);
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn("\\put(5,8){\\CR}\\put(" + x + ",8){\\CR}\\put(" + x + "," + FmtReal(c) + "){\\CR}%");
  TexWriteLn("\\put(-1,-1){\\scriptsize \\Brown{$A$}}\\put(" + label +
             ",1){\\scriptsize \\Brown{$B$}}\\put(" + label + "," + FmtReal(c - 2) +
             "){\\scriptsize \\Brown{$C$}}%");
  TexWriteLn("\\end{picture}");
  TexWriteLn(std::string("\\vskip2mm{\\small Данные: ") + data + ".}");
}
void LengthsOffVariant() { PointsVariant(25, "$AB=2BC$"); }
void LengthsAsPrintedVariant() { PointsVariant(45, "$AB=40$~см, $BC=20$~см"); }
// AB = 3√2 drawn as printed: the digit under the root is no digit of the 3
// (read together, 32 against 3, it would be found).
void LengthWithRootVariant() { PointsVariant(33.28, "$AB=3\\sqrt{2}$~см, $BC=3$~см"); }
// AB = √2 drawn as printed: the 2 under a bare root is no length of 2.
void BareRootVariant() { PointsVariant(33.28, "$AB=\\sqrt{2}$~см, $BC=1$~см"); }
// A segment too short to keep its points' rings apart: BC = 1 against
// AB = 7 drawn 40 would put C's ring on B's, so BC is drawn 7, its rings
// 4 apart. Stated not to scale, the word broken at the line's end as latex
// breaks it (fine); unstated (found); stated, but drawn 12, longer than
// keeps the rings apart (found).
void ShortSegmentKeptApartVariant() { PointsVariant(45, "$AB=7$~см, $BC=1$~см, рисунок не в мас-\\\\штабе", 15); }
void ShortSegmentUnstatedVariant() { PointsVariant(45, "$AB=7$~см, $BC=1$~см", 15); }
void ShortSegmentTooLongVariant() { PointsVariant(45, "$AB=7$~см, $BC=1$~см, рисунок не в масштабе", 20); }
// A segment drawn longer so that its end keeps off another hinge's ring:
// BC = 10 against AB = 40 would put C on the unnamed ring by it, so BC is
// drawn 20. Stated not to scale (fine); unstated (found).
void SegmentOffRingVariant(const char* data) {
  PictureWithData(
      "\\put(5,8){\\CR}\\put(45,8){\\CR}\\put(45,28){\\CR}\\put(38,17){\\CR}%\n"
      "\\put(-1,-1){\\scriptsize \\Brown{$A$}}\\put(47,1){\\scriptsize \\Brown{$B$}}"
      "\\put(47,26){\\scriptsize \\Brown{$C$}}%",
      std::string("Данные: ") + data);
}
void SegmentOffRingStatedVariant() {
  SegmentOffRingVariant("$AB=40$~см, $BC=10$~см, рисунок не в масштабе");
}
void SegmentOffRingUnstatedVariant() { SegmentOffRingVariant("$AB=40$~см, $BC=10$~см"); }
// A small angle marked far out, its arc's points written to hundredths as
// the generators write them: too flat for its curve to show its centre (a
// circle through them is half as large and spans 7.2°), it is read by its
// two lines from the vertex. As printed, 0.06 рад (fine); the lines 7.2°
// apart against 0.06 рад (found).
void FlatAngleVariant(const char* side, const char* arc) {
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn(std::string("\\mt{1.67}{5}\\pp{58}{5}\\mt{1.67}{5}\\pp{") + side + "}%");
  TexWriteLn(std::string("\\mt{23}{5}") + arc + "%");
  TexWriteLn("\\put(35.04,0.5){\\scriptsize $\\alpha$}%");
  TexWriteLn("\\end{picture}");
  TexWriteLn("\\vskip2mm{\\small Данные: $\\alpha=0.06$~рад, $b=2$.}");
}
void FlatAngleAsPrintedVariant() {
  FlatAngleVariant("29.95}{3.3", "\\pp{23}{4.84}\\pp{23}{4.68}\\pp{23}{4.52}\\pp{23}{4.36}\\pp{22.99}{4.2}"
                   "\\pp{22.98}{4.04}\\pp{22.97}{3.88}\\pp{22.96}{3.72}");
}
void FlatAngleOffVariant() {
  FlatAngleVariant("29.95}{1.43", "\\pp{23}{4.66}\\pp{22.99}{4.33}\\pp{22.98}{4}\\pp{22.96}{3.66}\\pp{22.93}{3.33}"
                   "\\pp{22.91}{2.99}\\pp{22.87}{2.66}\\pp{22.83}{2.33}");
}
// An angle in a plane receding from the picture's, marked by the view of
// its circle about the vertex: an ellipse's arc, whose ends the picture
// shows at another angle. The view of 53.13° against cos α = 0.6, its lines
// 28.8° apart (fine); the view of 40° between lines 53.1° apart, its letter
// out of the angle on a leader (found).
void ViewedAngleVariant(const char* ray, const char* arc, const char* letter) {
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn(std::string("\\mt{20}{5}\\pp{20}{28}\\mt{20}{5}\\pp{") + ray + "}%");
  TexWriteLn(std::string(arc) + "%");
  TexWriteLn(std::string(letter) + "%");
  TexWriteLn("\\end{picture}");
  TexWriteLn("\\vskip2mm{\\small Данные: $\\cos\\alpha=0.6$, $b=2$.}");
}
void ViewedAngleAsPrintedVariant() {
  ViewedAngleVariant("31}{25",
                     "\\mt{20}{15}\\pp{20.36}{15.14}\\pp{20.73}{15.24}\\pp{21.09}{15.3}\\pp{21.44}{15.31}\\pp{21.79}{15.27}"
                     "\\pp{22.13}{15.19}\\pp{22.46}{15.06}\\pp{22.78}{14.89}\\pp{23.09}{14.68}\\pp{23.38}{14.42}"
                     "\\pp{23.66}{14.13}\\pp{23.93}{13.79}\\pp{24.17}{13.41}\\pp{24.4}{13}",
                     "\\put(22,18){\\scriptsize $\\alpha$}");
}
void ViewedAngleOffVariant() {
  ViewedAngleVariant("38.7}{19.01",
                     "\\mt{20}{15}\\pp{20.66}{14.89}\\pp{21.32}{14.75}\\pp{21.97}{14.59}\\pp{22.62}{14.41}\\pp{23.26}{14.2}"
                     "\\pp{23.9}{13.97}\\pp{24.52}{13.71}\\pp{25.13}{13.44}\\pp{25.73}{13.14}\\pp{26.32}{12.83}"
                     "\\pp{26.89}{12.49}\\pp{27.45}{12.14}\\pp{27.98}{11.76}\\pp{28.5}{11.37}",
                     "\\put(6,22){\\scriptsize $\\alpha$}\\mt{11.5}{23}\\pp{24.52}{13.71}");
}
// A stepped wheel B of radii 12 and 6: against R_B : r_B = 3 (found) and
// as printed, 2 (fine).
void WheelVariant(const char* data) {
  PictureWithData("\\put(30,15){\\circle{24}}\\put(30,15){\\circle{12}}\\put(44,22){\\scriptsize $B$}%",
                  std::string("Данные: ") + data);
}
void WheelOffVariant() { WheelVariant("$R_B=30$~см, $r_B=10$~см"); }
void WheelAsPrintedVariant() { WheelVariant("$R_B=30$~см, $r_B=15$~см"); }
// A dimension line h of 24 beside the points B and C (their letters under
// their rings, clear of them): against h = 3BC with BC drawn 20 (found) and
// 8 (fine); data holds the printed relation.
void LetterDimensionVariant(double c, const char* data) {
  const std::string x = FmtReal(c);
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn("\\put(5,8){\\CR}\\put(" + x + ",8){\\CR}\\put(0,0){\\scriptsize \\Brown{$B$}}\\put(" +
             FmtReal(c + 2) + ",0){\\scriptsize \\Brown{$C$}}%");
  TexWriteLn("\\mt{48}{2}\\pp{52}{2}\\mt{48}{26}\\pp{52}{26}\\mt{50}{2}\\pp{50}{26}\\put(53,12){\\scriptsize $h$}%");
  TexWriteLn("\\end{picture}");
  TexWriteLn(std::string("\\vskip2mm{\\small Данные: ") + data + ".}");
}
void LetterDimensionOffVariant() { LetterDimensionVariant(25, "$h=3BC$"); }
void LetterDimensionAsPrintedVariant() { LetterDimensionVariant(13, "$h=3BC$"); }
// A figure stated not to scale may draw a huge ratio schematically (fine),
// not one that could be drawn: h = 30BC unstated (found), stated (fine), and
// h = 3BC stated (found).
void LetterDimensionHugeVariant() { LetterDimensionVariant(25, "$h=30BC$"); }
void LetterDimensionHugeNotToScaleVariant() { LetterDimensionVariant(25, "$h=30BC$, рисунок не в масштабе"); }
void LetterDimensionNotToScaleVariant() { LetterDimensionVariant(25, "$h=3BC$, рисунок не в масштабе"); }
// A load's letter beside the rope it hangs on, which crosses a shaft and the
// weight's top edge but runs on past both: no dimension, so the printed load
// is no length against h (fine; read as one, it would be 18 for 40).
void LoadByRopeVariant() {
  TexWriteLn("\\noindent\\begin{picture}(60,40)(0,0)%");
  TexWriteLn("\\mt{48}{2}\\pp{52}{2}\\mt{48}{26}\\pp{52}{26}\\mt{50}{2}\\pp{50}{26}\\put(53,12){\\scriptsize $h$}%");
  TexWriteLn("\\mt{12}{30}\\pp{28}{30}\\mt{20}{38}\\pp{20}{10}\\mt{14}{12}\\pp{26}{12}\\pp{26}{2}\\pp{14}{2}\\pp{14}{12}%");
  TexWriteLn("\\put(22,19){\\scriptsize $Q$}%");
  TexWriteLn("\\end{picture}");
  TexWriteLn("\\vskip2mm{\\small Данные: $Q=40$, $h=24$.}");
}
// b a level dimension of 20; a's letter beside a slanting (receding) line
// and, a little further, over a level line of 20 between two stops: against
// a = 10, b = 20 that line would contradict, but the letter names the
// slanting line (fine); without it the level line is a's (found).
void RecedingLetterVariant(bool slanting) {
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn("\\mt{0}{3}\\pp{20}{3}\\mt{0}{1}\\pp{0}{5}\\mt{20}{1}\\pp{20}{5}\\put(8,5){\\scriptsize $b$}%");
  TexWriteLn("\\mt{30}{3}\\pp{50}{3}\\mt{30}{1}\\pp{30}{5}\\mt{50}{1}\\pp{50}{5}\\put(35,8){\\scriptsize $a$}%");
  if (slanting) TexWriteLn("\\mt{20}{0}\\pp{40}{20}%");
  TexWriteLn("\\end{picture}");
  TexWriteLn("\\vskip2mm{\\small Данные: $a=10$, $b=20$.}");
}
void RecedingLetterVariant() { RecedingLetterVariant(true); }
void LevelLetterVariant() { RecedingLetterVariant(false); }
// The hinges of a four-link the statement calls a rhombus: sides 25 and 18
// (found) and 18 and 18 (fine).
void RhombusVariant(double b) {
  const std::string x = FmtReal(b), c = FmtReal(b + 10);
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn("\\put(5,5){\\CR}\\put(" + x + ",5){\\CR}\\put(" + c + ",20){\\CR}\\put(15,20){\\CR}%");
  TexWriteLn("\\put(-1,-4){\\scriptsize \\Brown{$A$}}\\put(" + FmtReal(b + 2) +
             ",-2){\\scriptsize \\Brown{$B$}}\\put(" + FmtReal(b + 12) +
             ",22){\\scriptsize \\Brown{$C$}}\\put(7,23){\\scriptsize \\Brown{$D$}}%");
  TexWriteLn("\\end{picture}");
  TexWriteLn("\\vskip2mm{\\small Шарнирный четырехзвенник $ABCD$ --- ромб.}");
}
void RhombusOffVariant() { RhombusVariant(30); }
void RhombusAsNamedVariant() { RhombusVariant(23); }
// A plate of 36 by 18 between hinges 40 by 20 apart, its right-hand ones
// off it (found); the plate from hinge to hinge (fine).
void PlateVariant(double width, double height) {
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn("\\put(10,5){\\rule{" + FmtReal(width) + "pt}{" + FmtReal(height) + "pt}}%");
  TexWriteLn("\\put(10,5){\\CR}\\put(50,5){\\CR}\\put(50,25){\\CR}\\put(10,25){\\CR}%");
  TexWriteLn("\\end{picture}");
  TexWriteLn("\\vskip2mm{\\small Данные: $a=1$.}");
}
void PlateOffHingesVariant() { PlateVariant(36, 18); }
void PlateOnHingesVariant() { PlateVariant(40, 20); }
// Points named where no mark stands, read at the ends of their lines. The
// trapezoid DABC with AD 10, BC 20 and DC 30 drawn, M's dot on AB within
// A's reach (M's own letter is nearer): against DC = 60 (found), as printed
// (fine).
void CornersVariant(const char* data) {
  PictureWithData(
      "\\mt{10}{2}\\pp{10}{12}\\pp{40}{22}\\pp{40}{2}\\put(20,15.33){\\circle*{3}}%\n"
      "\\put(4,-4){\\scriptsize $D$}\\put(3,12.5){\\scriptsize $A$}\\put(41,22.5){\\scriptsize $B$}"
      "\\put(41,-4){\\scriptsize $C$}\\put(16,18){\\scriptsize $M$}%",
      data);
}
void CornersOffVariant() { CornersVariant("$AD=10$, $BC=20$, $DC=60$"); }
void CornersAsPrintedVariant() { CornersVariant("$AD=10$, $BC=20$, $DC=30$"); }
// A ring (its circles 25 and 23) with a bare R inside and M on it, and the
// strut AB of 20 beside it: against AB = 8 for R = 10 (found), AB = 16
// (fine).
void RingRadiusVariant(const char* data) {
  PictureWithData(
      "\\put(15,15){\\circle{25}}\\put(15,15){\\circle{23}}\\put(15,8){\\scriptsize $R$}%\n"
      "\\put(6.2,6.2){\\circle*{3}}\\put(-3,-1){\\scriptsize $M$}%\n"
      "\\mt{45}{3}\\pp{45}{23}\\put(47,-2){\\scriptsize $A$}\\put(47,23){\\scriptsize $B$}%",
      data);
}
void RingRadiusOffVariant() { RingRadiusVariant("$R=10$, $AB=8$"); }
void RingRadiusAsPrintedVariant() { RingRadiusVariant("$R=10$, $AB=16$"); }
// h's dimension drawn as two arrows of 10 from its middle, beside AB of 20,
// M marked apart: against h = 10 (found), h = 20 (fine).
void ArrowsDimensionVariant(const char* data) {
  PictureWithData(
      "\\put(30,15){\\vector(0,1){10}}\\put(30,15){\\vector(0,-1){10}}\\put(32,13){\\scriptsize $h$}%\n"
      "\\put(10,15){\\circle*{3}}\\put(8,18){\\scriptsize $M$}%\n"
      "\\mt{50}{5}\\pp{50}{25}\\put(52,0){\\scriptsize $A$}\\put(52,25){\\scriptsize $B$}%",
      data);
}
void ArrowsDimensionOffVariant() { ArrowsDimensionVariant("$h=10$, $AB=20$"); }
void ArrowsDimensionAsPrintedVariant() { ArrowsDimensionVariant("$h=20$, $AB=20$"); }
void BodyOnGroundVariant() {
  FigureVariant((std::string(kGround) + "\\mt{20}{10}\\pp{40}{10}\\pp{40}{25}\\pp{20}{25}\\pp{20}{10}%").c_str());
}
// A wheel on the ground by its hub, the rim reaching below it (fine); the
// same wheel sunk, its hub across the ground too.
void WheelOnHubVariant() {
  FigureVariant((std::string(kGround) + "\\put(30,15){\\circle{10}}\\put(30,15){\\circle{20}}%").c_str());
}
void WheelSunkVariant() {
  FigureVariant((std::string(kGround) + "\\put(30,13){\\circle{10}}\\put(30,13){\\circle{20}}%").c_str());
}
// A support on a wheel that rolls inside a ring (fine: the ring is hollow
// there); the same support with no wheel under it stands in the ring's body.
void RingFigure(const char* body) {
  TexWriteLn("\\noindent\\begin{picture}(70,70)(-35,-35)%");
  TexWriteLn(body);
  TexWriteLn("\\end{picture}");
  TexWriteLn("\\vskip2mm{\\small Данные: $a=1$, $b=2$.}");
}
void SupportInsideRingVariant() {
  RingFigure("\\put(0,0){\\circle{66}}\\put(0,14){\\circle{36}}\\put(0,14){\\usebox{\\hing}}%");
}
void SupportInRingBodyVariant() { RingFigure("\\put(0,0){\\circle{66}}\\put(0,14){\\usebox{\\hing}}%"); }
// A short level leader ending just left of D, at its middle, reads as
// «−D»; fine: a leader coming up to D's lower left corner.
void LeaderAsMinusVariant() { FigureVariant("\\put(20,10){\\usebox{\\fixD}}\n\\mt{13}{11.6}\\pp{19}{11.8}%"); }
void LeaderToCornerVariant() { FigureVariant("\\put(20,10){\\usebox{\\fixD}}\n\\mt{12}{3}\\pp{19.3}{9.3}%"); }
// A head figure (no frame around it) that leaves the sheet.
void OffSheetHead() {
  FixtureHead();
  TexWriteLn("\\noindent\\begin{picture}(60,30)(0,0)%");
  TexWriteLn("\\mt{0}{10}\\pp{-200}{10}%");
  TexWriteLn("\\end{picture}");
}
void FigureFreeVariant() { TexWriteLn(" Найти $x$."); }
// Text that reaches below the sheet's bottom edge, taking no room of the page.
void BelowTheSheetVariant() { TexWriteLn(" Найти $x$.\\smash{\\rule[-250mm]{1pt}{1pt}}"); }

struct Fixture {
  int index;
  void (*variant)();
  const char* finding;  // what every message of the case must hold; "": none may come
  void (*head)() = &FixtureHead;
  int tab = 3;  // the tab whose problem `index` the fixture stands in for
  const char* also = nullptr;  // a finding that may come with it (the same ink seen otherwise)
};
constexpr Fixture kFixtures[] = {
    {20, &LostCharacterVariant, "нет знака в шрифте"},
    // Its line, set in the middle of the page, runs on past the sheet's margin too.
    {21, &OverfullVariant, "шире на", &FixtureHead, 3, "от правого края листа"},
    {22, &TallBoxVariant, "содержимое рамки высотой"},
    {23, &NoStatementVariant, "нет текста задачи"},
    {11, &InkOverHeadingVariant, "рисунок на тексте: линия к \\put(10,45)"},
    {12, &InkOverDataVariant, "рисунок на тексте: линия к \\put(22,-25)"},
    {13, &InkOverFrameVariant, "рисунок на рамке варианта или за ней", &FixtureHead, 3,
     "мм от левого края листа"},
    {14, &LabelsOverprintVariant, "вариант 30: метки наложены", &SavedLabelsHead},
    {15, &NameTwiceVariant, "имя точки написано дважды"},
    {16, &StraySpaceVariant, "пробел в рисунке"},
    {17, &LineThroughLabelVariant, "линия по метке", &SavedLabelsHead},
    {18, &FigureFreeVariant, "рисунок за краем листа", &OffSheetHead, 3, "мм от левого края листа"},
    {9, &BelowTheSheetVariant, "мм от нижнего края листа"},
    {19, &FloorThroughLetterVariant, "линия задевает метку", &SavedLabelsHead},
    {1, &HatchingUnderLetterVariant, "линия задевает метку", &SavedLabelsHead},
    {2, &LetterInFillVariant, "линия задевает метку", &SavedLabelsHead},
    {3, &LabelBesideLineVariant, "", &SavedLabelsHead},
    {4, &LabelOnLeaderVariant, "", &SavedLabelsHead},
    {5, &NumberOnDimensionVariant, "", &SavedLabelsHead},
    {6, &NameAtOthersMarkVariant, "метка у чужой точки", &SavedLabelsHead},
    {7, &NameAtOwnMarkVariant, "", &SavedLabelsHead},
    {8, &BarNamesAtMarksVariant, "", &SavedLabelsHead},
    {1, &LabelsAsOneWordVariant, "метки читаются слитно", &SavedLabelsHead, 4},
    {2, &LabelAsExponentVariant, "метки читаются слитно", &SavedLabelsHead, 4},
    {3, &LabelsWordApartVariant, "", &SavedLabelsHead, 4},
    {4, &LabelHighOverVariant, "", &SavedLabelsHead, 4},
    {5, &MarksTouchingVariant, "точки наложены", &FixtureHead, 4},
    {6, &MarksApartVariant, "", &FixtureHead, 4},
    {7, &NameInOtherBodyVariant, "метка внутри чужого тела", &SavedLabelsKHead, 4},
    {8, &NameInOwnBodyVariant, "", &SavedLabelsKHead, 4},
    {9, &GroundAcrossBodyVariant, "опора на чужом теле", &FixtureHead, 4},
    {10, &RopeAlongGroundVariant, "линия по земле опоры", &FixtureHead, 4},
    {11, &BodyOnGroundVariant, "", &FixtureHead, 4},
    {12, &WheelOnHubVariant, "", &FixtureHead, 4},
    {13, &WheelSunkVariant, "опора на чужом теле", &FixtureHead, 4},
    {14, &SupportInsideRingVariant, "", &FixtureHead, 4},
    {15, &SupportInRingBodyVariant, "опора на чужом теле", &FixtureHead, 4},
    {16, &LeaderAsMinusVariant, "линия как минус перед меткой", &SavedLabelsHead, 4},
    {17, &LeaderToCornerVariant, "", &SavedLabelsHead, 4},
    {1, &BarInHatchingVariant, "линия по земле опоры", &FixtureHead, 5},
    {2, &BarPastHatchingVariant, "", &FixtureHead, 5},
    {3, &BarAcrossLegsVariant, "стержень через опору", &FixtureHead, 5},
    {4, &BarAcrossGroundVariant, "стержень через опору", &FixtureHead, 5},
    {5, &BarsAtHingeVariant, "", &FixtureHead, 5},
    {6, &AngleOffDegreesVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {7, &AngleOffSineVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {8, &AngleAsDegreesVariant, "", &FixtureHead, 5},
    {9, &AngleAsPiVariant, "", &FixtureHead, 5},
    {10, &LengthsOffVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {11, &LengthsAsPrintedVariant, "", &FixtureHead, 5},
    {12, &AngleOffRadiansVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {13, &WheelOffVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {14, &WheelAsPrintedVariant, "", &FixtureHead, 5},
    {15, &LetterDimensionOffVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {16, &LetterDimensionAsPrintedVariant, "", &FixtureHead, 5},
    {17, &RhombusOffVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {18, &RhombusAsNamedVariant, "", &FixtureHead, 5},
    {19, &PlateOffHingesVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {20, &PlateOnHingesVariant, "", &FixtureHead, 5},
    {21, &LoadByRopeVariant, "", &FixtureHead, 5},
    {22, &LengthWithRootVariant, "", &FixtureHead, 5},
    {23, &LetterDimensionHugeVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {24, &LetterDimensionHugeNotToScaleVariant, "", &FixtureHead, 5},
    {25, &LetterDimensionNotToScaleVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {26, &RecedingLetterVariant, "", &FixtureHead, 5},
    {27, &LevelLetterVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {28, &FlatAngleAsPrintedVariant, "", &FixtureHead, 5},
    {29, &FlatAngleOffVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {30, &BareRootVariant, "", &FixtureHead, 5},
    {31, &AngleRateVariant, "", &FixtureHead, 5},
    {32, &ViewedAngleAsPrintedVariant, "", &FixtureHead, 5},
    {33, &ViewedAngleOffVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {34, &ShortSegmentKeptApartVariant, "", &FixtureHead, 5},
    {35, &ShortSegmentUnstatedVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {36, &ShortSegmentTooLongVariant, "данные не совпадают с рисунком", &FixtureHead, 5},
    {1, &SegmentOffRingStatedVariant, "", &FixtureHead, 6},
    {2, &SegmentOffRingUnstatedVariant, "данные не совпадают с рисунком", &FixtureHead, 6},
    {3, &BarAcrossLegsNarrowerVariant, "стержень через опору", &FixtureHead, 6},
    {4, &BarThroughHingeNarrowerVariant, "", &FixtureHead, 6},
    {5, &ThinRodByRingVariant, "стержень через опору", &FixtureHead, 6},
    {6, &ThinLineLowAcrossLegsVariant, "", &FixtureHead, 6},
    {7, &TextInCurlVariant, "текст в завитке момента", &FixtureHead, 6},
    {8, &TextBesideCurlVariant, "", &FixtureHead, 6},
    {9, &CornersOffVariant, "данные не совпадают с рисунком", &FixtureHead, 6},
    {10, &CornersAsPrintedVariant, "", &FixtureHead, 6},
    {11, &RingRadiusOffVariant, "данные не совпадают с рисунком", &FixtureHead, 6},
    {12, &RingRadiusAsPrintedVariant, "", &FixtureHead, 6},
    {13, &ArrowsDimensionOffVariant, "данные не совпадают с рисунком", &FixtureHead, 6},
    {14, &ArrowsDimensionAsPrintedVariant, "", &FixtureHead, 6},
    {15, &LineUnderLetterFootVariant, "линия у самой метки", &SavedLabelsHead, 6},
    {22, &LineOverLetterTopVariant, "линия у самой метки", &SavedLabelsHead, 6},
    {26, &LineClearOverLetterVariant, "", &SavedLabelsHead, 6},
};

// What a case writes: a problem set, or the same problem type in a named run
// or on exam tickets (whose answer files the document then inputs), or
// colloquium sheets.
enum class Kind { kSet, kNamed, kTickets, kColloquium };

struct Case {
  int tab = 0, problem = 0, level = 0;
  bool probe = false;
  const char* expect = nullptr;  ///< a fixture: the finding it must give
  const char* also = nullptr;    ///< a fixture: a finding it may give besides
  Kind kind = Kind::kSet;
  int count = 34;  ///< variants (in a named run, students)
  int pages = 0;   ///< the pages the document must have (0: any)
  bool ruledPages = false;  ///< every page must hold a rule (a frame, a table)
  bool onePerPage = false;  ///< "Одна задача на странице": the task on every page
  std::filesystem::path folder;
  std::string base;
  std::vector<std::string> problems;
  std::vector<std::string> known;  ///< findings known for the type (FigureFindingKnown)

  std::string Name() const {
    static const char* const kKinds[] = {"", " named", " tickets", " colloquium"};
    return std::string(probe                 ? "probe: "
                       : expect              ? "fixture: "
                       : pages || ruledPages ? "key page: "
                       : onePerPage          ? "one per page: "
                                             : "") +
           "tab " + std::to_string(tab) + " problem " + std::to_string(problem) + " level " +
           std::to_string(level) + kKinds[static_cast<int>(kind)];
  }
};

std::vector<Case> Cases(const std::filesystem::path& scratch) {
  std::vector<Case> cases;
  auto add = [&](int tab, int problem, int level, Kind kind = Kind::kSet) {
    static const char* const kSuffixes[] = {"", "n", "b", "c"};
    Case c;
    c.tab = tab;
    c.problem = problem;
    c.level = level;
    c.kind = kind;
    c.folder = scratch / ("t" + std::to_string(tab) + "p" + std::to_string(problem) + "l" +
                          std::to_string(level) + kSuffixes[static_cast<int>(kind)]);
    cases.push_back(c);
  };
  add(1, 1, 1);
  cases.back().probe = true;
  cases.back().folder = scratch / "probe";
  for (const Fixture& f : kFixtures) {
    add(f.tab, f.index, 1);
    cases.back().expect = f.finding;
    cases.back().also = f.also;
    cases.back().folder = scratch / ("fixture" + std::to_string(f.tab) + "-" + std::to_string(f.index));
  }
  // The lowest and the highest level a type is built for, and named runs and
  // tickets (other rows, shorter texts, little changed by the level) at the
  // lowest only, keep the test command within its time on 2 cores; every
  // level, plain and named, is swept by scripts/catalogue_sweep.
  for (int tab = 1; tab <= 11; ++tab) {
    for (int problem : RoutedProblems(tab)) {
      // A run at a level with no generator is refused before anything is written.
      int lowest = 0, highest = 0;
      for (int level = 1; level <= 10; ++level) {
        if (!ProblemBuilt(tab, problem, level)) continue;
        if (lowest == 0) lowest = level;
        highest = level;
      }
      if (lowest == 0) continue;
      add(tab, problem, lowest);
      add(tab, problem, lowest, Kind::kNamed);
      add(tab, problem, lowest, Kind::kTickets);
      if (highest != lowest) add(tab, problem, highest);
    }
  }
  // A short named set with its key: the key takes a page of its own, though
  // both would fit on one.
  add(1, 1, 1, Kind::kNamed);
  cases.back().count = 2;
  cases.back().pages = 2;
  cases.back().folder = scratch / "key-page";
  // A key in \large whose heading and note leave its table a few points too
  // little of the page: the table's first part stays on the heading's page.
  add(8, 14, 8);
  cases.back().ruledPages = true;
  cases.back().folder = scratch / "key-first-page";
  // A task per page: the pages after the first repeat the task, which must
  // keep within the sheet's margins as on the first (these four long tasks
  // reached past them).
  const std::pair<int, int> longTasks[] = {{6, 7}, {5, 6}, {7, 7}, {11, 2}};
  for (const auto& [tab, problem] : longTasks) {
    add(tab, problem, 5);
    cases.back().onePerPage = true;
    cases.back().count = 4;
    cases.back().folder =
        scratch / ("page-task" + std::to_string(tab) + "-" + std::to_string(problem));
  }
  add(1, 1, 1, Kind::kTickets);
  cases.back().probe = true;
  cases.back().folder = scratch / "probe-b";
  add(1, 0, 1, Kind::kColloquium);
  return cases;
}

// Tickets with "Задача в билете" and colloquium sheets; a ticket document
// then inputs its answer files, so that they compile too.
void GenerateMode(Case& c, const RunEnvironment& env) {
  Messages messages;
  TakeQuestions(1, {"Сформулируйте теорему о среднем $f(b)-f(a)=f'(\\xi)(b-a)$.",
                    "Что такое предел?"}, messages);
  TakeQuestions(2, {"Вычислите $\\int_0^1 x^2\\,dx$."}, messages);
  for (int t = 1; t <= kTicketCount; ++t) {
    TicketQuestion1[t] = static_cast<byte>(1 + t % 2);
    TicketQuestion2[t] = 1;
  }
  ModeRunResult result;
  if (c.kind == Kind::kColloquium) {
    ParseColloquiumList({"Вопрос \\vrn: $a^2$", "Вопрос \\vrn", "###", "Второй раздел", "***"},
                        messages);
    result = RunColloquium({c.level, 5}, env);
  } else {
    TicketRequest request;
    request.run.tab = c.tab;
    request.run.problem = c.problem;
    request.run.level = c.level;
    request.run.count = kTicketCount;
    request.run.set = 1;
    request.ticketProblem = true;
    request.university = "Университет";
    request.department = "Кафедра высшей математики";
    request.date = "1 июня 2026г.";
    result = RunExamTickets(request, env);
  }
  c.base = result.baseName;
  if (c.probe != !result.messages.empty()) {
    c.problems.push_back(c.probe ? "probe: ticket 2 should fail" : result.messages.front());
  }
  if (c.kind != Kind::kTickets) return;
  const std::filesystem::path main = c.folder / (c.base + ".tex");
  std::string text = ReadTextFile(main).value_or("");
  const std::string end = "\\end{document}";
  text.insert(text.size() - end.size(), "\\input{otv/otv" + c.base + ".tex}\\input{otv/OT2" +
                                            c.base + ".tex}");
  WriteTextFile(main, text);
}

// The probe stands in for problem 1 of the first tab, and a fixture for its
// index, during its own run only (a run with no problem chosen is refused).
struct ProbeRoute {
  explicit ProbeRoute(const Case& c) : on(c.probe || c.expect) {
    if (c.probe) SetRouteOverride(1, 1, {1, &ProbeHead, &ProbeVariant});
    for (const Fixture& f : kFixtures) {
      if (c.expect && c.tab == f.tab && c.problem == f.index) {
        SetRouteOverride(f.tab, f.index, {f.index, f.head, f.variant});
      }
    }
  }
  ~ProbeRoute() {
    if (on) ClearRouteOverrides();
  }
  bool on;
};

// The catalogue's runs draw every one of its figures.
struct CatalogueRoute {
  explicit CatalogueRoute(const Case& c) : on(c.tab == 7 && c.problem == 30) {
    if (on) {
      SetRouteOverride(7, 30, {30, [] { DynamicsDispatchHead(30); }, &CatalogueEveryFigureVariant});
    }
  }
  ~CatalogueRoute() {
    if (on) ClearRouteOverrides();
  }
  bool on;
};

void Generate(Case& c) {
  const ProbeRoute probe(c);
  const CatalogueRoute catalogue(c);
  std::filesystem::create_directories(c.folder);
  ResetState();
  ProblemSetRequest request;
  request.tab = c.tab;
  request.problem = c.problem;
  request.level = c.level;
  request.count = c.count;
  request.set = 1;
  request.answers = true;
  request.onePerPage = c.onePerPage;
  RunEnvironment env;
  env.startDir = c.folder;
  env.random = SeededRandom(static_cast<unsigned>(1000 * c.tab + 10 * c.problem + c.level));
  if (c.kind == Kind::kNamed) {
    // Names as careless lists hold them: each must print, never run as TeX;
    // the group's blank gives the base name an "_".
    std::vector<std::string> names = {"  ИВТ 21"};
    for (int k = 1; k <= c.count; ++k) {
      names.push_back("Ли_Вэй {" + std::to_string(k) + "%} $&#^~\\ \\x");
    }
    TakeStudentNames(names);
    GroupName = "ИВТ 21";
    request.named = true;
  }
  try {
    if (c.kind == Kind::kTickets || c.kind == Kind::kColloquium) {
      GenerateMode(c, env);
      if (c.kind == Kind::kColloquium) return;
    } else {
      const ProblemSetResult result = RunProblemSet(request, env);
      c.base = result.baseName;
      if (c.probe) {
        if (result.failedVariants != std::vector<int>{2})
          c.problems.push_back("probe: variant 2 should fail");
      } else if (!result.message.empty()) {
        c.problems.push_back(result.message);
      }
    }
  } catch (const std::exception& e) {
    c.problems.push_back(std::string("run refused: ") + e.what());
    return;
  }
  // The settling pass moves letters, numbers and words only: a dot, an arc
  // or any other drawing it moved would leave its point.
  int drawings = 0;
  for (const std::string& put : SettledPuts()) {
    const std::size_t close = put.find(')');
    if (close != std::string::npos && IsPutText(std::string_view(put).substr(close + 1))) continue;
    if (++drawings <= 3) c.problems.push_back("надписи: сдвинут рисунок, не текст: " + put);
  }
  if (drawings > 3) {
    c.problems.push_back("надписи: сдвинуто рисунков, не текстов: " + std::to_string(drawings));
  }
  auto read = [&](const std::filesystem::path& p) {
    return ReadTextFile(c.folder / p).value_or("");
  };
  for (const std::string& p :
       CheckDocuments(read(c.base + ".tex"), read("otv/otv" + c.base + ".tex"),
                      read("otv/OT2" + c.base + ".tex"))) {
    c.problems.push_back(p);
  }
}

void CheckLog(Case& c, int status) {
  std::ifstream in(c.folder / (c.base + ".log"), std::ios::binary);
  if (!in) {
    c.problems.push_back("no latex log");
    return;
  }
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int shown = 0;
  for (std::size_t pos = 0; pos < log.size();) {
    const std::size_t end = std::min(log.size(), log.find('\n', pos));
    if (log[pos] == '!' && shown++ < 3) {
      c.problems.push_back("latex: " + Cp1251ToUtf8(log.substr(pos, end - pos)));
    }
    pos = end + 1;
  }
  if (shown == 0 && status != 0) {
    c.problems.push_back("latex exit status " + std::to_string(status));
  }
  // "Output written on o1aIVT_21A.dvi (2 pages, 9876 bytes)."
  if (c.pages > 0) {
    const std::size_t at = log.find(".dvi (");
    const int pages = at == std::string::npos ? 0 : std::atoi(log.c_str() + at + 6);
    if (pages != c.pages) {
      c.problems.push_back("страниц " + std::to_string(pages) + ", а должно быть " +
                           std::to_string(c.pages));
    }
  }
  for (const std::string& f : CheckLatexLog(log, kOverfullTolerancePt, true)) {
    c.problems.push_back(f);
  }
  if (log.find(kFigureProbeReadyMark) == std::string::npos) {
    c.problems.push_back("проба рисунков не загружена");
  }
}

// The figure rules on what latex made of the pictures (the DVI) and on the
// pictures' source.
void CheckFigureRules(Case& c, const FontLookup& fonts) {
  std::ifstream in(c.folder / (c.base + ".dvi"), std::ios::binary);
  if (!in) return;  // CheckLog has said why
  const std::string dvi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const std::string& f : CheckFigures(dvi, fonts).findings) {
    (!c.expect && FigureFindingKnown(c.tab, c.problem, c.level, f) ? c.known : c.problems).push_back(f);
  }
  if (c.ruledPages) {
    for (int page : PagesWithoutRules(dvi)) {
      c.problems.push_back("стр. " + std::to_string(page) + ": ни рамки, ни таблицы");
    }
  }
  for (const std::string& file : {c.base + ".tex", "otv/otv" + c.base + ".tex", "otv/OT2" + c.base + ".tex"}) {
    for (const std::string& f : FindStraySpaces(ReadTextFile(c.folder / file).value_or(""))) {
      c.problems.push_back(file + ": " + f);
    }
  }
}

// A fixture passes when it gives its finding and nothing else (a fine one:
// nothing at all).
void JudgeFixture(Case& c) {
  if (*c.expect == '\0') {
    if (!c.problems.empty())
      c.problems.insert(c.problems.begin(), "fixture: a fine figure gave a finding");
    return;
  }
  bool found = false, other = false;
  for (const std::string& p : c.problems) {
    if (c.also && p.find(c.also) != std::string::npos) continue;
    (p.find(c.expect) != std::string::npos ? found : other) = true;
  }
  if (found && !other) {
    c.problems.clear();
  } else if (!found) {
    c.problems.push_back(std::string("fixture: the check did not find \"") + c.expect + "\"");
  }
}

// The cores this process may run on (taskset, a CI container), at most 8.
int Jobs() {
  if (const char* j = std::getenv("VELMORA_CHECK_JOBS"); j && std::atoi(j) > 0) return std::atoi(j);
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cores = sched_getaffinity(0, sizeof set, &set) == 0
                        ? CPU_COUNT(&set)
                        : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, 8);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path scratch = argc > 1 ? argv[1] : "latex_check";
  const auto start = std::chrono::steady_clock::now();
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  std::filesystem::path texDir;
  try {
    texDir = scratch / "tex";
    WriteProbedTexDir(FindTexDir(), texDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  // One log line per message, however long, so that the log reads line by line.
  setenv("max_print_line", "100000", 1);

  std::vector<Case> cases = Cases(scratch);
  // VELMORA_CHECK_ONLY=text keeps the cases whose name holds the text.
  if (const char* only = std::getenv("VELMORA_CHECK_ONLY"); only && *only) {
    std::erase_if(cases,
                  [only](const Case& c) { return c.Name().find(only) == std::string::npos; });
  }
  // Each document is written just before its compile, while the others
  // compile: writing them all first would leave the cores idle meanwhile.
  // The first compile makes the fonts; parallel ones would race to write them.
  struct Running {
    std::size_t index;
    LatexJob job;
    LatexRun run;
  };
  std::map<pid_t, Running> running;
  const FontLookup fonts = TfmFontLookup();
  std::size_t next = 0;
  bool warmedUp = false;
  const int jobs = Jobs();
  while (next < cases.size() || !running.empty()) {
    const std::size_t limit = warmedUp ? static_cast<std::size_t>(jobs) : 1;
    while (next < cases.size() && running.size() < limit) {
      const std::size_t index = next++;
      Case& c = cases[index];
      Generate(c);
      if (!c.problems.empty()) continue;
      try {
        const LatexJob job{c.folder, c.base, texDir, "", true};
        const LatexRun run = StartLatex(job);
        running[run.pid] = {index, job, run};
      } catch (const RunError& e) {
        c.problems.push_back(e.what());
      }
      if (!warmedUp) break;  // the warm-up runs alone
    }
    if (running.empty()) continue;
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    auto it = running.find(pid);
    if (it == running.end()) continue;
    try {
      FinishLatex(it->second.run, it->second.job, status);
    } catch (const RunError&) {
      // CheckLog names the error lines.
    }
    CheckLog(cases[it->second.index], WIFEXITED(status) ? WEXITSTATUS(status) : 128);
    CheckFigureRules(cases[it->second.index], fonts);
    running.erase(it);
    warmedUp = true;
  }

  for (Case& c : cases) {
    if (c.expect) JudgeFixture(c);
  }
  // Every known finding on a line of its own, failing nothing.
  for (const Case& c : cases) {
    for (const std::string& k : c.known) std::fprintf(stderr, "известно: %s: %s\n", c.Name().c_str(), k.c_str());
  }
  int failed = 0;
  for (const Case& c : cases) {
    if (c.problems.empty()) continue;
    ++failed;
    std::fprintf(stderr, "FAIL %s (%s)\n", c.Name().c_str(), c.folder.string().c_str());
    for (const std::string& p : c.problems) std::fprintf(stderr, "  %s\n", p.c_str());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The processor time apart, to tell where a slow check spends it.
  auto cpu = [](int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto sec = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return sec(usage.ru_utime) + sec(usage.ru_stime);
  };
  std::printf(
      "%zu documents, %d failed, %d parallel compiles, %.1f s (processor: writing and checking "
      "%.1f s, latex %.1f s)\n",
      cases.size(), failed, jobs, seconds, cpu(RUSAGE_SELF), cpu(RUSAGE_CHILDREN));
  return failed == 0 ? 0 : 1;
}
