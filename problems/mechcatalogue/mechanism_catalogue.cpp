// The mechanism catalogue ("Динамика" tab, problem 30): the head, the
// variant frame, the coordinate symbol and the moment-arrow helper.
#include "problems/mechcatalogue/mechanism_catalogue.h"

#include "figures/geometry.h"
#include "figures/primitives.h"
#include "problems/mechcatalogue/catalogue_state.h"
#include "problems/mechcatalogue/mechanism_125.h"
#include "problems/mechcatalogue/mechanism_126.h"
#include "problems/mechcatalogue/mechanism_nodes.h"
#include "problems/mechcatalogue/mechanism_texts.h"
#include "problems/mechcatalogue/mechanisms_001_019.h"
#include "problems/mechcatalogue/mechanisms_020_029.h"
#include "problems/mechcatalogue/mechanisms_030_039.h"
#include "problems/mechcatalogue/mechanisms_040_058.h"
#include "problems/mechcatalogue/mechanisms_059_099.h"
#include "problems/mechcatalogue/mechanisms_100_122.h"
#include "problems/mechcatalogue/mechanisms_123_124.h"
#include "shell/bounded.h"
#include "shell/texout/answers.h"

namespace {

// The figure builders in their fixed order. Each draws only the mechanisms
// of its own range and opens the picture itself; the last one closes the
// picture for every mechanism.
void (*const kFigureBuilders[])() = {
    DrawMechanisms001to019, DrawMechanisms020to029, DrawMechanisms030to039, DrawMechanisms040to058,
    DrawMechanisms059to099, DrawMechanism123,       DrawMechanism124,       DrawMechanism125,
    DrawMechanism126,       DrawMechanisms100to122,
};

}  // namespace

void Dynamics30Head() {
  TexWrite("\\input{kolco.txt}");
  CiteTextbookA(300);
  VariantBoxWidth = 370;
}

std::string CoordinateSymbol(int p1, int p4, int p5, int p7) {
  const std::string x = " $x$. ", y = " $y$. ", phi = " $\\varphi$. ";
  switch (p1) {
    case 36:
    case 40:
    case 41:
    case 48:
    case 123:
      return x;
    case 49:
    case 68:
      return y;
    case 60:
    case 84:
    case 87:
      return p4 == 1 ? x : phi;
    case 67:
    case 70:
      return "";
    case 126:
      return p5 == 5 && (p7 == 1 || p7 == 3 || p7 == 5) ? x : phi;
    default:
      return phi;
  }
}

void Dynamics30Variant(byte p1, byte /*p2*/, byte /*p3*/, byte p4, byte p5, byte /*p6*/) {
  PictureWidth = 80;  // the target of the fitted mechanisms' nodes
  PictureHeight = 60;
  // Earlier problems and mechanisms may have changed the drawing state; a
  // catalogue figure always starts from the start-up one, blocks centred.
  SetDrawingDefaults();
  BlockCentered = 1;
  ClearPoints(10);
  ComputeMechanismNodes();
  for (void (*build)() : kFigureBuilders) build();
  WriteMechanismText();
  TexWriteLn(" Составить уравнение движения системы. За обобщенную координату принять " +
             CoordinateName);
  TexWriteLn(CoordinateSymbol(p1, p4, p5, VariantParam7));
  TexWriteLn("}%%");
}

void DrawMomentArrowLabel(int sel, int firstPoint, int secondPoint, Txt firstBox, Txt secondBox) {
  if (sel == 1) {
    PutBoxAtPoint(firstPoint, BoundedString<35>(firstBox.view()));
  } else if (sel == 2) {
    PutBoxAtPoint(secondPoint, BoundedString<35>(secondBox.view()));
  }
}
