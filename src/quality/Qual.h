#pragma once
// The quality lists: the numbers of the stored records sorted by EtatFib into
// complete, incomplete and to revise, with their counts. A click (or an arrow
// key) on a number opens that record on the entry pages.

#include "kit/Ecran.h"

class QListView;
class ListeNumeros;
struct ListesQualite;
namespace Ui {
class TFQual;
}
struct Etat;
struct Ecrans;

class TFQual : public Formulaire<Ui::TFQual> {
  Q_OBJECT
 public:
  TFQual(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFQual() override;

  // Fills the lists and counts from the file in use, then shows the screen
  // modally. Run by "Qualité des fiches" and by the evaluation menu.
  void Remplit();

  void LValClick();
  void LSusClick();
  void LIncClick();

  // Record n's findings, as the tooltip over its number gives them.
  QString Constats(long n);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Listes();
  // The lists take the numbers of `listes` and give back their old ones.
  void Echange(ListesQualite& listes);
  void OuvreSelection(QListView* liste);

  Etat& etat_;
  Ecrans& ecrans_;
  // The numbers are held as numbers and written only when a row is drawn, so
  // that a full file fills in about the time of one read.
  ListeNumeros* val_;
  ListeNumeros* sus_;
  ListeNumeros* inc_;
  bool souris_ = false;  // a mouse button is down on a list
};
