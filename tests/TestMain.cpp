/*
 * Runs the tests inside one Qt application, offscreen unless QT_QPA_PLATFORM names a platform,
 * with its style set beforehand.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "kit/Style.h"
#include "kit/Systeme.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstalleFontes();
  QApplication::setStyle(new StyleEchelle);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
