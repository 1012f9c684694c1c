#include "ecrans/Aide1.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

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

template <class Forme>
Aide<Forme>::Aide(Etat&, Ecrans&, QWidget* parent)
    : Formulaire<Forme>(parent, {.bordure = Ecran::Bordure::Aucune, .place = true}) {
  // A thin margin, as the boxes were drawn with, so that the whole text shows.
  this->ui_->Memo1->document()->setDocumentMargin(1);
  // Tab goes on to "Retour", which Escape also presses.
  this->ui_->Memo1->setTabChangesFocus(true);
  SurClic(this->ui_->Button1, [this] { Button1Click(); });
  this->Echap(this->ui_->Button1);
}

template <class Forme>
Aide<Forme>::~Aide() = default;

// The screens' constructors and destructors, made here where the forms are known.
template class Aide<Ui::TTAide1>;
template class Aide<Ui::TTAide2>;
template class Aide<Ui::TTAide3>;
template class Aide<Ui::TTAide4>;
template class Aide<Ui::TTAide5>;
template class Aide<Ui::TTAide6>;
template class Aide<Ui::TTAide7>;
template class Aide<Ui::TTAide8>;
template class Aide<Ui::TTAide10>;
template class Aide<Ui::TTAide11>;
template class Aide<Ui::TTAide12>;
template class Aide<Ui::TTAide13>;
template class Aide<Ui::TTAide14>;
