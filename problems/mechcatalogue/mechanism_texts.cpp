// Statement texts of the mechanism catalogue ("Динамика" tab, problem 30).
#include "problems/mechcatalogue/mechanism_texts.h"

#include "problems/mechcatalogue/catalogue_state.h"
#include "problems/mechcatalogue/mechanism_texts_001_063.h"
#include "problems/mechcatalogue/mechanism_texts_064_126.h"
#include "shell/texout/writers.h"

void WriteMechanismText() {
  TexWriteLn("\\hfill\\parbox[b]{290pt}{");
  CoordinateName.clear();
  // Each group writes only the mechanisms of its own range.
  WriteMechanismTexts001to063();
  WriteMechanismTexts064to126();
}
