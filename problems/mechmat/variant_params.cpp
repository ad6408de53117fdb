/*
 * Copies the shell's current variant parameters into an array by value, so later changes don't
 * reach it.
 */
#include "problems/mechmat/variant_params.h"

#include "shell/state.h"

ParamArray CurrentParamArray() {
  return MakeParamArray(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5,
                        VariantParam6, VariantParam7);
}

ParamArray MakeParamArray(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  // The leading 0 shifts p1 to index 1.
  return {0, p1, p2, p3, p4, p5, p6, p7};
}
