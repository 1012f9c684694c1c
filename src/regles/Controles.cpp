#include "regles/Controles.h"

#include <initializer_list>
#include <unordered_map>

#include "regles/Plages.h"

namespace {
using R = FibRec;
using T1 = Textes1;
using T2 = Textes2;

std::span<const BoiteTexte<Textes1>> BoitesDe(const Textes1&) { return BoitesPage1(); }
std::span<const BoiteTexte<Textes2>> BoitesDe(const Textes2&) { return BoitesPage2(); }

// A box read into its field: the reading of its text, unless the box was left as
// shown, when the field keeps its stored value. A text that is no whole number is
// told with the name of its box, which the page then leads the user to.
template <class T, class V, class L>
void Lis(const T& t, QString T::*boite, V& champ, L lecture) {
  if (t.gardees(boite)) return;
  try {
    champ = lecture(t.*boite);
  } catch (ErreurConv& e) {
    for (const BoiteTexte<T>& b : BoitesDe(t))
      if (b.texte == boite) e.Situe(b.nom);
    throw;
  }
}

// Without texts, no box is read: the field keeps its stored value.
template <class T, class V, class L>
void Lis(const T* t, QString T::*boite, V& champ, L lecture) {
  if (t) Lis(*t, boite, champ, lecture);
}

// A box is empty: its text, or without texts, its field holding the empty value
// (the text shown of an empty field is empty, of any other value not).
template <class V>
bool Vide(const T1* t, QString T1::*boite, V valeur) {
  return t ? (t->*boite).isEmpty() : valeur == V(-1);
}

// True when at least one of the answers is given (not 255).
bool UnRepondu(std::initializer_list<uint8_t> reponses) {
  for (uint8_t r : reponses)
    if (r != 255) return true;
  return false;
}

// Adds a finding of page 1: an error (EtatFib to 2) or a warning (EtatFib to 1, or
// left alone when `releve` is false).
enum class Genre1 { Aucun, Erreur, Avertissement };
void Ajoute(Constats& c, Genre1 g, const Message* message, bool releve = true) {
  if (g == Genre1::Erreur) c.Erreur(*message);
  else if (g == Genre1::Avertissement) c.Avertissement(*message, releve);
}

// ----- Measurements: one row per box, in the order the check takes them, one
// table per way of reading the box.

// The findings of a row: their kind, and the messages of the empty box and of the
// range test.
struct Messages {
  Genre1 genre;       // Aucun: copied only
  bool videSansEtat;  // the empty box paints and tells, EtatFib unchanged
  const Message* vide;
  const Message* hors;
};

// Body measurements: decimals held as 4-byte reals, stored rounded.
struct Corps {
  QString T1::*boite;
  int16_t R::*champ;
  bool metres;  // below 2.0 taken as metres
  Plage plage;
  Messages messages;
};

// Blood pressures: whole numbers.
struct Tension {
  QString T1::*boite;
  int16_t R::*champ;
  Plage plage;
};

// Laboratory values: decimals held as 4-byte reals.
struct Labo {
  QString T1::*boite;
  float R::*champ;
  Bornes bornes;
  Messages messages;
  QString T1::*aussiVide = nullptr;    // the empty finding needs this box empty too
  float R::*aussiVideChamp = nullptr;  // the field that box shows
};

// One row: an empty box stores the field's empty marker and is a finding when
// `videCompte`; otherwise `lit` gives the stored value (a box left as shown keeps
// it), which is tested against `plage`.
template <class T, class Lit>
void Etape(Constats& c, FibRec& f, const T1* t, QString T1::*boite, T R::*champ, Lit lit,
           const Messages& m, const std::optional<Plage>& plage, bool videCompte = true) {
  if (Vide(t, boite, f.*champ)) {
    f.*champ = T(-1);
    if (videCompte) Ajoute(c, m.genre, m.vide, !m.videSansEtat);
    return;
  }
  Lis(t, boite, f.*champ, lit);
  if (plage && Hors(static_cast<float>(f.*champ), *plage)) Ajoute(c, m.genre, m.hors);
}

constexpr auto E = Genre1::Erreur, A = Genre1::Avertissement;
constexpr bool Garde = true, Monte = false;  // the empty box leaves EtatFib / raises it

// box, field, metres rule, range, findings
const Corps CorpsMesures[] = {
    {&T1::MaskEdit7,
     &R::Poids,
     false,
     {"10", "200"},
     {E, Monte, &Msg<"Poids non renseigné">, &Msg<"Poids hors limites">}},
    {&T1::MaskEdit6,
     &R::Taille,
     true,
     {"70", "250"},
     {E, Monte, &Msg<"Taille non renseignée">, &Msg<"Taille hors limites">}},
    {&T1::MaskEdit5,
     &R::TourTaille,
     true,
     {"40", "180"},
     {A, Garde, &Msg<"Tour de taille non renseigné">, &Msg<"Tour de taille hors limites">}},
    {&T1::MaskEdit4,
     &R::TourHanches,
     true,
     {"60", "180"},
     {A, Garde, &Msg<"Tour de hanches non renseigné">, &Msg<"Tour de hanches hors limites">}},
};
// Both pressures have the same findings.
const Messages TA{E, Monte, &Msg<"TA non renseignée">, &Msg<"TA hors limites">};
const Tension Tensions[] = {
    {&T1::MaskEdit8, &R::TASyst, {"70", "300"}},
    {&T1::MaskEdit9, &R::TADiast, {"20", "150"}},
};
// box, field, range (fixed, or by unit row: code 3, code 4), findings
const Labo Laboratoire[] = {
    {&T1::MaskEdit13,
     &R::GlyJeun,
     {1, {"4", "20"}, {"0.7", "3.6"}},
     {A, Garde, &Msg<"Glycémie non renseignée">, &Msg<"Glycémie : bonnes unités ?">}},
    {&T1::MaskEdit14,
     &R::HbA1c,
     Plage{"2", "25"},
     {E, Monte, &Msg<"HbA1C non renseignée">, &Msg<"HbA1C hors limites">}},
    {&T1::MaskEdit15, &R::Fructosamine, {}, {}},
    {&T1::MaskEdit16,
     &R::Creatinine,
     {2, {"4", "1000"}, {"0.45", "113"}},
     {A, Garde, &Msg<"Créatinine non renseignée">, &Msg<"Créatinine : bonnes unités ?">}},
    {&T1::MaskEdit17,
     &R::Microalb,
     Plage{"0", "600"},
     {E, Monte, &Msg<"Microalbuminurie non renseignée">, &Msg<"Microalbuminurie hors limites">},
     &T1::MaskEdit18,
     &R::Proteinurie},
    {&T1::MaskEdit18, &R::Proteinurie, {}, {}},
    {&T1::MaskEdit11,
     &R::Cholesterol,
     {5, {"2", "20"}, {"0.78", "7.8"}},
     {E, Monte, &Msg<"Cholestérol non renseigné">, &Msg<"Cholestérol hors limites">}},
    {&T1::MaskEdit12,
     &R::HDL,
     {6, {"0.5", "7"}, {"0.2", "2.7"}},
     {A, Garde, &Msg<"HDL non renseigné">, &Msg<"HDL : bonnes unités ?">}},
    {&T1::MaskEdit10,
     &R::Triglycerides,
     {7, {"0.5", "10"}, {"0.44", "8.8"}},
     {E, Monte, &Msg<"Triglycérides non renseignés">, &Msg<"Triglycérides hors limites">}},
};

// ----- 1 base data

void Section23(Constats& k, FibRec& f, const Textes1* t, const Contexte& x) {
  Collecte(k, [&](Constats& c) {
    if (t && !t->Edit3.isEmpty())
      Lis(t, &T1::Edit3, f.InitNom, [](const QString& s) { return CarCp1252(s.front()); });
    Lis(t, &T1::MaskEdit1, f.AnDiab, Entier16De);
    Lis(t, &T1::Edit1, f.AnCompr, Entier16De);
    Lis(t, &T1::Edit2, f.AnInsul, Entier16De);

    if (Vide(t, &T1::Edit4, f.MoisNais)) {  // 1
      f.MoisNais = 255;
      c.Avertissement(Msg<"Pas de mois de naissance">);
    } else {  // 2
      Lis(t, &T1::Edit4, f.MoisNais, [](const QString& s) { return Octet(EntierDe(s)); });
      if (f.MoisNais < 1 || f.MoisNais > 12)
        c.Avertissement(Msg<"Erreur sur le mois de naissance">);
    }
    if (Vide(t, &T1::Edit5, f.AnNais)) {  // 3
      f.AnNais = -1;
      c.Erreur(Msg<"Pas d'année de naissance">);
    } else {  // 4
      Lis(t, &T1::Edit5, f.AnNais, [](const QString& s) { return Mot(EntierDe(s)); });
      if (f.AnNais < 1900 || f.AnNais > x.anCour) c.Erreur(Msg<"Erreur sur l'année de naissance">);
    }
    if (f.Sexe == 255) c.Erreur(Msg<"Pas de Sexe">);                 // 5
    if (f.TypeDiab == 255) c.Erreur(Msg<"Pas de Type de Diabète">);  // 6
    if (f.AnDiab == -1 && f.AnCompr == -1 && f.AnInsul == -1)        // 7
      c.Erreur(Msg<"Les 3 dates laissées vierges">);
    if (f.AnDiab > 0 && (f.AnDiab < 1900 || f.AnDiab > x.anCour))  // 8
      c.Erreur(Msg<"Erreur sur l'année de début du diabète">);
    auto avantNaissance = [&](int16_t an) { return an > 0 && an < f.AnNais; };
    if (avantNaissance(f.AnDiab) || avantNaissance(f.AnCompr) || avantNaissance(f.AnInsul))  // 9
      c.Erreur(Msg<"Pas né et déjà diabétique !">);

    // Type 1 only; the differences are taken on the stored values, -1 included.
    if (f.TypeDiab == 1) {
      if (f.AnDiab - f.AnNais > 35) c.Avertissement(Msg<"Type 1 après 35 ans ?">);  // 10
      if (f.AnInsul == -1) c.Erreur(Msg<"Type 1 sans Insuline !">);                 // 11
      if (f.AnCompr > 0) c.Avertissement(Msg<"Type 1 traité par comprimés ???">);   // 12
      if (f.AnInsul - f.AnDiab >= 2)
        c.Avertissement(Msg<"Type 1 plus d'un an sans insuline ?">);  // 13
    }
  });
}

// ----- 2 kind of care and reason

void Section22(Constats& c, FibRec& f, const Contexte& x) {
  if (f.ModeSoin == 255) c.Erreur(Msg<"Type de soins non renseigné">);      // 1
  if (f.Motif == 255) c.Erreur(Msg<"Motif de soins non renseigné">);        // 2
  if (f.Sexe == 1 && f.Motif == 6) c.Erreur(Msg<"Grossesse masculine !">);  // 3
  if (f.Motif == 5 && f.AnDiab < x.anCour - 1)                              // 4
    c.Erreur(Msg<"Est-ce bien un diagnostic récent ?">);
}

// ----- 3 pregnancies (the boxes are read even while the panel is disabled)

void Section24(Constats& k, FibRec& f, const Textes1* t) {
  Collecte(k, [&](Constats& c) {
    const std::pair<QString T1::*, uint8_t R::*> comptes[] = {
        {&T1::Edit9, &R::GrossNormal},
        {&T1::Edit8, &R::GrossFC},
        {&T1::Edit7, &R::GrossMalf},
        {&T1::Edit6, &R::GrossMort},
    };
    bool renseigne = false, invraisemblable = false;
    for (auto [boite, champ] : comptes) {
      Lis(t, boite, f.*champ, OctetDe);
      renseigne |= f.*champ != 255;
      invraisemblable |= f.*champ >= 6 && f.*champ <= 254;
    }
    if (renseigne && f.Sexe != 2) c.Erreur(Msg<"Grossesse masculine !">);  // 1
    if (invraisemblable) c.Erreur(Msg<"Valeurs peu vraisemblables !">);    // 2
  });
}

// ----- 4 current risk factors

void Section25(Constats& k, FibRec& f, const Textes1* t) {
  Collecte(k, [&](Constats& c) {
    Lis(t, &T1::Edit10, f.NbCig, Entier16De);
    Lis(t, &T1::Edit11, f.AlcoolSem, Entier16De);
    // A count implies "oui", silently.
    if (f.Tabac != 1 && f.NbCig > 0) {
      f.Tabac = 1;
      c.Implique(&R::Tabac);
    }
    if (f.Alcool != 1 && f.AlcoolSem > 0) {
      f.Alcool = 1;
      c.Implique(&R::Alcool);
    }
    if (f.AlcoolSem > 2000) c.Avertissement(Msg<"Autant d'alcool ?">);  // 1
  });
}

// ----- 5 self-monitoring

void Section26(Constats& k, FibRec& f, const Textes1* t) {
  Collecte(k, [&](Constats& c) {
    Lis(t, &T1::MaskEdit2, f.GlycSem, Entier16De);
    Lis(t, &T1::MaskEdit3, f.UrineSem, Entier16De);
    // Tests counted imply "Oui", silently.
    if ((f.GlycSem > 0 || f.UrineSem > 0) && f.AutoSurv != 1) {
      f.AutoSurv = 1;
      c.Implique(&R::AutoSurv);
    }
    if (f.GlycSem > 30 || f.UrineSem > 30) c.Avertissement(Msg<"Autant de contrôles ?">);  // 1
    if (f.AutoSurv == 255) c.Erreur(Msg<"Autosurveillance non renseignée ?">);             // 2
  });
}

// ----- 6 education

void Section27(Constats& c, const FibRec& f) {
  if (f.EducInsul == 1 && f.AnInsul == -1) c.Avertissement(Msg<"Patient insulino-traité ?">);  // 1
}

// ----- 7 measurements and laboratory values

void Section28(Constats& k, FibRec& f, const Textes1* t, const Contexte& x) {
  Collecte(k, [&](Constats& c) {
    for (const Corps& m : CorpsMesures)
      Etape(
          c, f, t, m.boite, m.champ,
          [&m](const QString& s) { return MesureCorps(ReelDe(s), m.metres); }, m.messages, m.plage);
    for (const Tension& m : Tensions)
      Etape(
          c, f, t, m.boite, m.champ, [](const QString& s) { return Sature16(EntierDe(s)); }, TA,
          m.plage);
    for (const Labo& m : Laboratoire) {
      const int code =
          m.bornes.Ligne() ? x.unites[static_cast<std::size_t>(m.bornes.Ligne() - 1)] : 0;
      Etape(
          c, f, t, m.boite, m.champ, [](const QString& s) { return Reel4(ReelDe(s)); }, m.messages,
          m.bornes.Pour(code), !m.aussiVide || Vide(t, m.aussiVide, f.*m.aussiVideChamp));
    }
  });
}

// ----- 8 St-Vincent objectives

void Section29(Constats& c, const FibRec& f) {
  const uint8_t R::*evenements[] = {&R::Cecite,      &R::Infarctus, &R::AVC,
                                    &R::InsufRenale, &R::AmputSup,  &R::AmputInf};
  const uint8_t R::*combinables[] = {&R::Infarctus, &R::AVC, &R::AmputSup, &R::AmputInf};
  auto un = [&](const auto& champs, uint8_t code) {
    for (auto ch : champs)
      if (f.*ch == code) return true;
    return false;
  };
  if (un(evenements, 255)) c.Erreur(Msg<"St Vincent non complètement renseigné">);        // 1
  if (un(combinables, 3)) c.Avertissement(Msg<"Complications anciennes et récentes ?">);  // 2
}

// ----- page 2

// Screen positions of the boxes about the eyes and about the feet.
const QPoint Yeux{304, 120};
const QPoint Pieds{75, 120};

void Section13(Constats& c, FibRec& f) {
  // A woman has no erectile failure; the page keeps its tick.
  if (f.Sexe == 2 && f.Anerection != 255) {
    f.Anerection = 255;
    c.Erreur(Msg<"Vérifiez le sexe !">);
  }
}

void Section15(Constats& c, FibRec& f, const Textes2* t) {
  // When cond holds, the answer is implied: unanswered it becomes "oui" (1) with its
  // control ticked; answered "non" (2) it is a finding.
  auto implique = [&](bool cond, uint8_t R::*reponse, const Message& message, QPoint position) {
    if (!cond) return;
    if (f.*reponse == 255) {
      f.*reponse = 1;
      c.Implique(reponse);
    } else if (f.*reponse == 2) {
      c.Erreur(message, position);
    }
  };
  // 2.
  implique(f.ODNonProlif == 1 || f.ODPreProlif == 1 || f.ODProlif == 1, &R::ODRetino,
           Msg<"Rétinopathie droite oui ou non ?">, Yeux);
  // 3.
  implique(f.ODRetino == 1 || f.ODMaculo == 1, &R::ODRetineVue,
           Msg<"Rétine droite vue oui ou non ?">, Yeux);
  // 4.
  implique(f.OGNonProlif == 1 || f.OGPreProlif == 1 || f.OGProlif == 1, &R::OGRetino,
           Msg<"Rétinopathie gauche oui ou non ?">, Yeux);
  // 5.
  implique(f.OGRetino == 1 || f.OGMaculo == 1, &R::OGRetineVue,
           Msg<"Rétine gauche vue oui ou non ?">, Yeux);
  // 6.
  implique(UnRepondu({f.ODPhotocoag, f.ODVitrectomie, f.ODCataracte, f.ODRetineVue, f.OGPhotocoag,
                      f.OGVitrectomie, f.OGCataracte, f.OGRetineVue}),
           &R::ExamYeux, Msg<"Yeux examinés oui ou non ?">, Yeux);
  // 7.
  if (f.ExamYeux == 255) c.Erreur(Msg<"Pas d'examen récent des yeux ?">);
  // 8. to 10.
  if (t) Lis(*t, &T2::Edit1, f.ODAcuite, AcuiteDe);
  if (f.ODAcuite != 255 && f.ODAcuite > 10) c.Erreur(Msg<"Acuité droite > 10 ?">, Yeux);
  if (t) Lis(*t, &T2::Edit2, f.OGAcuite, AcuiteDe);
  if (f.OGAcuite != 255 && f.OGAcuite > 10) c.Erreur(Msg<"Acuité gauche > 10 ?">, Yeux);
  // 11.
  implique(UnRepondu({f.PGVibra, f.PGDoul, f.PGPouls, f.PGUlcCicat, f.PGUlcAigu, f.PGPontage,
                      f.PDVibra, f.PDDoul, f.PDPouls, f.PDUlcCicat, f.PDUlcAigu, f.PDPontage}),
           &R::ExamPieds, Msg<"Pieds examinés oui ou non ?">, Pieds);
  // 12.
  if (f.ExamPieds == 255) c.Erreur(Msg<"Pas d'examen récent des pieds ?">);
}

void Section16(Constats& k, FibRec& f, const Textes2* t) {
  Collecte(k, [&](Constats& c) {
    // 2. to 5. Signed counts: a negative one is never too many.
    if (t) Lis(*t, &T2::Edit3, f.NbHypo, Entier16De);
    if (f.NbHypo > 30) c.Erreur(Msg<"Autant d'Hypoglycémies sévères ?">);
    if (t) Lis(*t, &T2::Edit4, f.NbHyper, Entier16De);
    if (f.NbHyper > 30) c.Erreur(Msg<"Autant d'Hyperglycémies sévères ?">);
    if (t) Lis(*t, &T2::Edit5, f.JHosp, Entier16De);
    if (f.JHosp > 100) c.Erreur(Msg<"Jours hospitalisation : Est-ce exact ?">);
    if (t) Lis(*t, &T2::Edit6, f.JHorsHosp, Entier16De);
    if (f.JHorsHosp > 100) c.Erreur(Msg<"Jours Hors hosp.: Est-ce exact ?">);
    // 6. and 7.
    if (t) Lis(*t, &T2::Edit7, f.InjAvant, OctetDe);
    if (f.InjAvant != 255 && f.InjAvant > 10) c.Erreur(Msg<"Injections avant: Est-ce exact ?">);
    if (t) Lis(*t, &T2::Edit8, f.InjApres, OctetDe);
    if (f.InjApres != 255 && f.InjApres > 10) c.Erreur(Msg<"Injections après: Est-ce exact ?">);
    // 8. Insulin without its start year on page 1: orange, EtatFib left alone.
    if (UnRepondu({f.Stylo, f.InjAvant, f.InjApres}) && f.AnInsul == -1)
      c.Incomplet(Msg<"Vérifiez l'insuline ?">);
  });
}

void Section17(Constats& k, FibRec& f, const Textes2* t) {
  Collecte(k, [&](Constats& c) {
    // Findings of this check leave EtatFib alone.
    if (t) {
      Lis(*t, &T2::MaskEdit1, f.AnBiguan, Entier16De);
      Lis(*t, &T2::MaskEdit2, f.AnSulfam, Entier16De);
      Lis(*t, &T2::MaskEdit3, f.AnInibGluco, Entier16De);
      Lis(*t, &T2::Edit9, f.AnThiazo, Entier16De);
    }
    auto avantComprimes = [&](int16_t an) { return an > 0 && an < f.AnCompr; };
    if (avantComprimes(f.AnBiguan) || avantComprimes(f.AnSulfam) || avantComprimes(f.AnInibGluco) ||
        avantComprimes(f.AnThiazo))
      c.Erreur(Msg<"Date de début des comprimés ?">, {}, 0);
    if (UnRepondu({f.InsAnalogue, f.InsRapide, f.InsNPH, f.InsMelange, f.InsLente, f.InsPompe}) &&
        f.AnInsul == -1)
      c.Erreur(Msg<"Date de début d'insuline ?">, {}, 0);
  });
}

// ----- each check alone, its findings in a list of their own

template <class Section, class... A>
Constats Seuls(Section section, A&... a) {
  Constats c;
  section(c, a...);
  return c;
}
}  // namespace

