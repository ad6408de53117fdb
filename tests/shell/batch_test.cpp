// velmora --batch as the teacher's script runs it: files on disk, exit codes, messages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "tests/shell/temp_dir.h"

extern char** environ;

namespace {

struct Outcome {
  int code = -1;
  std::string err;
};

// Runs the built program from an argument vector with extra environment entries.
Outcome RunVelmora(const std::vector<std::string>& options, const TempDir& scratch,
                   const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> args = {VELMORA_BINARY, "--batch"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& x : extraEnv) {
      replaced = replaced || entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    }
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string errFile = (scratch.path() / "stderr.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  Outcome out;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(errFile);
  out.err.assign(std::istreambuf_iterator<char>(in), {});
  return out;
}

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> FilesUnder(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files.insert(std::filesystem::relative(e.path(), root).string());
  }
  return files;
}

std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(bytes.substr(at, end - at));
  }
  lines.push_back(bytes.substr(at));
  return lines;
}

TEST(BatchTest, WritesTheNamedFilesAndRewritesThemIdentically) {
  TempDir work, scratch;
  const std::vector<std::string> options = {"--dir",     work.path().string(),
                                            "--tab",     "1",
                                            "--problem", "5",
                                            "--set",     "12",
                                            "--level",   "10",
                                            "--count",   "5",
                                            "--no-latex"};
  Outcome out = RunVelmora(options, scratch);
  ASSERT_EQ(out.code, 0) << out.err;
  const std::set<std::string> expected = {"5a12J.tex", "otv/otv5a12J.tex", "otv/OT25a12J.tex",
                                          "dat1/5/12.txt"};
  EXPECT_EQ(FilesUnder(work.path()), expected);

  const std::vector<std::string> lines = CrLfLines(Bytes(work.path() / "5a12J.tex"));
  ASSERT_GT(lines.size(), 16u);
  EXPECT_EQ(lines[6], "\\voffset=-25mm\\hoffset=-25mm");
  EXPECT_EQ(lines[8], "\\textheight735pt\\textwidth545pt\\begin{document}\\input{sav.txt}");
  EXPECT_EQ(lines.back(), "\\rule{0pt}{50pt}\\rule{12pt}{0pt}\\end{document}");

  std::map<std::string, std::string> before;
  for (const auto& f : expected) before[f] = Bytes(work.path() / f);
  out = RunVelmora(options, scratch);
  ASSERT_EQ(out.code, 0) << out.err;
  for (const auto& f : expected) EXPECT_EQ(Bytes(work.path() / f), before[f]) << f;
}

TEST(BatchTest, AnswersOptionPrefixesTheNameAndInputsTheAnswers) {
  TempDir work, scratch;
  Outcome out = RunVelmora({"--dir", work.path().string(), "--tab", "1", "--problem", "5", "--set",
                            "12", "--level", "10", "--count", "5", "--answers", "--no-latex"},
                           scratch);
  ASSERT_EQ(out.code, 0) << out.err;
  const std::string main = Bytes(work.path() / "o5a12J.tex");
  const std::string ending =
      "\\rule{0pt}{50pt}\\rule{12pt}{0pt}\r\n"
      "\\vskip1mm\\input{otv/otvo5a12J.tex}\\vskip1mm\\input{otv/OT2o5a12J.tex}\\end{document}";
  EXPECT_EQ(main.substr(main.size() - ending.size()), ending);
  EXPECT_TRUE(std::filesystem::exists(work.path() / "otv/otvo5a12J.tex"));
  EXPECT_TRUE(std::filesystem::exists(work.path() / "otv/OT2o5a12J.tex"));
}

TEST(BatchTest, RefusalsExitNonZeroWithAMessageAndWriteNoDocument) {
  struct Case {
    std::vector<std::string> options;
    std::string message;
  } cases[] = {
      {{"--count", "35"}, "Файл набора хранит параметры 34 вариантов, а задано 35"},
      {{"--tab", "12"}, "Номер вкладки должен быть от 1 до 11 (задано 12)"},
      {{"--level", "0"}, "Уровень должен быть от 1 до 10 (задано 0)"},
      {{"--problem", "x"}, "--problem: ожидается число, задано \"x\""},
      {{"--set"}, "--set: нет значения"},
      {{"--colour"}, "неизвестный параметр --colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options[0]);
    TempDir work, scratch;
    std::vector<std::string> options = {"--dir", work.path().string(), "--no-latex"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const Outcome out = RunVelmora(options, scratch);
    EXPECT_NE(out.code, 0);
    EXPECT_NE(out.err.find(c.message), std::string::npos) << out.err;
    EXPECT_TRUE(FilesUnder(work.path()).empty());
  }
  TempDir scratch;
  const Outcome missing = RunVelmora({"--dir", "/nonexistent/velmora", "--no-latex"}, scratch);
  EXPECT_NE(missing.code, 0);
  EXPECT_NE(missing.err.find("Нет папки /nonexistent/velmora"), std::string::npos) << missing.err;
}

TEST(BatchTest, LatexFailuresAreReported) {
  TempDir work, scratch, emptyTex;
  const std::vector<std::string> options = {"--dir", work.path().string(), "--tab", "2"};
  // No latex on the path.
  const std::string texDir = "VELMORA_TEX_DIR=" + emptyTex.path().string();
  Outcome out = RunVelmora(options, scratch, {"PATH=/nonexistent", texDir});
  EXPECT_NE(out.code, 0);
  EXPECT_NE(out.err.find("Не найдена программа latex"), std::string::npos) << out.err;
  // latex runs, but our macro folder lacks sav.txt: the message names the log.
  out = RunVelmora(options, scratch, {texDir});
  EXPECT_NE(out.code, 0);
  EXPECT_NE(out.err.find((work.path() / "0m1A.log").string()), std::string::npos) << out.err;
}

}  // namespace
