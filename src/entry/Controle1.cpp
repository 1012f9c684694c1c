// The eight section checks of page 1 and "CTRL".
//
// Every check paints its band navy, copies its section's boxes into CurFib, then
// runs its tests in order; each finding paints the band, shows its box while
// AfficheMsg is on and raises EtatFib. A box that is not a whole number throws
// ErreurConv out of the check (and out of whatever command ran it): what was copied
// stays, the band keeps the colour it reached.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

#include "regles/Regles1.h"
#include "entry/Saisie1.h"
#include "kit/Boites.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "store/Etat.h"
#include "ui_TFIB1.h"

namespace {

enum class Nature { Aucune, Erreur, Avertissement };

// One run of a check on its band.
class Bande {
 public:
  Bande(Etat& e, QWidget* panneau) : e_(e), panneau_(panneau) { Peint(panneau_, Couleur::Navy); }

  void Erreur(const char* message) {
    Peint(panneau_, Couleur::Rouge);
    if (e_.AfficheMsg) BoiteErreur(QString::fromUtf8(message));
    if (e_.CurFib.EtatFib < 2) e_.CurFib.EtatFib = 2;
  }

  // releveEtat false: the band and the message only, EtatFib as it was.
  void Avertissement(const char* message, bool releveEtat = true) {
    if (Fond(panneau_) != Couleur::Rouge) Peint(panneau_, Couleur::Orange);
    if (e_.AfficheMsg) BoiteAvertissement(QString::fromUtf8(message));
    if (releveEtat && e_.CurFib.EtatFib == 0) e_.CurFib.EtatFib = 1;
  }

  void Constat(Nature n, const char* message, bool releveEtat = true) {
    if (n == Nature::Erreur) Erreur(message);
    else if (n == Nature::Avertissement) Avertissement(message, releveEtat);
  }

 private:
  Etat& e_;
  QWidget* panneau_;
};

// No characters at all (a space is a character).
bool Vide(const QLineEdit* b) { return b->text().isEmpty(); }

// A whole number into a two-byte field, -1 when the box is empty.
int16_t EntierOuMoinsUn(const QLineEdit* b) { return Vide(b) ? int16_t{-1} : Mot(EntierDe(b->text())); }

// A yes/no pair answered "oui" from the program: no reaction runs.
void CocheOui(QCheckBox* oui, QCheckBox* non, uint8_t& champ) {
  Peint(non, Couleur::AquaPale);
  non->setChecked(false);
  oui->setChecked(true);
  Peint(oui, Couleur::Aqua);
  champ = 1;
}

// ----- Measurements: one row per box, in the order the check takes them, one
// table per way of reading the box.

// The findings of a row: their kind, and the messages of the empty box and of the
// range test.
struct Constats {
  Nature nature;      // Aucune: copied only
  bool videSansEtat;  // the empty box paints and tells, EtatFib unchanged
  const char* vide;
  const char* hors;
};

// Body measurements: decimals held as 4-byte reals, stored rounded.
struct Corps {
  QLineEdit* boite;
  int16_t FibRec::*champ;
  bool metres;  // below 2.0 taken as metres
  Plage plage;
  Constats constats;
};

// Blood pressures: whole numbers.
struct Tension {
  QLineEdit* boite;
  int16_t FibRec::*champ;
  Plage plage;
};

// Laboratory values: decimals held as 4-byte reals.
struct Labo {
  QLineEdit* boite;
  float FibRec::*champ;
  Bornes bornes;
  Constats constats;
  QLineEdit* aussiVide = nullptr;  // the empty finding needs this box empty too
};

// One row: an empty box stores the field's empty marker and is a finding when
// `videCompte`; otherwise `lit` gives the stored value, which is tested against `plage`.
template <class T, class Lit>
void Etape(Bande& b, FibRec& f, QLineEdit* boite, T FibRec::*champ, Lit lit, const Constats& c,
           const std::optional<Plage>& plage, bool videCompte = true) {
  if (Vide(boite)) {
    f.*champ = T(-1);
    if (videCompte) b.Constat(c.nature, c.vide, !c.videSansEtat);
    return;
  }
  f.*champ = lit(boite->text());
  if (plage && Hors(static_cast<float>(f.*champ), *plage)) b.Constat(c.nature, c.hors);
}

}  // namespace

