// Kernel of the fuzziness-increasing operator ("Искусственный интеллект" tab, problem 20).
#pragma once

#include <array>

/// A variant's data in tenths: A(x) and the kernel K(x)(y), x, y = 1..4 (0-based).
struct FuzzinessKernel {
  std::array<int, 4> a{};
  std::array<std::array<int, 4>, 4> k{};  // k[x][y]
};

/// The data of the seven parameters (binary digits, digit 1 the lowest).
FuzzinessKernel BuildFuzzinessKernel(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Head: the statement, the reference and the answer table.
void AI20Head();
/// One variant: A and K; the answer row holds Phi(A, K) in hundredths.
void AI20Variant();
