// The free-place finder: small figures, written as the library writes them
// and read back, each with the place a label must take among its
// candidates (beside its point to the right, left, above and below), and
// the cost's order: a text over a text, leaving the area, standing nearer
// another point, filled ink, a stroke through a letter, close by.
#include "figures/free_place.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "figures/picture_ink.h"

namespace {

// The four places of a \scriptsize letter beside point (0, 0), 2.5 units
// off, in the order a front end would try them.
const char* const kPlaceNames[] = {"right", "left", "above", "below"};

std::vector<PlaceCandidate> AroundOrigin(const TextShape& s) {
  const PlaceBox b = s.Bounds();
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  return {{2.5 - b.x0, -h / 2 - b.y0, 0},
          {-2.5 - w - b.x0, -h / 2 - b.y0, 1},
          {-w / 2 - b.x0, 2.5 - b.y0, 2},
          {-w / 2 - b.x0, -2.5 - h - b.y0, 3}};
}

std::string Chosen(const std::string& picture, const char* letter = "\\scriptsize$A$",
                   bool withOwnAnchor = false) {
  FreePlaceFinder finder;
  ReadPictureInk(picture, 0, picture.size(), finder);
  const TextShape shape = ShapeOfPutText(letter);
  const PlaceAnchor own{0, 0, 0, 0};
  if (withOwnAnchor) finder.Anchor(own);
  const std::vector<PlaceCandidate> c = AroundOrigin(shape);
  return kPlaceNames[finder.Choose(shape, c, withOwnAnchor ? &own : nullptr)];
}

TEST(FreePlaceTest, EachLabelTakesTheFirstPlaceClearOfTheInk) {
  struct Case {
    const char* what;
    std::string picture;
    const char* place;
  } const cases[] = {
      {"nothing drawn: the first place", "", "right"},
      {"a bar to the right", "\\mt{0}{0}\\pp{30}{0}", "left"},
      {"a bar through the point", "\\mt{-30}{0}\\pp{30}{0}", "above"},
      {"bars right and up", "\\mt{0}{0}\\pp{30}{0}\\mt{0}{0}\\pp{0}{30}", "left"},
      // A moment's arc of radius 6 about (8, 0) from the macro file: its
      // rim and head cover the right and the places above and below it
      // reach no further than 5.5 units from the point.
      {"a moment's arc to the right", "\\put(10,0){\\usebox{\\momentplus}}", "left"},
      // The mechanism catalogue's own boxes: a moment's arc of radius 12
      // and a hill of radius 20 whose rim runs through the point.
      {"the catalogue's moment arc to the right", "\\put(14,0){\\usebox{\\VMmomentp}}", "left"},
      {"a hill's rim through the point", "\\put(0,-20){\\usebox{\\holm}}", "above"},
      {"an arrowhead at the right place", "\\put(20,0){\\vector(-1,0){14}}", "left"},
      {"a hatched ground under the right place",
       "\\put(1,-3){\\strichd{6}}\\put(-13,-3){\\strichd{6}}", "above"},
      // The support's leg passes within a point of the left place.
      {"a support below and a ring to the right",
       "\\put(0,0){\\usebox{\\hing}}\\put(12,0){\\circle{14}}", "above"},
      {"a text already at the right place", "\\put(3,-2){\\scriptsize 12}", "left"},
      // A diagram's axis name, put as one letter without braces.
      {"a letter without braces at the right place", "\\put(3,-2)Q", "left"},
      // Drawn in a picture of its own, placed at (2, -3): its origin moves
      // with it.
      {"a stroke inside a picture put beside the point",
       "\\put(2,-3){\\begin{picture}(5,5)(0,0)\\mt{0}{0}\\pp{0}{8}\\end{picture}}", "left"},
      // Through the right place's edge and the left one's middle; only
      // close by above.
      {"copies of a stroke by \\multiput",
       "\\multiput(4,-4)(-10,0){2}{\\mt{0}{0}\\pp{0}{8}}", "above"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Chosen(c.picture), c.place);
  }
}

TEST(FreePlaceTest, ASavedBoxOfTheDocumentIsReadWhereItIsUsed) {
  const std::string document =
      "\\newsavebox{\\mark}\\sbox{\\mark}{%\n\\begin{picture}(2,2)(0,0)\n"
      "\\mt{0}{-5}\\pp{0}{5}\\end{picture}}\n"
      "\\begin{picture}(50,50)(-20,-20)\n\\put(4,0){\\usebox{\\mark}}";
  FreePlaceFinder finder;
  ReadPictureInk(document, document.find("\\begin{picture}(50"), document.size(), finder);
  const TextShape a = ShapeOfPutText("\\scriptsize$A$");
  EXPECT_GE(finder.Cost(a, 2.5, -2), FreePlaceFinder::kThroughGlyph);
  EXPECT_EQ(finder.Cost(a, -8, -2), 0);
}

TEST(FreePlaceTest, TheCostRanksWhatALabelMeets) {
  // One letter at the origin against one kind of ink at a time; ink on it
  // or within its clearance, or a text over it, adds kNearInk.
  const TextShape a = ShapeOfPutText("\\scriptsize$A$");
  const PlaceBox b = a.Bounds();
  const double midX = (b.x0 + b.x1) / 2, midY = (b.y0 + b.y1) / 2;
  struct Case {
    const char* what;
    void (*ink)(FreePlaceFinder&, double, double, const PlaceBox&);
    double cost;
  } const cases[] = {
      {"a text over it",
       [](FreePlaceFinder& f, double, double, const PlaceBox& g) {
         f.TextBox(g.x0 + 1, g.y0, g.x1 + 1, g.y1);
       },
       FreePlaceFinder::kOverText + FreePlaceFinder::kNearInk},
      {"a filled disk on it",
       [](FreePlaceFinder& f, double x, double y, const PlaceBox&) { f.Disk(x, y, 1, true); },
       FreePlaceFinder::kOnFill + FreePlaceFinder::kNearInk},
      // A body's box, kept off but not drawn, is no ink near its letters.
      {"a body's box on it",
       [](FreePlaceFinder& f, double x, double y, const PlaceBox&) { f.Disk(x, y, 1); },
       FreePlaceFinder::kOnFill},
      {"a stroke through its middle",
       [](FreePlaceFinder& f, double, double y, const PlaceBox& g) {
         f.Stroke(g.x0 - 5, y, g.x1 + 5, y);
       },
       FreePlaceFinder::kThroughMiddle + FreePlaceFinder::kNearInk},
      {"a stroke through its edge",
       [](FreePlaceFinder& f, double, double, const PlaceBox& g) {
         f.Stroke(g.x0 - 5, g.y1 - 0.3, g.x1 + 5, g.y1 - 0.3);
       },
       FreePlaceFinder::kThroughGlyph + FreePlaceFinder::kNearInk},
      // Close by, and within the letter's clearance.
      {"a stroke half a point above",
       [](FreePlaceFinder& f, double, double, const PlaceBox& g) {
         f.Stroke(g.x0 - 5, g.y1 + 0.5, g.x1 + 5, g.y1 + 0.5);
       },
       FreePlaceFinder::kCloseBy + FreePlaceFinder::kNearInk},
      {"a stroke two points above",
       [](FreePlaceFinder& f, double, double, const PlaceBox& g) {
         f.Stroke(g.x0 - 5, g.y1 + 2, g.x1 + 5, g.y1 + 2);
       },
       0},
      // A polyline is one item however many pieces cross the letter.
      {"a zigzag through it",
       [](FreePlaceFinder& f, double x, double y, const PlaceBox&) {
         const double xy[] = {x - 3, y - 3, x - 1, y + 3, x + 1, y - 3, x + 3, y + 3};
         f.Path(xy);
       },
       FreePlaceFinder::kThroughMiddle + FreePlaceFinder::kNearInk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreePlaceFinder f;
    c.ink(f, midX, midY, b);
    EXPECT_EQ(f.Cost(a, 0, 0), c.cost);
  }
  EXPECT_GT(FreePlaceFinder::kOverText, FreePlaceFinder::kOutside);
  EXPECT_GT(FreePlaceFinder::kOutside, FreePlaceFinder::kAmbiguous);
  EXPECT_GT(FreePlaceFinder::kAmbiguous, FreePlaceFinder::kOnFill);
  EXPECT_GT(FreePlaceFinder::kOnFill, FreePlaceFinder::kThroughMiddle);
}

// A thin line nearer a letter's ink than the clearance grazes it though it
// misses the font's box: the ink is the box less its side bearings.
TEST(FreePlaceTest, ALineNearerALettersInkThanItsClearanceGrazesIt) {
  const TextShape o = ShapeOfPutText("\\scriptsize$O$");
  const PlaceBox b = o.Bounds();
  struct Case {
    const char* what;
    bool level;  // a level line, else an upright one
    double at;   // its middle line's place
    bool grazes;
  } const cases[] = {
      {"0.36pt under the foot (edge to ink)", true, b.y0 - 0.56, true},
      {"0.3pt over the top", true, b.y1 + 0.5, true},
      {"0.7pt over the top", true, b.y1 + 0.9, false},
      {"a hair right of the box, in the side bearing's reach", false, b.x1 + 0.1, true},
      {"a point right of the box", false, b.x1 + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreePlaceFinder f;
    if (c.level) {
      f.Stroke(b.x0 - 5, c.at, b.x1 + 5, c.at);
    } else {
      f.Stroke(c.at, b.y0 - 5, c.at, b.y1 + 5);
    }
    const PlaceCostParts parts = f.CostParts(o, 0, 0);
    EXPECT_FALSE(parts.Touched());
    EXPECT_EQ(parts.nearInk, c.grazes);
    EXPECT_EQ(parts.Grazed(), c.grazes);
  }
  // A support's hatching just over the top grazes it too; a body's box
  // there, kept off but not drawn, does not.
  for (const bool drawn : {true, false}) {
    FreePlaceFinder hatched;
    hatched.Area(b.x0 - 5, b.y1 + 0.3, b.x1 + 5, b.y1 + 6, drawn);
    EXPECT_EQ(hatched.CostParts(o, 0, 0).nearInk, drawn);
    EXPECT_FALSE(hatched.CostParts(o, 0, 0).Touched());
  }
}

// Keeping a letter off the lines within its clearance never sets it on a
// line or beside another text as one word, however many lines graze it;
// a clear place a little dearer than a grazed one wins.
TEST(FreePlaceTest, KeepingOffALettersClearanceNeverTouchesOrRunsTogether) {
  const TextShape o = ShapeOfPutText("\\scriptsize$O$");
  const PlaceBox b = o.Bounds();
  // Place 0 at the origin, place 1 twenty units right; each case draws
  // round both.
  struct Case {
    const char* what;
    void (*ink)(FreePlaceFinder&, const PlaceBox&, double);
    double secondPenalty;
    std::size_t chosen;
  } const cases[] = {
      {"grazed under and over, or a line through the edge",
       [](FreePlaceFinder& f, const PlaceBox& g, double dx) {
         f.Stroke(g.x0 - 3, g.y0 - 0.5, g.x1 + 3, g.y0 - 0.5);
         f.Stroke(g.x0 - 3, g.y1 + 0.5, g.x1 + 3, g.y1 + 0.5);
         f.Stroke(g.x0 + dx - 3, g.y1 - 0.3, g.x1 + dx + 3, g.y1 - 0.3);
       },
       0, 0},
      {"grazed under, or beside a text as one word",
       [](FreePlaceFinder& f, const PlaceBox& g, double dx) {
         f.Stroke(g.x0 - 3, g.y0 - 0.5, g.x1 + 3, g.y0 - 0.5);
         f.TextBox(g.x1 + dx + 2, g.y0, g.x1 + dx + 5, g.y1);
       },
       0, 0},
      // Clear at a slightly dearer place: the letter goes there.
      {"grazed under, or clear at a small penalty",
       [](FreePlaceFinder& f, const PlaceBox& g, double) {
         f.Stroke(g.x0 - 3, g.y0 - 0.5, g.x1 + 3, g.y0 - 0.5);
       },
       FreePlaceFinder::kNearInk - 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreePlaceFinder f;
    c.ink(f, b, 20);
    const PlaceCandidate places[] = {{0, 0, 0}, {20, 0, c.secondPenalty}};
    EXPECT_EQ(f.Choose(o, places), c.chosen);
  }
}

TEST(FreePlaceTest, ALetterStaysNearerItsOwnPointThanAnother) {
  // Point B 9 units right of A: A's letter to the right would read as B's.
  FreePlaceFinder finder;
  finder.Anchor({9, 0, 9, 0});
  finder.Anchor({0, 0, 0, 0});
  const TextShape a = ShapeOfPutText("\\scriptsize$A$");
  const PlaceAnchor own{0, 0, 0, 0};
  const std::vector<PlaceCandidate> c = AroundOrigin(a);
  EXPECT_EQ(kPlaceNames[finder.Choose(a, c, &own)], std::string("left"));
}

TEST(FreePlaceTest, PlacedTextsAndLeadersBecomeInk) {
  FreePlaceFinder finder;
  const TextShape a = ShapeOfPutText("\\scriptsize$A$");
  const std::vector<PlaceCandidate> c = AroundOrigin(a);
  EXPECT_EQ(finder.Choose(a, c), 0u);
  EXPECT_EQ(finder.Choose(a, c), 1u);  // the first is taken now
  // A leader that crosses a stroke costs as a stroke through a letter.
  finder.Stroke(30, -10, 30, 10);
  const PlaceCandidate far{40, 0, 0, true, 20, 0, 39, 0};
  EXPECT_EQ(finder.Cost(a, far), FreePlaceFinder::kThroughMiddle);
  EXPECT_EQ(finder.Choose(a, std::vector<PlaceCandidate>{far}), 0u);
  EXPECT_GE(finder.Cost(a, 25, 0), FreePlaceFinder::kThroughGlyph);  // the leader is ink
}

TEST(FreePlaceTest, ALeaderIsClearOverItsWholeLength) {
  // A leader from (0, 0) on its member to (20, 0) at its text, and one kind
  // of ink at a time: near either end counts as much as in the middle; only
  // what touches its own two end points is let off.
  const TextShape a = ShapeOfPutText("\\scriptsize$A$");
  const PlaceCandidate c{21, -2, 0, true, 0, 0, 20, 0};
  struct Case {
    const char* what;
    void (*ink)(FreePlaceFinder&);
    double cost;
  } const cases[] = {
      {"a bar across its middle", [](FreePlaceFinder& f) { f.Stroke(10, -5, 10, 5); },
       FreePlaceFinder::kThroughMiddle},
      {"a bar across it by its member",
       [](FreePlaceFinder& f) { f.Stroke(1, -5, 1, 5); }, FreePlaceFinder::kThroughMiddle},
      {"a bar across it by its text",
       [](FreePlaceFinder& f) { f.Stroke(19.5, -5, 19.5, 5); }, FreePlaceFinder::kThroughMiddle},
      {"a bar ending on it", [](FreePlaceFinder& f) { f.Stroke(18, 0, 18, 6); },
       FreePlaceFinder::kThroughMiddle},
      {"a joint's rim by its text",
       [](FreePlaceFinder& f) { f.Arc(18.5, 0, 1.5, 0, 2 * 3.14159265358979); },
       FreePlaceFinder::kThroughMiddle},
      {"its own member through its first end",
       [](FreePlaceFinder& f) { f.Stroke(0, -5, 0, 5); }, 0},
      {"a bar from its first end", [](FreePlaceFinder& f) { f.Stroke(0, 0, -3, 4); }, 0},
      {"a bar beside it", [](FreePlaceFinder& f) { f.Stroke(0, 1, 15, 1); }, 0},
      {"a bar on its line past its text", [](FreePlaceFinder& f) { f.Stroke(22, 0, 40, 0); }, 0},
      {"a zigzag crossing it once among steps off its line",
       [](FreePlaceFinder& f) {
         const double xy[] = {-9, 9, -6, 3, 5, 3, 8, -4, 12, -6, 30, -6};
         f.Path(xy);
       },
       FreePlaceFinder::kThroughMiddle},
      {"a zigzag wholly below it",
       [](FreePlaceFinder& f) {
         const double xy[] = {-9, -1, -6, -3, 5, -1, 8, -4, 30, -6};
         f.Path(xy);
       },
       0},
      {"a fill across it",
       [](FreePlaceFinder& f) {
         const double xy[] = {8, -2, 12, -2, 12, 2, 8, 2};
         f.Polygon(xy);
       },
       FreePlaceFinder::kThroughMiddle},
      {"a fill above it",
       [](FreePlaceFinder& f) {
         const double xy[] = {8, 1, 12, 1, 12, 4, 8, 4};
         f.Polygon(xy);
       },
       0},
      {"a text over it", [](FreePlaceFinder& f) { f.TextBox(6, -1, 9, 2); },
       FreePlaceFinder::kOverText},
      {"a text on its line past its end", [](FreePlaceFinder& f) { f.TextBox(-9, -1, -6, 2); }, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FreePlaceFinder f;
    k.ink(f);
    EXPECT_EQ(f.Cost(a, c) - f.Cost(a, c.x, c.y), k.cost);
  }
}

// Choose passes over a leader's crossings where the place already costs
// as much as the best: the place it takes is still the first of least cost.
TEST(FreePlaceTest, ChooseTakesTheFirstOfLeastCostAmongLeaders) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> at(-30, 30);
  const TextShape a = ShapeOfPutText("\\scriptsize$A$");
  for (int figure = 0; figure < 20; ++figure) {
    SCOPED_TRACE(figure);
    FreePlaceFinder f;
    for (int k = 0; k < 12; ++k) f.Stroke(at(gen), at(gen), at(gen), at(gen));
    std::vector<PlaceCandidate> c;
    for (int k = 0; k < 24; ++k) {
      const double x = at(gen), y = at(gen);
      c.push_back({x, y, k % 5 * 0.5, k % 3 != 0, 0, 0, x, y});
    }
    std::size_t least = 0;
    for (std::size_t k = 1; k < c.size(); ++k) {
      if (f.Cost(a, c[k]) < f.Cost(a, c[least])) least = k;
    }
    EXPECT_EQ(f.Choose(a, c), least);
  }
}

TEST(FreePlaceTest, AnAreaKeptWithinOutranksInk) {
  FreePlaceFinder finder;
  finder.KeepWithin({-20, -20, 20, 4});
  finder.Stroke(-20, -3, 20, -3);
  const TextShape a = ShapeOfPutText("\\scriptsize$A$");
  // Above the top (4) costs more than sitting on the stroke below.
  EXPECT_EQ(finder.Cost(a, 0, 2), FreePlaceFinder::kOutside);
  EXPECT_LT(finder.Cost(a, 0, -5), FreePlaceFinder::kOutside);
}

// Two texts read as one word beside each other closer than a word space,
// or the second at the first's upper or lower right as its exponent or
// index ("M₁³" from a dimension's 3); a word space apart, stacked, a larger
// text over a small one or a bar beside a letter they do not.
TEST(FreePlaceTest, TextsBesideEachOtherReadAsOneWordWithinAWordSpace) {
  // Glyphs of \scriptsize (8pt) letters 5pt wide, 6pt high; gap and rise
  // of the second from the first's right edge and baseline (pt).
  struct Case {
    const char* what;
    double gap, rise, size, height;
    bool oneWord;
  } const cases[] = {
      {"on one line, a point apart", 1, 0, 8, 6, true},
      {"on one line, under a word space", 4.5, 0.5, 8, 6, true},
      {"on one line, a word space apart", 6, 0, 8, 6, false},
      {"as an exponent", 1, 5, 8, 6, true},
      {"as an index", 0.5, -3.5, 8, 6, true},
      {"high over the first's top", 1, 9, 8, 6, false},
      {"far under its foot", 1, -6, 8, 6, false},
      {"a larger text at its upper right (a heading)", 1, 6, 10.9, 7, false},
      {"stacked over it", -4, 7, 8, 6, false},
      {"a bar beside it", 1, 0, 8, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SetGlyph a{{0, 0, 5, 6}, 0, 8};
    const SetGlyph b{{5 + c.gap, c.rise, 10 + c.gap, c.rise + c.height}, c.rise, c.size};
    EXPECT_EQ(GlyphsRunTogether(a, b), c.oneWord);
    // Read from its right side, the first is no script of the second.
    EXPECT_FALSE(GlyphsRunTogether(b, a));
  }
}

// Texts read on from each other only by the glyph each starts with: "30°"
// written under B's foot, its ring at B's lower right, is no index of B;
// the same text moved right of B, its "3" there, is.
TEST(FreePlaceTest, ATextReadsOnFromAnotherOnlyByItsLeadingGlyph) {
  const std::vector<SetGlyph> b = {{{-10, 8, -1.8, 15.5}, 8, 10.95}};
  struct Case {
    const char* what;
    double dx;
    bool oneWord;
  } const cases[] = {
    {"under B's foot, the ring at its lower right", 0, false},
    {"its leading 3 at B's lower right", 8.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SetGlyph> degrees = {{{-7.3 + c.dx, 4, -4.3 + c.dx, 9.5}, 4, 8},
                                           {{-4.3 + c.dx, 4, -1.3 + c.dx, 9.5}, 4, 8},
                                           {{1.2 + c.dx, 7.3, 4.9 + c.dx, 9.6}, 6.9, 6}};
    EXPECT_EQ(TextsRunTogether(b, degrees), c.oneWord);
    EXPECT_EQ(TextsRunTogether(degrees, b), c.oneWord);
  }
}

// The finder weighs a place beside a text within a word space as reading
// with it; the texts' clearance is kept as the check keeps it.
TEST(FreePlaceTest, ALabelTakesNoPlaceWhereItReadsWithAnotherText) {
  FreePlaceFinder finder;
  const TextShape b = ShapeOfPutText("\\scriptsize$B$");
  finder.Text(b, 0, 0);
  const TextShape a = ShapeOfPutText("\\scriptsize$A$");
  const double w = a.Bounds().x1 - a.Bounds().x0;
  EXPECT_EQ(finder.CostParts(a, -w - 2, 0).words, 1);
  EXPECT_EQ(finder.CostParts(a, -w - 2, 0).texts, 0);
  EXPECT_EQ(finder.CostParts(a, -w - 8, 0).words, 0);
  const std::vector<PlaceCandidate> c = {{-w - 2, 0, 0}, {-w - 8, 0, 1}};
  EXPECT_EQ(finder.Choose(a, c), 1u);
}

// latex sets an accent raised by what its letter stands above the x-height:
// a number at the arrow's upper right reads as the letter's exponent by the
// arrow's baseline ("45°" 1.97pt right of Q⃗'s arrow, 10.7pt over Q's
// foot, read Q⃗⁴⁵), as the figure check reads it; the same number a line
// higher, or with a plain Q, stands apart.
TEST(FreePlaceTest, ANumberAtAnAccentsUpperRightReadsAsItsExponent) {
  struct Case {
    const char* letter;
    double rise;
    bool oneWord;
  } const cases[] = {
      {"\\small \\Blue{$\\vec Q $}", 10.73, true},
      {"\\small \\Blue{$\\vec Q $}", 14, false},
      {"\\small \\Blue{$Q$}", 10.73, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " rise " + std::to_string(c.rise));
    FreePlaceFinder finder;
    finder.Text(ShapeOfPutText("\\scriptsize \\Brown{$45\\!^\\circ$}"), 11.37, c.rise);
    EXPECT_EQ(finder.CostParts(ShapeOfPutText(c.letter), 0.72, 0).words, c.oneWord ? 1 : 0);
  }
}

TEST(FreePlaceTest, TwoAnswerNumbersAHairInsideAWordSpaceReadAsOne) {
  // A beam's answer card at \unitlength 0.8pt: "89.5" put where its gap
  // from "99.5" is 4.99pt as latex sets the digits (cmr8, 0.531 em), so
  // the figure check reads "99.5⁸⁹·⁵"; the finder, which models the digits
  // a hair narrower (5.03pt apart), must read it so too.
  const double unit = 0.8;
  FreePlaceFinder finder(unit);
  finder.Text(ShapeOfPutText("\\scriptsize 99.5", unit), 69.08, 33.15);
  EXPECT_EQ(finder.TextsWithin(ShapeOfPutText("\\scriptsize 89.5", unit), 94.21, 30.13, 0.5, true), 1);
}

TEST(FreePlaceTest, AnExponentReachingBackAHairOverANumberReadsWithIt) {
  // An answer card's "2" put at the upper right of a "4", reaching back
  // over the 4's last 0.49pt as latex sets it: the figure check reads
  // "4²". The finder, widening the 4 by its metric slack, must not take
  // the 2 for one standing over the 4; 2.1pt further left it does.
  FreePlaceFinder finder;
  finder.Text(ShapeOfPutText("\\scriptsize 4"), 34, 33.07);
  const TextShape two = ShapeOfPutText("\\scriptsize 2");
  EXPECT_EQ(finder.CostParts(two, 37.76, 39.38).words, 1);
  EXPECT_EQ(finder.CostParts(two, 35.66, 39.38).words, 0);
}

TEST(PictureInkTest, TextsAreSetAsTheFontsSetThem) {
  struct Case {
    const char* text;
    double ptPerUnit, x0, y0, x1, y1;
  } const cases[] = {
      // cmmi8's A: 0.796 em wide, 0.683 em high at 8pt.
      {"\\scriptsize \\Blue{$A$}", 1, 0, 0, 6.36, 5.47},
      // Two digits of cmr8, 0.531 em wide and 0.644 em high each; the same
      // at \unitlength 2pt is half.
      {"\\scriptsize 12", 1, 0, 0, 8.5, 5.15},
      {"\\scriptsize 12", 2, 0, 0, 4.25, 2.58},
      // Right-aligned on the point, centred on it vertically.
      {"\\makebox(0,0)[r]{\\scriptsize 12}", 1, -8.5, -2.58, 0, 2.58},
      // A subscript at 6pt, 0.15 em below the baseline.
      {"\\scriptsize$M_1$", 1, 0, -1.2, 11.95, 5.47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PlaceBox b = ShapeOfPutText(c.text, c.ptPerUnit).Bounds();
    EXPECT_NEAR(b.x0, c.x0, 0.05);
    EXPECT_NEAR(b.y0, c.y0, 0.05);
    EXPECT_NEAR(b.x1, c.x1, 0.05);
    EXPECT_NEAR(b.y1, c.y1, 0.05);
  }
}

// The document index is kept by the text's memory: a long text and then a
// shorter one in the same buffer (a test's next document, a channel cut back
// and rewritten) must each be read as itself, closed pictures included.
TEST(PictureInkTest, AShorterTextInALongOnesMemoryIsReadAsItself) {
  const std::string head = "\\unitlength=1pt\\begin{picture}(9,9)";
  std::string doc = head;
  while (doc.size() < (1u << 21)) doc += "\\put(1,1){\\line(1,0){5}}\\end{picture}\\begin{picture}(9,9)";
  EXPECT_EQ(OpenPictureStart(doc, 1), doc.rfind("\\begin"));
  const char* memory = doc.data();
  for (const std::string& next : {head + "\\end{picture}", head + "\\put(2,2){x}"}) {
    doc.assign(next);
    ASSERT_EQ(doc.data(), memory);
    SCOPED_TRACE(doc);
    EXPECT_EQ(OpenPictureStart(doc, 1),
              doc.find("\\end{picture}") == std::string::npos ? doc.find("\\begin") : std::string::npos);
  }
}

TEST(PictureInkTest, PicturesAndUnitsAreFoundInTheDocument) {
  const std::string doc =
      "\\unitlength=1.3pt\\begin{picture}(10,20)(-5,-2)\\put(0,0){\\begin{picture}(1,1)"
      "\\end{picture}}\\begin{picture}(3,3)";
  EXPECT_EQ(OpenPictureStart(doc, 2), doc.find("\\begin{picture}(10"));
  EXPECT_EQ(OpenPictureStart(doc, 1), doc.rfind("\\begin"));
  EXPECT_EQ(OpenPictureStart("no picture", 1), std::string::npos);
  EXPECT_DOUBLE_EQ(UnitLengthAt(doc, doc.size()), 1.3);
  EXPECT_DOUBLE_EQ(UnitLengthAt(doc, 0), 1);
  const PlaceBox area = PictureArea(doc, doc.find("\\begin"));
  EXPECT_EQ(area.x0, -5);
  EXPECT_EQ(area.y1, 18);
}

// A document is read again and again as it grows, and cut back and written
// anew where a figure's texts move: what is read follows the text as it is
// now, in a short document and in one much longer than the part re-checked.
TEST(PictureInkTest, TheUnitFollowsADocumentCutBackAndWrittenAgain) {
  for (const std::size_t filler : {std::size_t{10'000}, std::size_t{3'000'000}}) {
    SCOPED_TRACE(filler);
    std::string doc(filler, '%');
    doc.reserve(2 * filler + 1000);  // the same memory throughout
    doc += "\\unitlength=2pt ";
    const std::size_t cut = doc.size();
    doc.append(5000, '%').append("\\unitlength=3pt ");
    EXPECT_DOUBLE_EQ(UnitLengthAt(doc, doc.size()), 3);
    doc.resize(cut);  // cut back: the second unit is gone
    EXPECT_DOUBLE_EQ(UnitLengthAt(doc, doc.size()), 2);
    doc.append(5000, '%').append("\\unitlength=4pt ");  // longer than before
    EXPECT_DOUBLE_EQ(UnitLengthAt(doc, doc.size()), 4);
    doc.replace(cut - 4, 1, "5");  // the first unit rewritten in place
    doc.resize(cut);
    EXPECT_DOUBLE_EQ(UnitLengthAt(doc, doc.size()), 5);
    doc.assign(filler, '#');  // another text in the same memory
    EXPECT_DOUBLE_EQ(UnitLengthAt(doc, doc.size()), 1);
  }
}

TEST(PictureInkTest, ATextTakesTheSizeAndSeriesOfTheGroupsOpenAroundIt) {
  struct Case {
    const char* document;
    double size;
    bool bold;
  } const cases[] = {
      {"", 12, false},
      {"{\\large\\Red{{\\bf Ответы.\\\\ Балка}}\\hfill {\\small 14.12.2026}\\\\[14pt] ", 14.4,
       false},
      {"{\\large x}\\small y", 10.95, false},
      {"{\\small a \\{ b \\} c", 10.95, false},
      {"% {\\large in a comment\n", 12, false},
      // A statics head opens the bold series over all its variants; a
      // linkage's number leaves it on after its own group.
      {"\\vskip1mm{\\small{\\bf\\par\\noindent\n{\\small \\Blue{{\\bf Задача}}}", 10.95, true},
      {"\\par\\bf{1.} \n \\noindent", 12, true},
      {"{\\bf 1.} ", 12, false},
      {"\\bfseries{\\mdseries a}{\\tiny\\it b}", 12, true},
      {"\\bf a \\rm b", 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    const TextFont font = TextFontAt(c.document, std::string_view(c.document).size());
    EXPECT_DOUBLE_EQ(font.sizePt, c.size);
    EXPECT_EQ(font.bold, c.bold);
  }
}

// A number set in the bold series a picture starts in is as wide as latex
// sets it, wider than a medium one; a math letter keeps its math font.
TEST(PictureInkTest, ATextIsSetInTheSeriesThePictureStartsIn) {
  struct Case {
    const char* text;
    double widening;
  } const cases[] = {{"\\scriptsize 11", 1.1}, {"\\scriptsize $A$", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string picture =
        std::string("\\begin{picture}(100,50)%\n\\put(50,0){") + c.text + "}\\end{picture}";
    double width[2] = {};
    for (const bool bold : {false, true}) {
      const std::string doc = (bold ? "{\\small{\\bf\\par\\noindent\n" : "") + picture;
      const std::size_t begin = doc.find("\\begin{picture}");
      FreePlaceFinder ink;
      PictureMarks marks;
      ReadPictureInk(doc, begin, doc.size(), ink, TextFontAt(doc, begin), &marks);
      ASSERT_EQ(marks.texts.size(), 1u);
      const PlaceBox b = marks.texts[0].shape.Bounds();
      width[bold] = b.x1 - b.x0;
    }
    EXPECT_NEAR(width[1] / width[0], c.widening, 1e-9);
  }
}

// Sizes asked for out of order (each picture read starts before where the
// last one ended) are those a reading from the document's start finds.
TEST(PictureInkTest, SizesAskedBackwardAreThoseReadFromTheStart) {
  const char* pieces[] = {"{\\large a\n", "b}\\small c\n", "{\\Large {\\tiny d}\n", "e}\n",
                          "% {\\huge not\n", "\\normalsize f {\\scriptsize\n"};
  std::string doc;
  for (int k = 0; doc.size() < 40000; ++k) doc += pieces[(k * 7) % 6];
  std::vector<std::size_t> places;
  for (std::size_t at = 0; at < doc.size(); at += 997) places.push_back(at);
  std::vector<double> forward;
  for (std::size_t at : places) forward.push_back(TextSizeAt(doc, at));
  std::mt19937 gen(7);
  for (int round = 0; round < 200; ++round) {
    const std::size_t k = gen() % places.size();
    ASSERT_DOUBLE_EQ(TextSizeAt(doc, places[k]), forward[k]) << places[k];
  }
  const std::string copy = doc;  // a fresh reading, in other memory
  for (std::size_t k = 0; k < places.size(); k += 5) {
    EXPECT_DOUBLE_EQ(TextSizeAt(copy, places[k]), forward[k]) << places[k];
  }
}

TEST(PictureInkTest, AnAnswerCardsAxisNameIsReadAtTheAnswersSize) {
  // A shear card as the answers write it: the heading's \large group stays
  // open over every card, so "Q" stands taller than a 12pt one would; a
  // number written just over a 12pt Q lands on this one.
  const std::string doc =
      "{\\large\\Red{{\\bf Ответы.\\\\ Балка}}\\hfill {\\small 14.12.2026}\\\\[14pt] "
      "\\unitlength=0.8pt\\begin{picture}(250,80)(-20,-40)%\n\\put(220,0)Q";
  const std::size_t begin = doc.find("\\begin{picture}");
  const TextShape number = ShapeOfPutText("\\scriptsize -6.3", 0.8);
  FreePlaceFinder large(0.8), normal(0.8);
  ReadPictureInk(doc, begin, doc.size(), large, TextFontAt(doc, begin));
  ReadPictureInk(doc, begin, doc.size(), normal);
  EXPECT_GE(large.Cost(number, 209.54, 10.95), FreePlaceFinder::kOverText);
  EXPECT_LT(normal.Cost(number, 209.54, 10.95), FreePlaceFinder::kOverText);
}

}  // namespace

TEST(PictureInkTest, ALetterWrittenAsTheDocumentsOwnCommandIsSetAsItsBody) {
  // The point letters as the mechanism figures write them: \sD stands for
  // $D$ by the document's own definition. A command that draws (\sK) is
  // no text, nor is one the document does not define.
  const std::string doc =
      "\\newcommand{\\sD}{$D$}\\newcommand{\\sO}{\\scriptsize O}\\def\\sK{\\circle{3}}\n"
      "\\begin{picture}(50,50)\n"
      "\\put(10,10){\\scriptsize \\Blue {\\sD }}\\put(30,10){\\sO}\\put(10,30){\\sK}"
      "\\put(20,40){\\sX}\\end{picture}";
  FreePlaceFinder ink;
  PictureMarks marks;
  ReadPictureInk(doc, doc.find("\\begin{picture}"), doc.size(), ink, {}, &marks);
  ASSERT_EQ(marks.texts.size(), 2u);
  const auto same = [](const TextShape& a, const TextShape& b) {
    const PlaceBox x = a.Bounds(), y = b.Bounds();
    return std::abs(x.x0 - y.x0) < 1e-9 && std::abs(x.x1 - y.x1) < 1e-9 &&
           std::abs(x.y0 - y.y0) < 1e-9 && std::abs(x.y1 - y.y1) < 1e-9;
  };
  EXPECT_TRUE(same(marks.texts[0].shape, ShapeOfPutText("\\scriptsize \\Blue {$D$}")));
  EXPECT_TRUE(same(marks.texts[1].shape, ShapeOfPutText("\\scriptsize O")));
}
