// velmora_window: the main window, which velmora starts in its place (velmora
// itself carries no Qt, so a run without a window loads none).
#include "shell/forms/run_window.h"

int main(int argc, char** argv) { return RunWindow(argc, argv); }
