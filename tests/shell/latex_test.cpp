// latex fenced in: real latex on documents of the program's own frame whose
// teacher text is written as it is, as if nothing escaped it.
#include "shell/latex.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "shell/error.h"
#include "shell/frame.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/writers.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"

namespace {

bool Has(const std::vector<std::string>& env, const std::string& entry) {
  return std::find(env.begin(), env.end(), entry) != env.end();
}

TEST(LatexTest, TexEnvironmentKeepsTheLimitsWhateverOursSays) {
  const std::pair<const char*, const char*> loose[] = {{"openin_any", "a"},
                                                       {"openin_any_latex", "a"},
                                                       {"openout_any.latex", "a"},
                                                       {"TEXMFOUTPUT", "/"},
                                                       {"TEXINPUTS", "/elsewhere:"}};
  for (const auto& [name, value] : loose) setenv(name, value, 1);
  const std::vector<std::string> env = TexEnvironment("/opt/velmora/tex");
  for (const auto& [name, value] : loose) unsetenv(name);

  for (const std::string& e : env) {
    SCOPED_TRACE(e);
    EXPECT_FALSE(e.starts_with("openin_any_") || e.starts_with("openout_any.") ||
                 e.starts_with("TEXMFOUTPUT="));
  }
  EXPECT_TRUE(Has(env, "openin_any=p"));
  EXPECT_TRUE(Has(env, "openout_any=p"));
  EXPECT_TRUE(Has(env, "TEXINPUTS=/opt/velmora/tex:"));
  EXPECT_EQ(std::count_if(env.begin(), env.end(),
                          [](const std::string& e) { return e.starts_with("openin_any"); }),
            1);
  EXPECT_TRUE(Has(env, "PATH=" + std::string(std::getenv("PATH"))));  // the rest is ours
}

class LatexFence : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    Level = 1;
    PutBytes(start_.path() / "TM_Book.txt", kSettings);
    PutBytes(Secret(), "SECRET-7f3a\n");
  }
  std::filesystem::path Secret() const { return outside_.path() / "secret.txt"; }

  // Writes fenceA.tex (the frame's preamble, which inputs our macros, then
  // text as it is) and compiles it; the refusal's message, "" when it compiled.
  std::string Compile(const std::string& text, std::chrono::milliseconds limit) {
    BeginDocument("fence", 420, -25, {start_.path()});
    TexWriteLn(text);
    EndColloquiumDocument();
    try {
      RunLatex({start_.path(), "fenceA", FindTexDir(), "", true, limit});
    } catch (const RunError& e) {
      return e.what();
    }
    return "";
  }
  std::set<std::string> StartFolder() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(start_.path())) {
      names.insert(e.path().filename().string());
    }
    return names;
  }

  static constexpr const char* kSettings = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n";
  TempDir start_, outside_;
};

TEST_F(LatexFence, FileLimitsAloneStopOutsideReadsAndWrites) {
  const std::string away = "../" + outside_.path().filename().string();
  struct Case {
    const char* name;
    std::string text;
    bool compiles;
  } cases[] = {
      {"plain text", "Ли Вэй, O'Neil", true},
      {"outside file by its path", "\\input{" + Secret().string() + "}", false},
      {"outside file through ..", "\\input{" + away + "/secret.txt}", false},
      {"the settings file",
       "\\immediate\\openout5=TM_Book.txt\\immediate\\write5{x}\\immediate"
       "\\closeout5",
       true},
      {"a file outside",
       "\\immediate\\openout5=" + (outside_.path() / "w.txt").string() +
           " \\immediate\\write5{x}\\immediate\\closeout5",
       false},
      {"a file outside through ..",
       "\\immediate\\openout5=" + away + "/w.txt \\immediate\\write5{x}\\immediate\\closeout5",
       false},
      {"a dot file", "\\immediate\\openout5=.w \\immediate\\write5{x}\\immediate\\closeout5",
       false},
  };
  const std::string log = (start_.path() / "fenceA.log").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(log);
    const std::string refusal = Compile(c.text, std::chrono::seconds(30));
    EXPECT_EQ(refusal, c.compiles ? "" : "latex завершился с ошибкой; см. " + log);
    std::string logText = RawBytes(log);
    std::erase(logText, '\n');  // TeX breaks its log lines at 79 characters
    // Our macros still load, by name through TEXINPUTS.
    EXPECT_NE(logText.find((FindTexDir() / "sav.txt").string()), std::string::npos);
    EXPECT_EQ(logText.find("SECRET"), std::string::npos);
    EXPECT_EQ(RawBytes(start_.path() / "fenceA.dvi").find("SECRET"), std::string::npos);
    EXPECT_EQ(RawBytes(start_.path() / "TM_Book.txt"), kSettings);
    EXPECT_FALSE(std::filesystem::exists(outside_.path() / "w.txt"));
    // What latex writes stays in its own folder: only the dvi and the log come out.
    std::set<std::string> expected = {"TM_Book.txt", "fenceA.tex", "fenceA.log"};
    if (c.compiles) expected.insert("fenceA.dvi");
    EXPECT_EQ(StartFolder(), expected);
    std::filesystem::remove(start_.path() / "fenceA.dvi");
  }
}

TEST_F(LatexFence, TimeLimitEndsALoopWithARefusalNamingTheLog) {
  const auto begin = std::chrono::steady_clock::now();
  // Long enough for latex to open its log on a loaded machine, short for a test.
  EXPECT_EQ(Compile("\\def\\x{\\x}\\x", std::chrono::seconds(3)),
            "latex не закончил работу за 3 с и остановлен; см. " +
                (start_.path() / "fenceA.log").string());
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
  EXPECT_TRUE(std::filesystem::exists(start_.path() / "fenceA.log"));
}

}  // namespace
