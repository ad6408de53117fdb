// Rank polynomial of a fixed graph ("Графы" tab, problem 23).
#pragma once

#include <string>
#include <vector>

/// A term coefficient·x^xPower·y^yPower of a rank polynomial.
struct RankTerm {
  int coefficient, xPower, yPower;
};

/// A prepared graph: its edges as stored (before the rotation and the
/// relabelling of the drawing), its rank polynomial as printed and the same
/// polynomial as terms, which give the value.
struct RankGraph {
  int vertices;
  std::vector<std::pair<int, int>> edges;
  std::string text;
  std::vector<RankTerm> terms;
};

/// Row p (1..10) of the catalogue of levels 2 to 10.
const RankGraph& RankCatalogueGraph(int p);
/// The graph that P1 = p (1..10) selects at level 1: rows 1 and 2 are
/// four-vertex graphs, 3 to 10 all the five-vertex tree.
const RankGraph& RankLevel1Graph(int p);

/// The statement, a six-column table headed " & $P(x,y)$ & $P(x_0,y_0)$",
/// the five points of a circle of radius 30 (its angles stretched by
/// VariantParam1, which the run keeps 0 before a head) and the savebox
/// "versins" of their joints.
void Graphs23Head();
/// The catalogue graph of P1, rotated by P2 and with vertices 1 and 2
/// exchanged, x0 = P6 and y0 = P7 (4 when equal to x0); the answer row holds
/// the polynomial and its value at (x0, y0).
void Graphs23Variant();
/// The level-1 head: the same statement and table, a pentagon about the
/// origin, and the saveboxes "versins" (joints 1..4) and "versinss" (1..5).
void Graphs23Level1Head();
/// The level-1 variant, from the three level-1 graphs.
void Graphs23Level1Variant();
