/*
 * Turns one dispatcher call into text a test can compare: each helper sets the globals, marks
 * where both documents end, calls the dispatcher and returns what was added. Run Head first,
 * because Variant leaves Level as it finds it.
 */
#include "tests/problems/mechmat/stress_strain_entries.h"

#include "shell/dispatch.h"
#include "shell/state.h"

EntryText StressStrainEntryTest::Head(int index, int level) {
  Level = static_cast<byte>(level);
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  MechMatDispatchHead(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

EntryText StressStrainEntryTest::Variant(int index, const ParamArray& p) {
  // Element 0 of p is not passed on.
  VariantParam1 = static_cast<byte>(p[1]);
  VariantParam2 = static_cast<byte>(p[2]);
  VariantParam3 = static_cast<byte>(p[3]);
  VariantParam4 = static_cast<byte>(p[4]);
  VariantParam5 = static_cast<byte>(p[5]);
  VariantParam6 = static_cast<byte>(p[6]);
  VariantParam7 = p[7];
  FirstVariantNo = 1;
  VariantIndex = 1;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  MechMatDispatchVariant(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}
