// Statement texts of the mechanism catalogue ("Динамика" tab, problem 30).
#include "problems/mechcatalogue/mechanism_texts.h"

#include "problems/mechcatalogue/catalogue_state.h"
#include "shell/texout/writers.h"

void WriteMechanismText() {
  TexWriteLn("\\hfill\\parbox[b]{290pt}{");
  CoordinateName.clear();
}
