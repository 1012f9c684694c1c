// Any file as FIB.DAT, through the program's screens: "CENTRE", "SAISIE" with its
// dialogs left unanswered, "Qualité des fiches", then record 1 opened, page 2
// shown, and saved with "Menu" / "Oui", twice; then "EVALUATION": the three
// syntheses (with the class lists of one line), the quality lists, the risk walk
// and the objectives.
// Promises: a file too short for its header is made blank, any other is left as
// it is by every command but the save; the save changes only record 1's slot and
// stores what the program holds; a second save of the same record changes
// nothing; every box is a question or an I/O error; the file is closed after
// every command.

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "Fuzz.h"
#include "app/Menu1.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "eval/Eval.h"
#include "eval/Peval.h"

namespace {
void Clique(QWidget* ecran, const char* nom) {
  auto* b = ecran->findChild<QAbstractButton*>(QString::fromLatin1(nom));
  if (!b)
    std::fprintf(stderr, "pas de bouton %s sur %s\n", nom,
                 ecran->objectName().toUtf8().constData());
  PROMESSE(b != nullptr);
  b->click();
}

// Every box so far is a question, an I/O error or the refusal of a file that cannot be
// read whole; then forgets them.
void BoitesConnues(Repondeur& r) {
  static const QRegularExpression illisible(QStringLiteral(
      "^FIB\\.DAT : (le fichier ne contient que \\d+ fiches?, son en-tête en annonce \\d+|"
      "ce n'est pas un fichier de fiches \\(taille \\d+ octets?\\))$"));
  for (const BoiteVue& v : r.Vues()) {
    const bool question = v.genre == Genre::Confirmation || v.genre == Genre::Message;
    const bool es = v.genre == Genre::Erreur &&
                    (v.texte.startsWith(QStringLiteral("Erreur E/S")) ||
                     v.texte == QStringLiteral("Lecture au delà de la fin de fichier") ||
                     v.texte.endsWith(QStringLiteral("n'est pas une valeur entière correcte")) ||
                     illisible.match(v.texte).hasMatch());
    if (!question && !es) std::fprintf(stderr, "boîte : %s\n", v.texte.toUtf8().constData());
    PROMESSE(question || es);
  }
  r.Efface();
}

constexpr int16_t FibRec::*Longueurs[] = {&FibRec::Taille, &FibRec::TourTaille,
                                          &FibRec::TourHanches};

// The same file, record 1 compared by value: a real stored as -0.0 may come back
// as 0.0, and a NaN as a NaN of other bits.
bool MemeFiche(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  std::string x = a, y = b;
  auto fa = FibRec::DeOctets(reinterpret_cast<const unsigned char*>(a.data()) + 192);
  auto fb = FibRec::DeOctets(reinterpret_cast<const unsigned char*>(b.data()) + 192);
  for (float FibRec::*r : {&FibRec::GlyJeun, &FibRec::HbA1c, &FibRec::Fructosamine,
                           &FibRec::Creatinine, &FibRec::Microalb, &FibRec::Proteinurie,
                           &FibRec::Cholesterol, &FibRec::HDL, &FibRec::Triglycerides}) {
    const bool egaux = fa.*r == fb.*r || (fa.*r != fa.*r && fb.*r != fb.*r);
    if (!egaux) return false;
    fa.*r = fb.*r = 0.0f;
  }
  const auto oa = fa.EnOctets(), ob = fb.EnOctets();
  std::memcpy(x.data() + 192, oa.data(), 192);
  std::memcpy(y.data() + 192, ob.data(), 192);
  return x == y;
}

// "Modification ancienne fiche", record 1, then "SUITE", "DEBUT" and "Menu" / "Oui".
// The screens' actions are this command's own: one left unused does not reach
// the next command.
void SauveFiche1(fuzz::Programme& p) {
  ScriptModal modal;
  modal.Puis([](QDialog* choix) { Clique(choix, "OKBtn"); });
  modal.Puis([&p](QDialog* page1) {
    Clique(page1, "BitBtn1");
    Clique(p.ecrans.FIB2, "BitBtn1");
    p.repondeur_->Repond(Bouton::Oui);
    Clique(page1, "BitBtn11");
    if (page1->isVisible()) {  // a failure kept it open: leave it without saving
      p.repondeur_->Repond(Bouton::Non);
      Clique(page1, "BitBtn11");
    }
  });
  Clique(p.ecrans.TMenu3, "BModif");
}

// "EVALUATION" and every command of its menu; the synthesis opens the class
// lists of the line at `position`.
void Evaluation(fuzz::Programme& p, int position) {
  p.modal_->Puis([&p, position](QDialog* menu) {
    for (const char* synthese : {"Button2", "Button3", "Button4"}) {
      ScriptModal liste;  // dropped when no record is evaluated and the screen does not open
      liste.Puis([&p, position](QDialog*) {
        QListWidget* l = p.ecrans.FEval->findChild<QListWidget*>("LVar");
        PROMESSE(l != nullptr);
        if (position < l->count()) {
          l->setCurrentRow(position);
          p.ecrans.FEval->LVarClick();
        }
      });
      Clique(menu, synthese);
      fuzz::Programme::Evenements();
    }
    for (const char* commande : {"Button8", "Button7", "Button6"}) {
      ScriptModal rien;
      Clique(menu, commande);
      fuzz::Programme::Evenements();
    }
  });
  Clique(p.ecrans.TMenu2, "Button1");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n) {
  if (n > 64 * 192) return 0;
  fuzz::Programme& p = fuzz::LeProgramme();
  // Answers and screen actions of this input only.
  Repondeur repondeur;
  ScriptModal modal;
  p.repondeur_ = &repondeur;
  p.modal_ = &modal;
  Etat& e = p.etat;
  fuzz::Programme::Evenements();
  fuzz::RemetEtat(e);
  p.repondeur_->Efface();
  const auto fib = e.Chemin("FIB.DAT");
  fuzz::Ecrit(fib, d, n);
  std::filesystem::remove(e.Chemin("ESSAIFIB.DAT"));
  std::string attendu(reinterpret_cast<const char*>(d), n);
  if (n < 192) {
    const auto blanc = Initial().EnOctets();
    attendu.assign(reinterpret_cast<const char*>(blanc.data()), blanc.size());
  }

  Clique(p.ecrans.TMenu1, "MENU");
  PROMESSE(!e.Fichier.Ouvert());
  PROMESSE(fuzz::Lit(fib) == attendu);
  PROMESSE(p.repondeur_->Vues().empty());
  Clique(p.ecrans.TMenu2, "Button2");  // "SAISIE"
  PROMESSE(!e.Fichier.Ouvert());
  PROMESSE(fuzz::Lit(fib) == attendu);
  Clique(p.ecrans.TMenu3, "Button1");  // "Qualité des fiches"
  PROMESSE(!e.Fichier.Ouvert());
  PROMESSE(fuzz::Lit(fib) == attendu);
  BoitesConnues(*p.repondeur_);
  Evaluation(p, n ? d[n - 1] : 0);
  PROMESSE(!e.Fichier.Ouvert());
  PROMESSE(fuzz::Lit(fib) == attendu);
  BoitesConnues(*p.repondeur_);
  fuzz::Programme::Evenements();

  // Outside the pages FibCour is the count again.
  e.FibCour = e.FibSauve =
      FibRec::DeOctets(reinterpret_cast<const unsigned char*>(attendu.data())).NumFib;
  if (e.FibCour < 1 || attendu.size() < 2 * 192) return 0;
  for (int fois = 0; fois < 2; ++fois) {
    SauveFiche1(p);
    PROMESSE(!e.Fichier.Ouvert());
    BoitesConnues(*p.repondeur_);
    const std::string apres = fuzz::Lit(fib);
    PROMESSE(apres.size() == attendu.size());
    PROMESSE(std::memcmp(apres.data(), attendu.data(), 192) == 0);
    PROMESSE(std::memcmp(apres.data() + 384, attendu.data() + 384, attendu.size() - 384) == 0);
    const auto stockee =
        FibRec::DeOctets(reinterpret_cast<const unsigned char*>(apres.data()) + 192);
    // Saving again changes nothing, but for the body measurements below 2, which
    // the metres rule multiplies by 100 at each reading of their box.
    const auto premiere =
        FibRec::DeOctets(reinterpret_cast<const unsigned char*>(attendu.data()) + 192);
    const bool stable =
        std::all_of(std::begin(Longueurs), std::end(Longueurs),
                    [&](int16_t FibRec::*m) { return premiere.*m == -1 || premiere.*m >= 2; });
    if (fois == 1 && stable && !MemeFiche(apres, attendu)) {
      for (std::size_t i = 192; i < 384; ++i)
        if (apres[i] != attendu[i])
          std::fprintf(stderr, "octet %zu : %02x puis %02x\n", i - 192, uint8_t(attendu[i]),
                       uint8_t(apres[i]));
      PROMESSE(false);
    }
    if (apres != attendu) PROMESSE(stockee == e.CurFib);
    attendu = apres;
    fuzz::Programme::Evenements();
  }
  return 0;
}
