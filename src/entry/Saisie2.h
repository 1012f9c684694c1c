#pragma once
// Entry page 2: symptoms to associated treatments.
//
// Saisie2.cpp (form, choice rules, help buttons), Visu2.cpp (showing CurFib),
// Controle2.cpp (the five section checks, "CTRL", "DEBUT"), Imprime2.cpp ("Imprim.").

#include <QColor>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "kit/Ecran.h"
#include "regles/Affichage.h"
#include "store/FibRec.h"

namespace Ui {
class TFIB2;
}
struct Etat;
struct Ecrans;
class QAbstractButton;
class QCheckBox;
class QCloseEvent;
class QLineEdit;
class QRadioButton;
class Panneau;
struct Constats;

// The close box of an entry page runs the page's leaving command ("Menu",
// "DEBUT"): the page closes only when the command closed it. A hidden page has
// nothing to leave.
void FermeParCommande(QWidget* page, QCloseEvent* e, const std::function<void()>& commande);

class TFIB2 : public Formulaire<Ui::TFIB2> {
  Q_OBJECT
 public:
  TFIB2(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFIB2() override;

  // The texts of the page's boxes, as the checks read them.
  Textes2 Textes() const;

  // Puts CurFib on the page without changing it; the bands keep their colours.
  void VisuFib2();

  void Panel13Click();  // symptoms
  void Panel15Click();  // observation: eyes and feet
  void Panel16Click();  // quality of life
  void Panel17Click();  // diabetes treatment
  void Panel18Click();  // associated treatments
  void Controles();     // the five, in their order (the caller sets the switches)

  void Button2Click();  // "CTRL"
  void BitBtn1Click();  // "DEBUT"
  void BImpClick();     // "Imprim.": the record checked silently, then printed (Imprime2.cpp)

  // The five bands back to aqua, as for a new record.
  void BandesAqua();

 protected:
  void closeEvent(QCloseEvent* e) override;  // the close box acts as "DEBUT"

 private:
  // The choice controls, listed row for row as on the page (Saisie2.cpp). The
  // same tables bind the click rules and drive VisuFib2.
  using Case = QCheckBox* Ui::TFIB2::*;
  using Radio = QRadioButton* Ui::TFIB2::*;
  using Champ = uint8_t FibRec::*;
  enum Regle {
    OuiNon,      // "oui" box code 1, "non" box code 2; at most one ticked
    AvantApres,  // "avant" 1, "après" 2, both 3; independent boxes
  };
  struct Paire {           // a question answered with two boxes
    Case premier, second;  // "oui" and "non", or "avant" and "après"
    Champ champ;
    Regle regle;
  };
  struct Examen {  // "Examen < 12 mois": "oui" 1, "non" 2
    Radio oui, non;
    Champ champ;
    void (TFIB2::*avantOui)();  // run before "oui" is taken, or null
  };
  static const Paire Paires[54];
  static const Examen Examens[2];

  void LieReactions();
  void PaireClick(const Paire& p, bool clicPremier);
  void ExamenClick(const Examen& e, bool clicOui);

  // Ticks or clears a box or button from code (no rule runs) and paints it aqua
  // when chosen, else the colour of the panel it stands on.
  static void Marque(QAbstractButton* b, bool choisi);
  static QColor Pale(const QWidget* w);

  // A check's findings on its band.
  void Signale(Panneau* bande, const Constats& c);
  void MontreBoite(QLineEdit* boite);  // a box that failed, its page in front
  void MontreImplique(uint8_t FibRec::*champ);

  Etat& etat_;
  Ecrans& ecrans_;
  bool radioDejaChoisi_ = false;  // state of the radio button being clicked, at its press
  std::vector<std::pair<QLineEdit*, QString Textes2::*>> boites_;  // the text boxes
  std::vector<QLineEdit*> entieres_;                               // those that hold whole numbers
};
