#include <QApplication>

#include "app/Ecrans.h"
#include "app/Menu1.h"
#include "kit/Dessins.h"
#include "kit/Systeme.h"
#include "store/Etat.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstalleFontes();
  app.setWindowIcon(IconeProgramme());
  Etat etat;
  etat.Repertoire = ".";
  Ecrans ecrans;
  ecrans.Cree(etat);
  QObject::connect(ecrans.TMenu1, &QDialog::finished, &app, &QApplication::quit);
  ecrans.TMenu1->show();
  return app.exec();
}
