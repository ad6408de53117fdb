// The window tests run with an application object and no display, in Russian
// as the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "shell/forms/app_setup.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  SetUpApplication();  // as the program does; a test checks that it took
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
