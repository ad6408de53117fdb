// The window program's entry, without Qt headers, for shell/main.cpp.
#pragma once

/// `velmora [FOLDER]`: the main window with FOLDER (or the current folder)
/// as the start folder. Returns the exit code.
int RunWindow(int argc, char** argv);