// ----- 1 base data

void TFIB1::Panel23Click() {
  FibRec& f = etat_.CurFib;
  Bande b(etat_, ui_->Panel23);

  if (!Vide(ui_->Edit3)) f.InitNom = CarCp1252(ui_->Edit3->text().front());
  f.AnDiab = EntierOuMoinsUn(ui_->MaskEdit1);
  f.AnCompr = EntierOuMoinsUn(ui_->Edit1);
  f.AnInsul = EntierOuMoinsUn(ui_->Edit2);

  if (Vide(ui_->Edit4)) {  // 1
    f.MoisNais = 255;
    b.Avertissement("Pas de mois de naissance");
  } else {  // 2
    f.MoisNais = Octet(EntierDe(ui_->Edit4->text()));
    if (f.MoisNais < 1 || f.MoisNais > 12) b.Avertissement("Erreur sur le mois de naissance");
  }
  if (Vide(ui_->Edit5)) {  // 3
    f.AnNais = -1;
    b.Erreur("Pas d'année de naissance");
  } else {  // 4
    f.AnNais = Mot(EntierDe(ui_->Edit5->text()));
    if (f.AnNais < 1900 || f.AnNais > etat_.AnCour) b.Erreur("Erreur sur l'année de naissance");
  }
  if (f.Sexe == 255) b.Erreur("Pas de Sexe");                 // 5
  if (f.TypeDiab == 255) b.Erreur("Pas de Type de Diabète");  // 6
  if (f.AnDiab == -1 && f.AnCompr == -1 && f.AnInsul == -1)   // 7
    b.Erreur("Les 3 dates laissées vierges");
  if (f.AnDiab > 0 && (f.AnDiab < 1900 || f.AnDiab > etat_.AnCour))  // 8
    b.Erreur("Erreur sur l'année de début du diabète");
  auto avantNaissance = [&](int16_t an) { return an > 0 && an < f.AnNais; };
  if (avantNaissance(f.AnDiab) || avantNaissance(f.AnCompr) || avantNaissance(f.AnInsul))  // 9
    b.Erreur("Pas né et déjà diabétique !");

  // Type 1 only; the differences are taken on the stored values, -1 included.
  if (f.TypeDiab == 1) {
    if (f.AnDiab - f.AnNais > 35) b.Avertissement("Type 1 après 35 ans ?");                // 10
    if (f.AnInsul == -1) b.Erreur("Type 1 sans Insuline !");                               // 11
    if (f.AnCompr > 0) b.Avertissement("Type 1 traité par comprimés ???");                 // 12
    if (f.AnInsul - f.AnDiab >= 2) b.Avertissement("Type 1 plus d'un an sans insuline ?");  // 13
  }
}

// ----- 2 kind of care and reason

void TFIB1::Panel22Click() {
  const FibRec& f = etat_.CurFib;
  Bande b(etat_, ui_->Panel22);
  if (f.ModeSoin == 255) b.Erreur("Type de soins non renseigné");         // 1
  if (f.Motif == 255) b.Erreur("Motif de soins non renseigné");           // 2
  if (f.Sexe == 1 && f.Motif == 6) b.Erreur("Grossesse masculine !");     // 3
  if (f.Motif == 5 && f.AnDiab < etat_.AnCour - 1)                        // 4
    b.Erreur("Est-ce bien un diagnostic récent ?");
}

// ----- 3 pregnancies (the boxes are read even while the panel is disabled)

