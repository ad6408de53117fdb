// Messages for the teacher that a step collects instead of showing them: the
// window shows each in a message box, --batch prints them.
#pragma once

#include <string>
#include <vector>

/// Russian texts in the order they arose, e.g. "Нет файла kaf.txt".
using Messages = std::vector<std::string>;
