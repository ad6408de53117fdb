#include "tests/problems/mechmat/compressed_rod_page.h"

#include <regex>

double DrawnLengthCoefficient(const std::string& picture, std::string& why) {
  why.clear();
  const bool hingedFoot = picture.find("{\\usebox{\\hing}}") != std::string::npos;
  const bool builtInFoot = std::regex_search(picture, std::regex(R"(\\put\(-5,1\.5\)\{\\strichd)"));
  const bool sleeve = std::regex_search(picture, std::regex(R"(\\put\(-2,33\)\{\\strichl)")) &&
                      std::regex_search(picture, std::regex(R"(\\put\(2,33\)\{\\strichr)"));
  const bool hingedRod = picture.find("{\\usebox{\\lster}}") != std::string::npos;
  if (hingedFoot == builtInFoot) {
    why = "the foot is not held one way";
    return 0;
  }
  if (sleeve && hingedRod) {
    why = "the head is held two ways";
    return 0;
  }
  // The buckled shape's half-waves: a built-in end and a sleeve each keep
  // the tangent vertical, a hinge only the place.
  if (builtInFoot) return sleeve ? 0.5 : hingedRod ? 0.7 : 2;
  if (sleeve) return 0.7;  // pinned foot, the head kept from turning: as built in and pinned
  if (hingedRod) return 1;
  why = "a hinged foot with a free head is a mechanism";
  return 0;
}
