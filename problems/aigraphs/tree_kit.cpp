// The tree kit of the "Графы" tab: random grid trees and their invariants.
#include "problems/aigraphs/tree_kit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "figures/bars.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "shell/error.h"
#include "shell/texout/writers.h"

TreeKitState gTreeKit;

void ResetTreeKitState() { gTreeKit = TreeKitState{}; }

namespace {

struct Cell {
  int x = 0, y = 0;
};

// Up, left, down, right: the directions i 90 degrees, i = 1..4.
constexpr Cell kSteps[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

bool IsFreeCell(int x, int y, int columns, int rows) {
  return x >= 1 && x <= columns && y >= 1 && y <= rows && TreeFreeCells[x][y] == 1;
}

int CountFreeNeighbours(Cell c, int columns, int rows) {
  int a = 0;
  for (const Cell& d : kSteps) a += IsFreeCell(c.x + d.x, c.y + d.y, columns, rows) ? 1 : 0;
  return a;
}

// How many edges one walk adds before the next walk starts elsewhere.
int WalkTarget() {
  int target = 0;
  if (VariantParam3 + VariantParam4 <= 4) {
    target = VariantParam3 + VariantParam4;
  } else {
    switch (VariantParam3) {
      case 1:
        target = VariantParam4 % 2 + 1;
        break;
      case 2:
        target = VariantParam4 % 3 + 1;
        break;
      case 3:
        target = VariantParam5 % 2 + 1;
        break;
      default:
        target = VariantParam1 % 4 + 1;
        break;
    }
  }
  return target == 1 ? 2 : target;
}

// Far more passes than any grid of up to 64 cells needs: a walk that could
// no longer grow the tree is reported instead of spinning.
constexpr int kMaxPasses = 10000;

// How many vertices v's neighbours other than `skip` reach without passing
// through v, found breadth first.
int OtherBranchesSize(const IntMatrix64& m, int v, int skip) {
  VertexSet reached;
  std::vector<int> queue;
  for (int j = 1; j <= 64; ++j) {
    if (j != skip && j != v && m[v][j] == 1) {
      reached.set(static_cast<std::size_t>(j));
      queue.push_back(j);
    }
  }
  for (std::size_t k = 0; k < queue.size(); ++k) {
    const int i = queue[k];
    for (int j = 1; j <= 64; ++j) {
      if (m[i][j] == 1 && j != v && !reached.test(static_cast<std::size_t>(j))) {
        reached.set(static_cast<std::size_t>(j));
        queue.push_back(j);
      }
    }
  }
  return CountVertexSet(reached);
}

}  // namespace

void FillFreeCells(int columns, int rows) {
  for (int x = 1; x <= columns; ++x) {
    for (int y = 1; y <= rows; ++y) TreeFreeCells[x][y] = 1;
  }
}

int ChooseNeighbourRank(int a, int step) {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5;
  int rank = 0;
  switch (step) {
    case 0:
      rank = p2;
      break;
    case 1:
      rank = p3 / 3;
      break;
    case 2:
      rank = p4 / 4;
      break;
    case 3:
      rank = p5;
      break;
    case 4:
      rank = p1 / 6;
      break;
    case 5:
      rank = std::abs(p2 - p1);
      break;
    case 6:
      rank = p3;
      break;
    case 7:
      rank = p4;
      break;
    case 8:
      rank = p5;
      break;
    case 9:
      rank = p1;
      break;
    case 10:
      rank = p2;
      break;
    case 11:
      rank = p3;
      break;
    case 12:
      rank = p4;
      break;
    case 13:
      rank = p5;
      break;
    case 14:
      rank = p1;
      break;
    default:
      rank = step - 14;
      break;
  }
  if (rank < 1) rank = 2;
  if (a < rank) rank = (p3 == 1 || p3 == 2) ? 1 : a;
  return rank;
}

void MakeRandomTree(int draw, int columns, int rows) {
  const int n = TreeVertexCount;
  if (columns < 1 || columns > 12 || rows < 1 || rows > 12 || n > columns * rows || n > 64) {
    throw RunError("Дерево из " + std::to_string(n) + " вершин не помещается в сетку " +
                   std::to_string(rows) + " x " + std::to_string(columns));
  }
  std::vector<Cell> cells(static_cast<std::size_t>(n) + 2);
  Cell& start = cells[1];
  start.x = VariantParam1 % columns + 1;
  start.y = VariantParam1 / rows + 1;
  if (start.y > rows) start.y = 1;
  if (start.x > columns) start.x = 1;

  FillFreeCells(columns, rows);
  // The whole matrix, not only the tree's block: the branch weights look at
  // all 64 columns, where a larger graph of an earlier problem would linger.
  ClearMatrix(GraphMatrix, 64);
  if (TreeBaseFlag != 0) GraphMatrix = WorkMatrixA;

  int count = 0;   // edges placed
  int s = 0;       // the list cell the pass starts from
  int target = 0;  // 0 until the first step has set it
  for (int pass = 1; count <= n - 2; ++pass) {
    if (pass > kMaxPasses) throw RunError("Случайное дерево не удалось построить");
    ++s;
    int added = 0;
    // The first passes skip some list cells as starting points. In the very
    // first pass no target is known yet; s ends up 1 there in any case.
    if (target != 0 && (s - 1) % target == 0 && pass < 10) ++s;
    if (s > count) s = 1;
    Cell c = cells[static_cast<std::size_t>(s)];
    TreeFreeCells[c.x][c.y] = 0;
    int a = 0;
    do {
      const int cur = (rows - c.y) * columns + c.x;
      a = CountFreeNeighbours(c, columns, rows);
      const int rank = ChooseNeighbourRank(a, count);
      int seen = 0;
      for (const Cell& d : kSteps) {
        const Cell next{c.x + d.x, c.y + d.y};
        if (!IsFreeCell(next.x, next.y, columns, rows) || ++seen != rank) continue;
        const int w = (rows - next.y) * columns + next.x;
        ++added;
        ++count;
        TreeFreeCells[next.x][next.y] = 0;
        if (draw == 1) DrawBarBetweenHinges(cur, w);
        GraphMatrix[w][cur] = 1;
        GraphMatrix[cur][w] = 1;
        cells[static_cast<std::size_t>(count) + 1] = next;
        c = next;
        break;
      }
      target = WalkTarget();
    } while (added != target && a != 0);
  }
}

void DrawGridTree(int rows, int columns) {
  const double hx = 100.0 / columns, hy = 100.0 / rows;
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      const int k = (i - 1) * columns + j;
      PointX[k] = j * hx;
      PointY[k] = i * hy;
    }
  }
  TexWrite("\\Blue{");
  for (int k = 1; k <= TreeVertexCount; ++k) DrawJoint(k);
  TexWrite("}");
  // Each number at its joint's upper right, its ink's lower-left corner
  // clear of the ring (radius 1.5) by more than a letter's clearance; one
  // unit off each way left the corner on the ring.
  constexpr double kNumberOffset = 2;
  for (int k = 1; k <= rows * columns; ++k) {
    PutIntNumber(PointX[k] + kNumberOffset, PointY[k] + kNumberOffset, k);
  }
}

