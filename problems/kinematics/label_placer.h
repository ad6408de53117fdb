// Point letters of a mechanism figure that keep clear of its drawing: the
// generators of problems 23 and 26 and of the "Динамика" tab's problem 24.
#pragma once

#include <string>
#include <vector>

/// The marks of one figure (bars, supports, joints, arcs and their texts) and
/// the letters waiting to be written. Each letter goes to its drawn offset
/// from its point or, where that would touch a mark or a letter placed
/// before it, to the place around the point that touches the least (another
/// text first of all). Points are read from PointX/PointY.
class LabelPlacer {
 public:
  /// How the letters are written: \scriptsize in the label colour
  /// (PutLabel), or \small in blue (PutBlueLabel), 1.37 times as large.
  enum class Letters { kScript, kSmallBlue };
  explicit LabelPlacer(Letters letters = Letters::kScript) : letters_(letters) {}

  /// A straight line to keep clear of.
  void Line(double x1, double y1, double x2, double y2);
  /// The line between points a and b.
  void Bar(int a, int b);
  /// The fixed-hinge support at point i, its ground below (hanging: above).
  void Support(int i, bool hanging);
  /// The joint ring at point i.
  void Joint(int i);
  /// Draws the bar between hinges a and b, the joint ring at i or the
  /// fixed-hinge support at i, and keeps clear of it.
  void DrawBar(int a, int b);
  void DrawJoint(int i);
  void DrawSupport(int i, bool hanging);
  /// A filled area (a ground's hatching) to keep clear of.
  void Area(double x0, double y0, double x1, double y1);
  /// An arc about (cx, cy) from a1 to a2 (radians) of radius r.
  void Arc(double cx, double cy, double a1, double a2, double r);
  /// A \scriptsize text already written with its \put point at (x, y).
  void Text(const std::string& text, double x, double y);
  /// Queues the letter text for point i at the offset (ox, oy).
  void Label(const std::string& text, int i, double ox, double oy);
  /// Queues the text of a mark about (x, y) at the offset (ox, oy); the free
  /// places tried keep reach units away from (x, y), outside the mark.
  void LabelNear(const std::string& text, double x, double y, double ox, double oy, double reach);
  /// Writes the queued letters in their order, each where it is free.
  void Flush();

 private:
  struct Box {
    double x0, y0, x1, y1;
  };
  struct Pending {
    std::string text;
    double x, y, ox, oy, reach;
  };
  // 100 for each text or letter the box covers, 1 for each line it touches.
  int Cost(const Box& b) const;
  /// The box of a text with its \put point at (x, y), \scriptsize sizes
  /// times scale.
  static Box TextBox(const std::string& text, double x, double y, double scale = 1);
  double LetterScale() const;

  Letters letters_;
  std::vector<Box> boxes_;
  std::vector<Box> lines_;  // x0, y0 to x1, y1
  std::vector<Pending> pending_;
};
