#include "tests/problems/mechmat/thin_walled_support.h"

#include <cstdlib>

#include "shell/dispatch.h"

Written ThinWalledTest::Head(int index, int level) {
  Level = static_cast<byte>(level);
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  MechMatDispatchHead(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

Written ThinWalledTest::Variant(int index, const Params& p, int number, int level) {
  Level = static_cast<byte>(level);
  SetVariantParams(p);
  FirstVariantNo = number;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  MechMatDispatchVariant(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

PictureBox FirstPictureBox(const std::string& text) {
  const std::string head = "\\begin{picture}(";
  const std::size_t at = text.find(head);
  if (at == std::string::npos) return {};
  const char* s = text.c_str() + at + head.size();
  char* end = nullptr;
  const double w = std::strtod(s, &end);
  const double h = std::strtod(end + 1, &end);
  const double x0 = std::strtod(end + 2, &end);
  const double y0 = std::strtod(end + 1, &end);
  return {{x0, y0}, {x0 + w, y0 + h}};
}

std::vector<Vertex> PathVertices(const std::string& text) {
  std::vector<Vertex> vertices;
  for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
    if (text.compare(at, 4, "\\mt{") != 0 && text.compare(at, 4, "\\pp{") != 0) continue;
    char* end = nullptr;
    const double x = std::strtod(text.c_str() + at + 4, &end);
    const double y = std::strtod(end + 2, &end);
    vertices.push_back({x, y});
  }
  return vertices;
}

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(), b == std::string::npos ? b : b - a - from.size());
}

bool StrokesWithinVariantBox(const std::string& text, int boxWidth) {
  const PictureBox box = FirstPictureBox(text);
  for (const Vertex& v : PathVertices(text)) {
    if (v.x - box.low.x > 1.2 * boxWidth - 12 + 1e-9 || v.x < box.low.x) return false;
  }
  return true;
}
