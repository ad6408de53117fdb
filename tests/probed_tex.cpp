/*
 * Wraps the copied eepico.sty so that loading it also inputs the probe.
 */
#include "tests/probed_tex.h"

#include <fstream>

void WriteProbedTexDir(const std::filesystem::path& texDir, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(dir.parent_path());
  fs::copy(texDir, dir, fs::copy_options::recursive);
  // Moved aside first, since the stream opened below would otherwise truncate the copied package.
  fs::rename(dir / "eepico.sty", dir / "velmora-eepico.sty");
  fs::copy_file(VELMORA_LAYOUT_PROBE, dir / "layout_probe.tex");
  std::ofstream(dir / "eepico.sty") << "\\input{velmora-eepico.sty}\\input{layout_probe.tex}\n";
}
