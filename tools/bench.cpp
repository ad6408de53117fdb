// Benchmark (not a test): time and peak memory of a 34-variant problem-set run
// without latex, in a scratch folder.
//
// usage: velmora_bench [RUNS [TAB PROBLEM LEVEL]]
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "shell/problemset.h"
#include "shell/state.h"

// Repeats one request in a single folder, resetting the state before each pass, so the first pass,
// which draws the set file, is reported apart from the rest.
int main(int argc, char** argv) {
  ProblemSetRequest request;
  // Zero, negative or non-numeric text becomes 1, so a sample remains once the first is dropped.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  request.tab = argc > 4 ? std::atoi(argv[2]) : 1;
  request.problem = argc > 4 ? std::atoi(argv[3]) : 5;
  request.level = argc > 4 ? std::atoi(argv[4]) : 10;
  request.count = 34;
  request.set = 12;
  request.answers = true;

  // mkdtemp overwrites the X's in place, hence a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  RunEnvironment env;
  env.startDir = dir;

  std::vector<double> ms;
  // The <= gives one extra pass: 200 runs make 201 samples.
  for (int i = 0; i <= runs; ++i) {
    ResetState();
    const auto t0 = std::chrono::steady_clock::now();
    RunProblemSet(request, env);
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  const double first = ms.front();  // draws and writes the set file
  ms.erase(ms.begin());
  std::sort(ms.begin(), ms.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("tab %d problem %d level %d, 34 variants with answers, no latex\n", request.tab,
              request.problem, request.level);
  std::printf("first run (draws the set): %.3f ms\n", first);
  // For 200 sorted samples this takes index 100, the upper of the two middle ones.
  std::printf("next %d runs: median %.3f ms, max %.3f ms\n", runs, ms[ms.size() / 2], ms.back());
  // Linux reports ru_maxrss in kilobytes.
  std::printf("peak RSS: %.1f MB\n", usage.ru_maxrss / 1024.0);
  std::filesystem::remove_all(dir);
  return 0;
}
