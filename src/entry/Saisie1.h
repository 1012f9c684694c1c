#pragma once
// Entry page 1: base data to St-Vincent objectives.
//
// The page's code is split by concern: Saisie1.cpp (form, choice reactions, help
// buttons), Visu1.cpp (showing CurFib), Controle1.cpp (the eight section checks
// and "CTRL"), Commandes1.cpp ("SUITE", "Menu" and saving).

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "kit/Ecran.h"
#include "regles/Affichage.h"

namespace Ui {
class TFIB1;
}
struct Etat;
struct Ecrans;
struct FibRec;
struct Constats;
class QCheckBox;
class QColor;
class QLineEdit;
class QRadioButton;
class Panneau;

class TFIB1 : public Formulaire<Ui::TFIB1> {
  Q_OBJECT
 public:
  TFIB1(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFIB1() override;

  // The texts of the page's boxes, as the checks read them.
  Textes1 Textes() const;

  // Puts CurFib on the page without changing it; the eight bands turn aqua.
  void VisuFib1();

  // Section checks: band navy, boxes into CurFib, tests with their messages while
  // AfficheMsg is on, EtatFib raised.
  void Panel23Click();  // 1 base data
  void Panel22Click();  // 2 kind of care and reason
  void Panel24Click();  // 3 pregnancies
  void Panel25Click();  // 4 current risk factors
  void Panel26Click();  // 5 self-monitoring
  void Panel27Click();  // 6 education
  void Panel28Click();  // 7 measurements and laboratory values
  void Panel29Click();  // 8 St-Vincent objectives
  void Controles();     // the eight, in their order (the caller sets the switches)

  void Button2Click();   // "CTRL"
  void BitBtn1Click();   // "SUITE"
  void BitBtn11Click();  // "Menu"
  void Button3Click();   // "Risques": the page checked silently, then the risk profile

  // The date box's ten characters as shown, a space where nothing was typed.
  QString TexteDate() const;
  // True once the date box's text has changed since the record was shown.
  bool DateTapee() const;
  // The centre and the record number shown at the top of the page.
  void AfficheNumero(long centre, long numero);

  // The choice controls, family by family (below); used by the page's own files.
  struct Familles;

 protected:
  void closeEvent(QCloseEvent* e) override;  // the close box acts as "Menu"

 private:
  // A check's findings on its band.
  void Signale(Panneau* bande, const Constats& c);
  // A box of the page that failed: the page in front, page 2 gone from over it.
  void MontreBoite(QLineEdit* boite);

  Etat& etat_;
  Ecrans& ecrans_;
  std::vector<std::pair<QLineEdit*, QString Textes1::*>> boites_;  // the text boxes
  std::vector<QLineEdit*> entieres_;                               // those that hold whole numbers
};

// The families of choice controls, listed once: the same rows bind the click
// reactions (Saisie1.cpp) and drive the display of a record (Visu1.cpp).
struct TFIB1::Familles {
  using Radio = QRadioButton* Ui::TFIB1::*;
  using Coche = QCheckBox* Ui::TFIB1::*;
  using Champ = uint8_t FibRec::*;
  using Controle = void (TFIB1::*)();

  // Family 1: one row per line of reactions; the buttons of every row with the
  // same field form one question.
  struct LigneRadio {
    std::vector<Radio> boutons;
    Champ champ;
    std::vector<uint8_t> codes;       // code of each button, in order
    std::vector<Controle> controles;  // silent checks run first
    void (*apres)(TFIB1&, uint8_t) = nullptr;
  };
  // Family 2: a single box, 1 ticked, 255 not.
  struct Seule {
    Coche boite;
    Champ champ;
  };
  // Family 3: yes/no pair, "oui" 1, "non" 2.
  struct Paire {
    Champ champ;
    Coche oui;
    Coche non;
    const QColor* pale;  // colour of the answer not chosen
  };
  // Families 4 and 5: St-Vincent rows, recent 1, old 2, "non" 4.
  struct Rangee {
    Champ champ;
    Coche recent;
    Coche ancien;
    Coche non;
  };
  // A check band and its section check.
  struct Bande {
    Panneau* Ui::TFIB1::*panneau;
    Controle controle;
  };

  static const std::vector<LigneRadio> Radios;
  static const std::vector<Seule> Seules;
  static const std::vector<Paire> Paires;
  static const std::vector<Rangee> Exclusives;   // Cecite, InsufRenale
  static const std::vector<Rangee> Combinables;  // Infarctus, AVC, AmputSup, AmputInf
  static const std::vector<Bande> Bandes;        // the eight, in section order

  // Binds every reaction of the page.
  static void Branche(TFIB1& page);

  // Reactions, one per family.
  static void RadioClick(TFIB1& page, const LigneRadio& l, std::size_t i);
  static void SeuleClick(TFIB1& page, const Seule& s);
  static void PaireClick(TFIB1& page, const Paire& p, bool oui);
  static void ExclusiveClick(TFIB1& page, const Rangee& r, Coche b);
  static void CombinableClick(TFIB1& page, const Rangee& r, Coche b);
  static void Grossesse(TFIB1& page, uint8_t sexe);  // "M" disables Panel10, "F" enables it

  // Ticks the button of code c among the buttons of the question (none for 255)
  // and paints them all.
  static void PeintRadio(TFIB1& page, Champ champ, uint8_t c);
  // Display of one question; a value outside the family's codes leaves the
  // controls as they were.
  static void MontreRadio(TFIB1& page, Champ champ, uint8_t valeur);
  static void MontreSeule(TFIB1& page, const Seule& s, uint8_t valeur);
  static void MontrePaire(TFIB1& page, const Paire& p, uint8_t valeur);
  static void MontreRangee(TFIB1& page, const Rangee& r, uint8_t valeur, bool combinable);
  // Display of the question of a field that a check answered (a pair or a radio group).
  static void MontreChamp(TFIB1& page, Champ champ);
};