void TFIB1::Panel24Click() {
  FibRec& f = etat_.CurFib;
  Bande b(etat_, ui_->Panel24);
  const std::pair<QLineEdit*, uint8_t FibRec::*> comptes[] = {
      {ui_->Edit9, &FibRec::GrossNormal},
      {ui_->Edit8, &FibRec::GrossFC},
      {ui_->Edit7, &FibRec::GrossMalf},
      {ui_->Edit6, &FibRec::GrossMort},
  };
  bool renseigne = false, invraisemblable = false;
  for (auto [boite, champ] : comptes) {
    f.*champ = Vide(boite) ? uint8_t{255} : Octet(EntierDe(boite->text()));
    renseigne |= f.*champ != 255;
    invraisemblable |= f.*champ >= 6 && f.*champ <= 254;
  }
  if (renseigne && f.Sexe != 2) b.Erreur("Grossesse masculine !");  // 1
  if (invraisemblable) b.Erreur("Valeurs peu vraisemblables !");    // 2
}

// ----- 4 current risk factors

void TFIB1::Panel25Click() {
  FibRec& f = etat_.CurFib;
  Bande b(etat_, ui_->Panel25);
  f.NbCig = EntierOuMoinsUn(ui_->Edit10);
  f.AlcoolSem = EntierOuMoinsUn(ui_->Edit11);

  // A count implies "oui", silently.
  if (f.Tabac != 1 && f.NbCig > 0) CocheOui(ui_->CheckBox2, ui_->CheckBox4, f.Tabac);
  if (f.Alcool != 1 && f.AlcoolSem > 0) CocheOui(ui_->CheckBox3, ui_->CheckBox5, f.Alcool);

  if (f.AlcoolSem > 2000) b.Avertissement("Autant d'alcool ?");  // 1
}

// ----- 5 self-monitoring

void TFIB1::Panel26Click() {
  FibRec& f = etat_.CurFib;
  Bande b(etat_, ui_->Panel26);
  f.GlycSem = EntierOuMoinsUn(ui_->MaskEdit2);
  f.UrineSem = EntierOuMoinsUn(ui_->MaskEdit3);

  // Tests counted imply "Oui", silently.
  if ((f.GlycSem > 0 || f.UrineSem > 0) && f.AutoSurv != 1) {
    f.AutoSurv = 1;
    ui_->RadioButton15->setChecked(true);
    Peint(ui_->RadioButton15, Couleur::Aqua);
    Peint(ui_->RadioButton16, Couleur::AquaPale);
  }

  if (f.GlycSem > 30 || f.UrineSem > 30) b.Avertissement("Autant de contrôles ?");  // 1
  if (f.AutoSurv == 255) b.Erreur("Autosurveillance non renseignée ?");            // 2
}

// ----- 6 education

void TFIB1::Panel27Click() {
  const FibRec& f = etat_.CurFib;
  Bande b(etat_, ui_->Panel27);
  if (f.EducInsul == 1 && f.AnInsul == -1) b.Avertissement("Patient insulino-traité ?");  // 1
}

// ----- 7 measurements and laboratory values

