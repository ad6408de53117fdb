// The fixed texts of the help menu and of the question windows' "Help".
#pragma once

#include <string>
#include <vector>

/// One item of the help menu: its menu name, caption and text.
struct HelpItem {
  const char* name;     ///< the menu item, e.g. "N4"
  const char* caption;  ///< e.g. "Что может программа"
  std::string text;
};

/// The program's version, as "velmora --version" and "О программе" give it: "14.9".
const char* ProgramVersion();

/// The eight items of "Справка" in menu order; the last is "О программе".
const std::vector<HelpItem>& HelpItems();

/// The "Help" box of the window of exam questions 1 or 2.
const std::string& QuestionsHelpText(int list);
