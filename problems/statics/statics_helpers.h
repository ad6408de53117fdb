// Helpers shared by the generators of the "Статика" tab.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "figures/framekit.h"

class LabelPlaces;
struct LabelPlace;

/// A text of a figure written once the rest of it is drawn: its \put
/// content ("{\small \Blue{$\vec P$}}") and the \put points to try, the
/// usual one first; for a load's letter, then the places beside its arrow
/// from (ax, ay) to (ax + tx, ay + ty) (BesideArrowPuts); with a leader
/// point, last the places round it on a short leader from it (the middle of
/// a narrow angle's arc, where nothing else is clear).
struct LaterText {
  std::string content;
  std::vector<std::pair<double, double>> puts;
  bool arrow = false;
  double ax = 0, ay = 0, tx = 0, ty = 0;
  bool leader = false;
  double lx = 0, ly = 0;
  /// \put points tried on a leader from (lx, ly) in place of those round it.
  std::vector<std::pair<double, double>> leaderPuts = {};
  /// The puts from this one on, and the leader's places, are tried only
  /// where ink runs through the text, or within a letter's clearance of it,
  /// at each put before it: farther places for a text whose usual ones are
  /// taken.
  std::size_t usualPuts = std::numeric_limits<std::size_t>::max();
  /// Where in the main file the text belongs when it is not written at the
  /// end (the inside of a load's own picture, whose origin is (ox, oy)).
  std::size_t at = std::string::npos;
  double ox = 0, oy = 0;
};

/// The angle, in whole degrees, that a digit 1, 2, 3 stands for: 15·d + 15
/// (30, 45, 60).
std::uint8_t AngleFromDigit(std::uint8_t d);

/// v, or 0 when |v| < 1e-9: a member force that is zero in theory comes out
/// of elimination as a tiny residue, which must not print as "-0.000".
double ZeroIfTiny(double v);

/// FrameSegLength[1..5] := |s1|, |a|, |s3|, |b|, |s5| of the kit's frame
/// (metres): the member lengths that weigh in FrameStaticsValue.
void SetFrameSegLengths();

/// The four member lengths a frame's data prints (AB, BC, CD, DE): from the
/// first horizontal member when it has a length, else from the first
/// inclined one. Reads SetFrameSegLengths' values.
std::array<double, 4> FramePrintedLengths();

/// Load k (1 P, 2 Q, 3 F) at point i in a local picture: the red arrow
/// (DrawRedForceStroke, len long) at FrameLoadAngle[k] from the horizontal,
/// towards the side of sx and sy (±1), a dashed reference ray of length
/// rayLen towards the side of sx, the arc of radius 10 from the ray to the
/// arrow labelled " $ \alpha$" (the load's angle name) and the label
/// "$\vec P$" (the load's name) at (lx, ly), each moved where ink touches it
/// there. With `later` given, the two names are not written but added to it,
/// for PutLaterTexts once the whole figure is drawn; without them at all when
/// withLabel is false (a figure that writes them itself once everything is
/// drawn, the angle's name where AngledLoadAngleName puts it). A push ends
/// at the point instead, its ray and arc on its tail's side (-sx, -sy).
void DrawAngledLoad(int i, int sx, int sy, double len, double rayLen, int k, double lx, double ly,
                    std::vector<LaterText>* later = nullptr, bool withLabel = true,
                    bool push = false);
/// Where DrawAngledLoad writes the angle's name of a load at (x, y) towards
/// sx, sy at `degrees`: the \put point in putX, putY, and the middle of the
/// arc it names in arcX, arcY.
struct AngledLoadText {
  double putX, putY, arcX, arcY;
};
AngledLoadText AngledLoadAngleName(double x, double y, int sx, int sy, double degrees);

/// DrawForceArrow's red arrow without its label, which is placed once the
/// whole figure is drawn (PutLabelByPoint), clear of what follows it.
void DrawForceArrowUnlabeled(int dx, int dy, double value, double x, double y, double len);

/// The sign rules the keys follow, one sentence each, as the statements
/// print them (also on tickets): a student who takes them gets the key's signs.
inline constexpr const char* kReactionSigns =
    "Реакции опор и их проекции положительны, если направлены вправо или вверх.";
inline constexpr const char* kMomentSigns =
    "Моменты в заделках положительны против хода часовой стрелки.";
inline constexpr const char* kBarSigns = "Усилия в стержнях положительны при растяжении.";

/// OpenAnswerTable2(n) with the heading row of the short solutions:
/// "\\No & Уравнения равновесия\\\\\\hline" and a line end.
void OpenEquationTable(int n);

/// Column j of the shared solver's six-equation space system: the unit
/// direction u acting at r (rows 1..3) and its moment r x u about the origin
/// (rows 4..6).
void SetSpaceForceColumn(int j, const double r[3], const double u[3]);

/// Right-hand side 1 of that system: the force f at r plus the weight g of a
/// homogeneous horizontal a x b plate (downward at its centre), with their
/// moments about the origin.
void SetPlateLoadRhs(const double r[3], const double f[3], double g, double a, double b);

/// Point i := the space point (x, y, z) in the tab's oblique projection
/// (x towards the lower left at 45°, shortened by 0.7): (y - 0.7x, z - 0.7x).
void SetObliquePoint(int i, double x, double y, double z);

