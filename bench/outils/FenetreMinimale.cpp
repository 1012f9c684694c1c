// The start-up benchmark's reference: a Qt program that shows one empty window.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget fenetre;
  fenetre.show();
  return app.exec();
}
