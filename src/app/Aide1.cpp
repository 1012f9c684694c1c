/*
 * Builds the help windows, which differ only in their generated form: each constructor lays out
 * its own form, then hands the text box and the button to the shared Prepare, which sets look,
 * font, border, place and the closing click. setupUi has to run first, since it creates the two
 * widgets Prepare receives. The Etat and Ecrans arguments go unused and stay unnamed; they let
 * CreeEcran build these windows with the same call as the other screens.
 */
#include "app/Aide1.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "ui_TTAide1.h"
#include "ui_TTAide2.h"
#include "ui_TTAide3.h"
#include "ui_TTAide4.h"
#include "ui_TTAide5.h"
#include "ui_TTAide6.h"
#include "ui_TTAide7.h"
#include "ui_TTAide8.h"
#include "ui_TTAide10.h"
#include "ui_TTAide11.h"
#include "ui_TTAide12.h"
#include "ui_TTAide13.h"
#include "ui_TTAide14.h"

void EcranAide::Prepare(QPlainTextEdit* memo, QPushButton* retour) {
  AppliqueForme(this);
  // "MS Sans Serif" is seldom installed and the usual stand-in is much wider: the face
  // with Arial's metrics keeps the texts inside their boxes.
  if (font().family() == QLatin1String("MS Sans Serif")) {
    // Starts from a copy of the current font, so only the families change and size and weight
    // stay.
    QFont f = font();
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    setFont(f);
  }
  // A thin margin, as the boxes were drawn with, so that the whole text shows.
  memo->document()->setDocumentMargin(1);
  FixeBordure(Bordure::Aucune);
  // A form without "place" would go to (0, 0), the value of an invalid property. move() also marks
  // the window with Qt::WA_Moved, which Ecrans::AppliqueEchelle tests before shifting it by the
  // origin.
  move(property("place").toPoint());
  SurClic(retour, [this] { Button1Click(); });
}

TTAide1::TTAide1(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide1) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
// Frees only the Ui object, which is no QObject; the widgets it points to are children of the
// window, and QWidget's destructor deletes them later.
TTAide1::~TTAide1() { delete ui; }

TTAide2::TTAide2(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide2) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide2::~TTAide2() { delete ui; }

TTAide3::TTAide3(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide3) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide3::~TTAide3() { delete ui; }

TTAide4::TTAide4(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide4) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide4::~TTAide4() { delete ui; }

TTAide5::TTAide5(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide5) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide5::~TTAide5() { delete ui; }

TTAide6::TTAide6(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide6) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide6::~TTAide6() { delete ui; }

TTAide7::TTAide7(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide7) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide7::~TTAide7() { delete ui; }

TTAide8::TTAide8(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide8) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide8::~TTAide8() { delete ui; }

TTAide10::TTAide10(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide10) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide10::~TTAide10() { delete ui; }

TTAide11::TTAide11(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide11) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide11::~TTAide11() { delete ui; }

TTAide12::TTAide12(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide12) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide12::~TTAide12() { delete ui; }

TTAide13::TTAide13(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide13) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide13::~TTAide13() { delete ui; }

TTAide14::TTAide14(Etat&, Ecrans&, QWidget* parent)
    : EcranAide(parent), ui(new Ui::TTAide14) {
  ui->setupUi(this);
  Prepare(ui->Memo1, ui->Button1);
}
TTAide14::~TTAide14() { delete ui; }
