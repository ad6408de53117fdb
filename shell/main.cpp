// velmora: the main window, or with --batch one "Пуск" without a window.
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--batch") {
      std::fprintf(stderr, "velmora: --batch is not available yet\n");
      return 1;
    }
  }
  std::fprintf(stderr, "velmora: the main window is not available yet; use --batch\n");
  return 1;
}
