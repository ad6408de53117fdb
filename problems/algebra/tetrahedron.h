// Tetrahedron: volume, face area and height ("Алгебра, геометрия" tab, problem 16).
#pragma once

/// The answer table, the statement, its note and the textbook reference;
/// on exam tickets each variant states the problem itself.
void AlgGeom16Head();
/// The four vertices and the vertex the height is dropped from.
void AlgGeom16Variant();

/// What a variant prints and answers.
struct Tetrahedron {
  int vertex = 0;  ///< the named vertex, 1..4 (A..D)
  double volume = 0, face = 0, height = 0;
};

/// The vertices for the parameters (p4 is not read) into PointCoords3D, and
/// the answers.
Tetrahedron BuildTetrahedron(int p1, int p2, int p3, int p5, int p6, int p7);
