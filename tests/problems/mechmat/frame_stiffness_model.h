// A plane frame of beam elements solved by the direct stiffness method: the
// independent model the displacement-method frames are checked against.
#pragma once

#include <vector>

/// Node displacements u, v and a counter-clockwise rotation; elements nearly
/// rigid in tension, of bending stiffness ei (EJ = 1 unless given); support
/// reactions as forces on the frame.
class StiffnessModel {
 public:
  int AddNode(double x, double y);
  /// An element from a to b with a uniform load of (wx, wy) per unit length.
  /// Returns its number.
  int AddElement(int a, int b, double wx = 0, double wy = 0, double ei = 1);
  /// The same hinged to its node at the start (hinge_a) or the end (hinge_b):
  /// it takes no moment there.
  int AddHingedElement(int a, int b, bool hinge_a, bool hinge_b, double wx = 0, double wy = 0,
                       double ei = 1);
  /// Holds u and v of the node, and its rotation too when rotation is set.
  void Fix(int node, bool rotation);
  /// Holds one displacement of the node: 0 u, 1 v, 2 the rotation.
  void FixOne(int node, int which);
  /// Holds one displacement of the node at value (0 u, 1 v, 2 the rotation).
  void Prescribe(int node, int which, double value);
  void Load(int node, double fx, double fy, double couple);

  void Solve();
  double Rotation(int node) const { return d_[3u * node + 2]; }
  /// 0 u, 1 v, 2 the rotation.
  double Displacement(int node, int which) const { return d_[3u * node + which]; }
  double Reaction(int node, int which) const { return reaction_[3u * node + which]; }
  /// The bending moment of the element at distance t from its start,
  /// positive when the fibres on the right of the element (run from its
  /// start to its end) are stretched.
  double Moment(int element, double t) const;

 private:
  struct Element {
    int a, b;
    double wx, wy, ei;
    bool hinge_a = false, hinge_b = false;
  };
  // The element's end forces in its own axes: axial, transverse and moment
  // (counter-clockwise) at the start, then the same at the end.
  void EndForces(const Element& e, double out[6]) const;
  std::vector<double> x_, y_, load_, prescribed_, d_, reaction_;
  std::vector<bool> fixed_;
  std::vector<Element> elements_;
};