std::string TreeCodeDigits(int n, int root) {
  IntMatrix64 unwalked = GraphMatrix;
  unsigned __int128 code = 0;
  int bits = 0;
  auto append = [&](int bit) {
    if (++bits > 128) throw RunError("Код дерева длиннее 128 двоичных знаков");
    code = code * 2 + static_cast<unsigned>(bit);
  };
  auto nextChild = [&](int c) {
    for (int d = 1; d <= n; ++d) {
      if (GraphMatrix[c][d] == 1 && unwalked[c][d] == 1) return d;
    }
    return 0;
  };
  std::vector<int> path{root};
  for (;;) {
    // Descend as far as unwalked edges lead.
    for (int d = nextChild(path.back()); d != 0; d = nextChild(path.back())) {
      unwalked[path.back()][d] = 0;
      unwalked[d][path.back()] = 0;
      path.push_back(d);
      append(1);
    }
    // Climb until a vertex on the path has an edge left to walk.
    while (path.size() > 1) {
      append(0);
      path.pop_back();
      if (nextChild(path.back()) != 0) break;
    }
    if (nextChild(path.back()) == 0) break;
  }
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(code % 10)));
    code /= 10;
  } while (code != 0);
  return digits;
}

void TreeDecimalCode(int n, int root) {
  std::string digits = TreeCodeDigits(n, root);
  if (digits.size() < 18) digits.insert(0, 18 - digits.size(), ' ');
  TexWriteAns(" & " + digits);
}

void TreeDistanceAnswers(int n) {
  if (!FindGraphDistances(n)) throw RunError("Расстояния ищутся в несвязном графе");
}

bool FindGraphDistances(int n) {
  ClearMatrix(WorkMatrixC, n);
  WorkMatrixA = GraphMatrix;
  WorkMatrixB = GraphMatrix;
  FillMatrixMarks(1, n, WorkMatrixB, WorkMatrixC);
  // Powers are kept as 0/1 (reachable in exactly k steps): only non-zero
  // entries matter, and true walk counts of a long path overflow 32 bits.
  // No distance exceeds n - 1, so a pair still unmarked at the n-th power
  // is in two components.
  for (int k = 2; MatrixHasGap(WorkMatrixC, n) != 0; ++k) {
    if (k > n) return false;
    MatrixProduct(GraphMatrix, WorkMatrixA, n, WorkMatrixB);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) WorkMatrixB[i][j] = WorkMatrixB[i][j] != 0 ? 1 : 0;
    }
    FillMatrixMarks(k, n, WorkMatrixB, WorkMatrixC);
    WorkMatrixA = WorkMatrixB;
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i < j) WorkMatrixC[j][i] = WorkMatrixC[i][j];
    }
  }
  int radius = 250, diameter = 0;
  std::vector<int> eccentricity(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      eccentricity[static_cast<std::size_t>(i)] =
          std::max(eccentricity[static_cast<std::size_t>(i)], WorkMatrixC[i][j]);
    }
    radius = std::min(radius, eccentricity[static_cast<std::size_t>(i)]);
    diameter = std::max(diameter, eccentricity[static_cast<std::size_t>(i)]);
  }
  TreeRadius = static_cast<byte>(radius);
  TreeDiameter = static_cast<byte>(diameter);
  TreeCentreCount = 0;
  for (int i = 1; i <= n; ++i) {
    if (eccentricity[static_cast<std::size_t>(i)] == radius) {
      TreeCentre[++TreeCentreCount] = static_cast<byte>(i);
    }
  }
  return true;
}

int CountEdges(int n, const IntMatrix64& m) {
  int edges = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) edges += m[i][j];
  }
  return edges;
}

int CountVertexSet(const VertexSet& s) {
  int members = 0;
  for (int v = 1; v <= 64; ++v) members += s.test(static_cast<std::size_t>(v)) ? 1 : 0;
  return members;
}

int MinBranchWeight(const IntMatrix64& m, int v) {
  int least = 200;
  for (int a = 1; a <= 64; ++a) {
    if (m[v][a] == 1) least = std::min(least, OtherBranchesSize(m, v, a));
  }
  return least;
}