Constats Controle23(FibRec& f, const Textes1& t, const Contexte& x) { return Controle23(f, &t, x); }
Constats Controle24(FibRec& f, const Textes1& t) { return Controle24(f, &t); }
Constats Controle25(FibRec& f, const Textes1& t) { return Controle25(f, &t); }
Constats Controle26(FibRec& f, const Textes1& t) { return Controle26(f, &t); }
Constats Controle28(FibRec& f, const Textes1& t, const Contexte& x) { return Controle28(f, &t, x); }
Constats Controle23(FibRec& f, const Textes1* t, const Contexte& x) {
  return Seuls(Section23, f, t, x);
}
Constats Controle22(FibRec& f, const Contexte& x) { return Seuls(Section22, f, x); }
Constats Controle24(FibRec& f, const Textes1* t) { return Seuls(Section24, f, t); }
Constats Controle25(FibRec& f, const Textes1* t) { return Seuls(Section25, f, t); }
Constats Controle26(FibRec& f, const Textes1* t) { return Seuls(Section26, f, t); }
Constats Controle27(const FibRec& f) { return Seuls(Section27, f); }
Constats Controle28(FibRec& f, const Textes1* t, const Contexte& x) {
  return Seuls(Section28, f, t, x);
}
Constats Controle29(const FibRec& f) { return Seuls(Section29, f); }
Constats Controle13(FibRec& f) { return Seuls(Section13, f); }
Constats Controle15(FibRec& f, const Textes2* t) { return Seuls(Section15, f, t); }
Constats Controle16(FibRec& f, const Textes2* t) { return Seuls(Section16, f, t); }
Constats Controle17(FibRec& f, const Textes2* t) { return Seuls(Section17, f, t); }

