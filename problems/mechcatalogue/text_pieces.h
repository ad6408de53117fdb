// Pieces that the catalogue's statement texts ("Динамика" tab, problem 30)
// build rather than store: alternatives chosen by an option, and the letter
// of a body taken from an option.
#pragma once

#include <string>

#include "problems/mechcatalogue/catalogue_options.h"

namespace textpieces {

using namespace catalogue;

/// The option's first alternative for the value 1, the second for every
/// other value (an option's last alternative takes what remains).
inline const char* Pick(int option, const char* first, const char* second) {
  return option == 1 ? first : second;
}

/// The letter of a body named by an option, in mathematics: "$A$" for 1,
/// "$B$" for 2.
inline std::string BodyLetter(int option) {
  return std::string("$") + static_cast<char>(64 + option) + "$";
}

}  // namespace textpieces
