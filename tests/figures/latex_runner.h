// Compiling a gallery document: the real preamble, latex and dvips started
// from an argument vector, the log checked for errors. The macro folder is
// VELMORA_TEX_DIR when set, else the source tree's tex/.
#pragma once

#include <string>
#include <string_view>

/// latex and dvips are on the path and the macro folder holds sav.txt.
bool GalleryToolsPresent();
/// Writes folder/name.tex (preamble, body, "\end{document}") under the
/// current folder, runs latex and dvips there and fails the current test on
/// a latex error. The files stay for a person to look at.
void CompileGallery(std::string_view folder, std::string_view name, const std::string& body);