/// The polyline through the given points: MoveToPoint of the first,
/// LineToPoint of the others.
void DrawPointPath(std::initializer_list<int> points);

/// A picture of width w from (x0, y0) whose body `draw` writes: h high, or
/// higher where the body's ink reaches over that (its \put and path points,
/// a \small label 7 units over its point, a \scriptsize one 5, an up
/// hinge's hatching 10, a circle its radius), 1 unit clear of it.
void WritePictureHoldingInk(double w, double h, double x0, double y0,
                            const std::function<void()>& draw);


/// Divides all entries by 2, 3, 5, 7 and 11 while every one is divisible,
/// and never changes a sign: (-2, -6, -4) becomes (-1, -3, -2). A vector of
/// zeros is returned unchanged.
void ReduceIntVectorKeepSign(std::span<int> entries);

/// The head of the integer-reaction frames with the reactions X_A, Y_A, X_B,
/// Y_B: box width 200, the answer table, the statement line (on tickets
/// too), unless TicketMode the textbook reference (page 15), then the header row.
void IntegerFrameHead(const char* statement);

/// The answer row of the integer-reaction frames: the printed variant number,
/// then "&" and each reaction right-aligned in 4 characters with a line end:
/// "1&   0\n&   4\n&  -6\n&   4\n".
void WriteIntReactionRow(std::span<const int> reactions);

/// What the truss kit drew under the lower chord (at y = 10, nodes at
/// DimScale·TrussNodeX) as obstacles for labels: the arrows and labels of P
/// (both nodes) and of F with its arc.
void AddTrussLoadObstacles(LabelPlaces& places);

/// An inclined support by a weightless link at the body's point (x, y): the
/// ring there, the link at `degrees` from the horizontal, down and to the
/// left (up and to the left when `hanging`), to a hinge on a hatched base
/// (a ceiling), and the arc from the base to the link at that hinge named
/// "$" angleName "$". The link's line is the reaction's: a solution takes
/// the direction (cos, sin) of `degrees` (of 180 − `degrees` when hanging).
/// Leaves the line width at 1. Returns the box of the angle's name.
FigureBox DrawInclinedLink(double x, double y, int degrees, bool hanging,
                           const std::string& angleName);
/// DrawInclinedLink's drawing without the angle's name, for a figure that
/// names the angle once the rest is drawn.
void DrawInclinedLinkUnnamed(double x, double y, int degrees, bool hanging);
/// The name of that link's angle, "$" angleName "$", where the figure
/// written so far leaves it clear: by its arc, else beyond the base's end;
/// off the boxes of `kept` too (room a later name needs there). Returns the
/// name's box.
FigureBox PutInclinedLinkName(double x, double y, int degrees, bool hanging,
                              const std::string& angleName,
                              const std::vector<FigureBox>& kept = {});
/// The box that DrawInclinedLink's drawing takes (its angle's name aside).
FigureBox InclinedLinkBox(double x, double y, int degrees, bool hanging);

/// Writes each text (those without an arrow first) at the first of its
/// places where nothing of the figure drawn (and no text written before)
/// touches it, else at the cheapest; each becomes part of the figure, with a
/// little room kept around it. Places other than the usual one keep right
/// of `left` and between the heights `bottom` and `top` (a picture's edges,
/// the text and frame around it). Returns where each text went (its \put
/// point and leader), in the order of `texts`.
std::vector<LabelPlace> PutLaterTexts(LabelPlaces& drawn, const std::vector<LaterText>& texts,
                                      double left = -std::numeric_limits<double>::infinity(),
                                      double bottom = -std::numeric_limits<double>::infinity(),
                                      double top = std::numeric_limits<double>::infinity());

/// The texts placed by PutLaterTexts since `end` (the end of the figure's
/// drawing) moved to where they belong: a text with its place `at` is
/// written there, in the coordinates of its own picture.
void MoveLaterTexts(std::size_t end, const std::vector<LaterText>& texts,
                    const std::vector<LabelPlace>& places);

/// The letters "$A$" at the fixed hinge (node TrussSupportB, "hing") and
/// "$B$" at the other support (node TrussSupportA), beside their boxes; the
/// other support's box reaches leftReach units left of its node. An
/// inclined support's drawn box (InclinedLinkBox) given, B stands by it
/// first: beside its base, not off beside the node.
void PutTrussSupportLetters(LabelPlaces& places, double leftReach,
                            const FigureBox* inclined = nullptr);

/// PutBlueLabel (\small, blue) or PutLabel (\scriptsize, LabelColor) of
/// `name` at (putX, putY) when what the picture drew so far leaves it clear,
/// else at the nearest clear place about the point (x, y) it names (see
/// LabelPlaces::PlaceTextByPoint).
void PutBlueLabelByPoint(const std::string& name, double putX, double putY, double x, double y);
void PutLabelByPoint(const std::string& name, double putX, double putY, double x, double y);

/// The 36.87-degree load-angle mark of the saved box `box` ("ugalg", "ugall",
/// "ugaln", "ugald") at (x, y): its arc and ray as the box draws them, but
/// without the name, which PutLoadAngleName writes once the figure is drawn.
void DrawLoadAngleMark(const std::string& box, double x, double y);
/// The name of the last DrawLoadAngleMark not yet named: by the arc's middle
/// where the box writes it when clear, else farther out inside the opening;
/// nothing when no mark waits.
void PutLoadAngleName();