// ----- a stored record, all thirteen

const char* NomSection(std::string_view bande) {
  static constexpr std::pair<std::string_view, const char*> sections[] = {
      {"Panel23", "Données de base"},
      {"Panel22", "Consultation ou hospitalisation"},
      {"Panel24", "Grossesse"},
      {"Panel25", "Facteurs de risques actuels"},
      {"Panel26", "Autosurveillance"},
      {"Panel27", "Education, association"},
      {"Panel28", "Données des 12 derniers mois"},
      {"Panel29", "Objectifs de St-Vincent"},
      {"Panel13", "Symptômes"},
      {"Panel15", "Observation"},
      {"Panel16", "Qualité de vie"},
      {"Panel17", "Traitement du diabète"},
      {"Panel18", "Traitements associés"},
  };
  for (const auto& [b, nom] : sections)
    if (b == bande) return nom;
  return nullptr;
}

uint8_t EtatApres(uint8_t etat, const Constats& c) {
  for (const Constat& k : c.liste) Eleve(etat, k.eleve);
  return etat;
}

namespace {
// All thirteen on a copy of the record into r, whose room is reused; without texts,
// every box is left as shown.
void Toutes(const FibRec& fiche, const Textes1* t1, const Textes2* t2, const Contexte& x,
            std::vector<ConstatsBande>& r, FibRec* apres) {
  FibRec f = fiche;
  f.EtatFib = 0;
  r.resize(13);
  std::size_t n = 0;
  auto lance = [&](const char* bande, auto&& section) {
    ConstatsBande& b = r[n++];
    b.bande = bande;
    b.constats.liste.clear();
    b.constats.echec.reset();
    section(b.constats);
    return !b.constats.echec;  // a conversion failure stops the run, as it stops the command
  };
  lance("Panel23", [&](Constats& c) { Section23(c, f, t1, x); }) &&
      lance("Panel22", [&](Constats& c) { Section22(c, f, x); }) &&
      lance("Panel24", [&](Constats& c) { Section24(c, f, t1); }) &&
      lance("Panel25", [&](Constats& c) { Section25(c, f, t1); }) &&
      lance("Panel26", [&](Constats& c) { Section26(c, f, t1); }) &&
      lance("Panel27", [&](Constats& c) { Section27(c, f); }) &&
      lance("Panel28", [&](Constats& c) { Section28(c, f, t1, x); }) &&
      lance("Panel29", [&](Constats& c) { Section29(c, f); }) &&
      lance("Panel13", [&](Constats& c) { Section13(c, f); }) &&
      lance("Panel15", [&](Constats& c) { Section15(c, f, t2); }) &&
      lance("Panel16", [&](Constats& c) { Section16(c, f, t2); }) &&
      lance("Panel17", [&](Constats& c) { Section17(c, f, t2); }) &&
      lance("Panel18", [](Constats&) {});
  r.resize(n);
  if (apres) *apres = f;
}
}  // namespace

std::vector<ConstatsBande> ConstatsFiche(const FibRec& fiche, const Contexte& x, FibRec* apres) {
  std::vector<ConstatsBande> r;
  ConstatsFiche(fiche, x, r, apres);
  return r;
}

void ConstatsFiche(const FibRec& fiche, const Contexte& x, std::vector<ConstatsBande>& r,
                   FibRec* apres) {
  // Every box as shown, untouched: the checks test the values stored.
  Toutes(fiche, nullptr, nullptr, x, r, apres);
}

std::vector<ConstatsBande> ConstatsSaisie(const FibRec& fiche, const Textes1& t1, const Textes2& t2,
                                          const Contexte& x, FibRec* apres) {
  std::vector<ConstatsBande> r;
  Toutes(fiche, &t1, &t2, x, r, apres);
  return r;
}

uint8_t EtatFiche(const std::vector<ConstatsBande>& constats) {
  uint8_t etat = 0;
  for (const ConstatsBande& b : constats) etat = EtatApres(etat, b.constats);
  return etat;
}