void TFIB1::Panel28Click() {
  FibRec& f = etat_.CurFib;
  Bande b(etat_, ui_->Panel28);
  using R = FibRec;
  constexpr auto E = Nature::Erreur, A = Nature::Avertissement;
  constexpr bool Garde = true, Monte = false;  // the empty box leaves EtatFib / raises it

  // box, field, metres rule, range, findings
  const Corps corps[] = {
      {ui_->MaskEdit7, &R::Poids, false, {"10", "200"},
       {E, Monte, "Poids non renseigné", "Poids hors limites"}},
      {ui_->MaskEdit6, &R::Taille, true, {"70", "250"},
       {E, Monte, "Taille non renseignée", "Taille hors limites"}},
      {ui_->MaskEdit5, &R::TourTaille, true, {"40", "180"},
       {A, Garde, "Tour de taille non renseigné", "Tour de taille hors limites"}},
      {ui_->MaskEdit4, &R::TourHanches, true, {"60", "180"},
       {A, Garde, "Tour de hanches non renseigné", "Tour de hanches hors limites"}},
  };
  // Both pressures have the same findings.
  const Constats ta{E, Monte, "TA non renseignée", "TA hors limites"};
  const Tension tensions[] = {
      {ui_->MaskEdit8, &R::TASyst, {"70", "300"}},
      {ui_->MaskEdit9, &R::TADiast, {"20", "150"}},
  };
  // box, field, range (fixed, or by unit row: code 3, code 4), findings
  const Labo labo[] = {
      {ui_->MaskEdit13, &R::GlyJeun, {1, {"4", "20"}, {"0.7", "3.6"}},
       {A, Garde, "Glycémie non renseignée", "Glycémie : bonnes unités ?"}},
      {ui_->MaskEdit14, &R::HbA1c, Plage{"2", "25"},
       {E, Monte, "HbA1C non renseignée", "HbA1C hors limites"}},
      {ui_->MaskEdit15, &R::Fructosamine, {}, {}},
      {ui_->MaskEdit16, &R::Creatinine, {2, {"4", "1000"}, {"0.45", "113"}},
       {A, Garde, "Créatinine non renseignée", "Créatinine : bonnes unités ?"}},
      {ui_->MaskEdit17, &R::Microalb, Plage{"0", "600"},
       {E, Monte, "Microalbuminurie non renseignée", "Microalbuminurie hors limites"}, ui_->MaskEdit18},
      {ui_->MaskEdit18, &R::Proteinurie, {}, {}},
      {ui_->MaskEdit11, &R::Cholesterol, {5, {"2", "20"}, {"0.78", "7.8"}},
       {E, Monte, "Cholestérol non renseigné", "Cholestérol hors limites"}},
      {ui_->MaskEdit12, &R::HDL, {6, {"0.5", "7"}, {"0.2", "2.7"}},
       {A, Garde, "HDL non renseigné", "HDL : bonnes unités ?"}},
      {ui_->MaskEdit10, &R::Triglycerides, {7, {"0.5", "10"}, {"0.44", "8.8"}},
       {E, Monte, "Triglycérides non renseignés", "Triglycérides hors limites"}},
  };

  for (const Corps& m : corps)
    Etape(b, f, m.boite, m.champ, [&m](const QString& t) { return MesureCorps(ReelDe(t), m.metres); },
          m.constats, m.plage);
  for (const Tension& m : tensions)
    Etape(b, f, m.boite, m.champ, [](const QString& t) { return Sature16(EntierDe(t)); }, ta, m.plage);
  for (const Labo& m : labo) {
    const int code = m.bornes.Ligne() ? etat_.Unite(m.bornes.Ligne()) : 0;
    Etape(b, f, m.boite, m.champ, [](const QString& t) { return Reel4(ReelDe(t)); }, m.constats,
          m.bornes.Pour(code), !m.aussiVide || Vide(m.aussiVide));
  }
}

// ----- 8 St-Vincent objectives

void TFIB1::Panel29Click() {
  const FibRec& f = etat_.CurFib;
  Bande b(etat_, ui_->Panel29);
  const uint8_t FibRec::*evenements[] = {&FibRec::Cecite,      &FibRec::Infarctus, &FibRec::AVC,
                                         &FibRec::InsufRenale, &FibRec::AmputSup,  &FibRec::AmputInf};
  const uint8_t FibRec::*combinables[] = {&FibRec::Infarctus, &FibRec::AVC, &FibRec::AmputSup,
                                          &FibRec::AmputInf};
  auto un = [&](const auto& champs, uint8_t code) {
    for (auto c : champs)
      if (f.*c == code) return true;
    return false;
  };
  if (un(evenements, 255)) b.Erreur("St Vincent non complètement renseigné");        // 1
  if (un(combinables, 3)) b.Avertissement("Complications anciennes et récentes ?");  // 2
}

// ----- all eight, and "CTRL"

void TFIB1::Controles() {
  Panel23Click();
  Panel22Click();
  Panel24Click();
  Panel25Click();
  Panel26Click();
  Panel27Click();
  Panel28Click();
  Panel29Click();
}

void TFIB1::Button2Click() {
  etat_.CurFib.EtatFib = 0;
  SansMessages silence(etat_);
  Controles();
}
