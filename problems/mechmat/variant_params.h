// The seven parameters of the current variant as one array, shared by the
// "Механика материалов" generators that compute from p1..p7.
#pragma once

#include <array>

/// p[1]..p[7] hold VariantParam1..VariantParam7; p[0] is unused, so that the
/// indexes read as the parameters' numbers.
using ParamArray = std::array<int, 8>;

/// The current variant's parameters.
ParamArray CurrentParamArray();

/// A parameter set from the seven values in order.
ParamArray MakeParamArray(int p1, int p2, int p3, int p4, int p5, int p6, int p7);
