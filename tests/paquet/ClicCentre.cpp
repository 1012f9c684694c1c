// Loaded into the unpacked program by the package test (LD_PRELOAD): once the start
// screen shows, clicks "CENTRE" with the mouse, prints the object name of the screen
// that opens, and ends the program.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

QWidget* Visible(const char* nom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(nom) && w->isVisible()) return w;
  return nullptr;
}

void Fin(const char* vu, int code) {
  std::printf("%s\n", vu);
  std::fflush(stdout);
  QCoreApplication::exit(code);
}

void CliqueCentre() {
  QWidget* accueil = Visible("TTMenu1");
  auto* centre = accueil ? accueil->findChild<QPushButton*>(QStringLiteral("MENU")) : nullptr;
  if (!centre) return Fin("sans ecran d'accueil", 3);
  QTimer::singleShot(15000, [] { Fin("delai", 5); });
  // Runs inside the modal loop of the screen the click opens.
  QTimer::singleShot(0, [] {
    QWidget* menu = QApplication::activeModalWidget();
    Fin(menu ? qPrintable(menu->objectName()) : "aucun", menu ? 0 : 4);
  });
  QTest::mouseClick(centre, Qt::LeftButton);
}

void Demarre() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), CliqueCentre, Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Demarre)
