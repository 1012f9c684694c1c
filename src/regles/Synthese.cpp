#include "regles/Synthese.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "regles/Unites.h"
#include "store/Donnees.h"

namespace {

using Test = bool (*)(const FibRec&, const ParamSynthese&);

// A class of a block: its label in the list (nullptr: a class of the lists only),
// the synthesis' test (nullptr: never counted) and, where the class lists test
// otherwise, theirs. A coded answer is a field holding one of two codes instead
// of a test.
struct Classe {
  const char* libelle;
  Test compte = nullptr;
  Test liste = nullptr;
  uint8_t FibRec::*champ = nullptr;
  uint8_t code1 = 0, code2 = 0;  // code2 0: none

  constexpr bool Code(uint8_t v) const { return (v == code1) | ((code2 != 0) & (v == code2)); }
};

// The field holds code1 or code2.
constexpr Classe Oui(const char* libelle, uint8_t FibRec::*champ, uint8_t code1, uint8_t code2 = 0,
                     Test liste = nullptr) {
  return {libelle, nullptr, liste, champ, code1, code2};
}

// A block: title line, condition ("only if"; nullptr: every included record),
// exclusive classes (the first that holds) or independent ones, and the number of
// result lines after which the list holds one more separator (0: none).
struct Bloc {
  const char* titre;
  Test condition;
  bool exclusif;
  std::span<const Classe> classes;
  int separeApres = 0;
};

// The tests join their comparisons with & and | rather than && and ||: evaluated
// whole, they compile without branches, which real files' answers would mispredict.
// clang-format off
#define SI(expr) +[](const FibRec& r, const ParamSynthese& p) -> bool { (void)r; (void)p; return (expr); }
// clang-format on

constexpr Test Toujours = SI(true);

bool SousInsuline(const FibRec& r) { return (r.AnInsul > 0) | (r.InjApres != 255); }
bool PremiereInsuline(const FibRec& r) {
  return (r.InjAvant == 255) & (r.InjApres > 0) & (r.InjApres < 255);
}
// The body-mass index Poids / (Taille/100)^2, held as a 4-byte real, against its
// bounds in whole numbers (a division at extended precision was the slowest step
// of the synthesis): the real is below 25 exactly when 10000 Poids < 25 Taille^2,
// and at most 30 exactly when 10000 Poids <= 30 Taille^2. Quotients of whole
// numbers of this size never come close enough to 25 or 30 for the rounding to a
// 4-byte real to cross them: checked for every height and weight.
bool BmiSous25(const FibRec& r) { return 400LL * r.Poids < 1LL * r.Taille * r.Taille; }
bool BmiAuPlus30(const FibRec& r) { return 1000LL * r.Poids <= 3LL * r.Taille * r.Taille; }
// Laboratory values in mmol/l, held as 4-byte reals.
float Chol(const FibRec& r, const ParamSynthese& p) {
  return p.uniteChol == 4 ? EnReference(5, r.Cholesterol) : r.Cholesterol;
}
float Trig(const FibRec& r, const ParamSynthese& p) {
  return p.uniteTrig == 4 ? EnReference(7, r.Triglycerides) : r.Triglycerides;
}
int Age(const FibRec& r, const ParamSynthese& p) { return p.anCour - r.AnNais; }
int Duree(const FibRec& r, const ParamSynthese& p) { return p.anCour - r.AnDiab; }
int Debut(const FibRec& r) { return r.AnDiab - r.AnNais; }  // age at onset

constexpr Classe HbA1c[] = {
    {"Hb <6.5", SI(r.HbA1c < 6.5f)},
    {"Hb 6.5 à <8", SI(r.HbA1c < 8.0f)},
    {"Hb 8 à <10", SI(r.HbA1c < 10.0f)},
    {"Hb 10 à <12", SI(r.HbA1c <= 12.0f)},
    {"Hb >=12", Toujours},
};
constexpr Classe Tension[] = {
    {"TA <140/90", SI((r.TASyst <= 140) & (r.TADiast <= 90))},
    {"TA <160/100", SI((r.TASyst <= 160) | (r.TADiast <= 100))},
    {"TA >160/100", Toujours},
};
constexpr Classe Masse[] = {
    {"BMI <25", SI(BmiSous25(r))},
    {"BMI 25 à 30", SI(BmiAuPlus30(r))},
    {"BMI >30", Toujours},
};
constexpr Classe Cholesterol[] = {
    {"Chol. <6.5", SI(Chol(r, p) < 6.5f)},
    {"Chol. 6.5 à 7.5", SI(Chol(r, p) <= 7.5f)},
    {"Chol. >7.5", Toujours},
};
// 1.8 is no 4-byte real: the bound is 1.8 itself, so a value typed as 1.8 (the
// real just below it, 1.8f) lies below it; no real lies between 1.8f and 1.8.
constexpr Classe Triglycerides[] = {
    {"Trigly <1.8", SI(Trig(r, p) <= 1.8f)},
    {"Trigly 1.8 à 2.5", SI(Trig(r, p) <= 2.5f)},
    {"Trigly >2.5", Toujours},
};
constexpr Classe Microalb[] = {
    {"Micro <30", SI(r.Microalb < 30.0f)},
    {"Micro 30 à 300", SI(r.Microalb <= 300.0f)},
    {"Micro >300", Toujours},
};
constexpr Classe Facteurs[] = {
    Oui("Diabète familial", &FibRec::DiabFamille, 1),
    Oui("Tabac", &FibRec::Tabac, 1),
    Oui("Alcool", &FibRec::Alcool, 1),
};
constexpr Classe Sexe[] = {
    Oui("Homme", &FibRec::Sexe, 1),
    Oui("Femme", &FibRec::Sexe, 2),
};
constexpr Classe AgePatient[] = {
    {"Age <=35", SI(Age(r, p) <= 35)},
    {"Age 36 à 55", SI(Age(r, p) <= 55)},
    {"Age 56 à 75", SI(Age(r, p) <= 75)},
    {"Age >=76", Toujours},
};
// The lists put a type 0 with the others; no record the program writes has one.
constexpr Classe TypeDiabete[] = {
    Oui("Type 1", &FibRec::TypeDiab, 1),
    Oui("Type 2", &FibRec::TypeDiab, 2),
    Oui("Autre", &FibRec::TypeDiab, 3, 0, SI((r.TypeDiab == 0) | (r.TypeDiab == 3))),
};
constexpr Classe Groupe[] = {
    {"Grp 1", SI((r.TypeDiab == 1) & (Debut(r) <= 35) & SousInsuline(r))},
    {"Grp 2", SI((r.TypeDiab == 2) & (Debut(r) > 35) & (r.AnInsul == -1) & (r.InjApres == 255))},
    {"Grp 3", SI((r.TypeDiab == 2) & (Debut(r) > 35) & SousInsuline(r))},
};
constexpr Classe Traitement[] = {
    {"Comprimés",
     SI((r.Biguan != 255) | (r.Sulfam != 255) | (r.InibGluco != 255) | (r.Thiazo != 255))},
    {"Insuline", SI(SousInsuline(r))},
};
constexpr Classe DureeDiabete[] = {
    {"Durée <5 ans", SI(Duree(r, p) <= 5)},
    {"Durée 6 à 10 ans", SI(Duree(r, p) <= 10)},
    {"Durée 11 à 15 ans", SI(Duree(r, p) <= 15)},
    {"Durée >15 ans", Toujours},
};
constexpr Classe Mode[] = {
    Oui("Consultation", &FibRec::ModeSoin, 1),
    Oui("Hospitalisation", &FibRec::ModeSoin, 2),
};
constexpr Classe Motif[] = {
    Oui("Surveillance", &FibRec::Motif, 1), Oui("Déséquilibre", &FibRec::Motif, 2),
    Oui("Complication", &FibRec::Motif, 3), Oui("Urgence", &FibRec::Motif, 4),
    Oui("Diag. récent", &FibRec::Motif, 5), Oui("Grossesse", &FibRec::Motif, 6),
    Oui("Autre", &FibRec::Motif, 7),
};
constexpr Classe Recents[] = {
    Oui("Cécité récente", &FibRec::Cecite, 1),
    Oui("Infarctus récent", &FibRec::Infarctus, 1, 3),
    Oui("AVC récent", &FibRec::AVC, 1, 3),
    Oui("Insuffisance rénale récente", &FibRec::InsufRenale, 1),
    Oui("Amput. sup. cheville récente", &FibRec::AmputSup, 1, 3),
    Oui("Amput. inf. cheville récente", &FibRec::AmputInf, 1, 3),
};
constexpr Classe Anciens[] = {
    Oui("Cécité ancienne", &FibRec::Cecite, 2),
    Oui("Infarctus ancien", &FibRec::Infarctus, 2, 3),
    Oui("AVC ancien", &FibRec::AVC, 2, 3),
    Oui("Insuffisance rénale ancienne", &FibRec::InsufRenale, 2),
    Oui("Amput. sup. cheville ancienne", &FibRec::AmputSup, 2, 3),
    Oui("Amput. inf. cheville ancienne", &FibRec::AmputInf, 2, 3),
};
constexpr Classe Specialiste[] = {
    {"1ère mise à l'insuline", SI(PremiereInsuline(r))},
    {"Mise à l'insuline Type 1", SI(PremiereInsuline(r) & (r.TypeDiab == 1))},
    {"Mise à l'insuline Type 2", SI(PremiereInsuline(r) & (r.TypeDiab == 2))},
    {"Modif. nombre d'injections",
     SI((r.InjAvant != 255) & (r.InjApres != 255) & (r.InjAvant != r.InjApres))},
};
constexpr Classe Patient[] = {
    Oui("Autosurveillance", &FibRec::AutoSurv, 1),
    Oui("Educ. autosurveillance", &FibRec::EducAutoSurv, 1),
    Oui("Examen des yeux", &FibRec::ExamYeux, 1),
    Oui("Examen des pieds", &FibRec::ExamPieds, 1),
    Oui("Educ. Soins des pieds", &FibRec::EducPieds, 1),
    Oui("Educ. complications", &FibRec::EducCompl, 1),
    Oui("Educ. alimentation", &FibRec::EducAlim, 1),
    Oui("Educ. hypoglycémie", &FibRec::EducHypo, 1),
    Oui("Educ. ajustement insuline", &FibRec::EducInsul, 1),
    Oui("Membre d'une association", &FibRec::Association, 1),
};
constexpr Classe Symptomes[] = {
    Oui("Hypotension ortho", &FibRec::HypoTAOrtho, 1),
    Oui("Angor", &FibRec::Angor, 1),
    Oui("Neuropathie péri.", &FibRec::NeuroPeri, 1),
    Oui("Claudication", &FibRec::Claudication, 1),
};
// The examinations list, under " Non ", every other record, unanswered ones too.
constexpr Classe Yeux[] = {
    Oui("Examen des Yeux", &FibRec::ExamYeux, 1),
    {nullptr, nullptr, Toujours},
};
// The same questions for both eyes, and for both feet: each answered yes.
template <std::size_t n>
constexpr std::array<Classe, n> Oui1(const char* const (&libelles)[n],
                                     std::array<uint8_t FibRec::*, n> champs) {
  std::array<Classe, n> a{};
  for (std::size_t k = 0; k < n; ++k) a[k] = Oui(libelles[k], champs[k], 1);
  return a;
}
constexpr const char* Oeil[] = {"Photocoagulation", "Vitrectomie",     "Cataracte",
                                "Rétine vue",       "Maculopathie",    "Rétinopathie",
                                "Rét. non prolif.", "Rét. préprolif.", "Rét. prolif."};
constexpr auto OeilDroit =
    Oui1(Oeil, {&FibRec::ODPhotocoag, &FibRec::ODVitrectomie, &FibRec::ODCataracte,
                &FibRec::ODRetineVue, &FibRec::ODMaculo, &FibRec::ODRetino, &FibRec::ODNonProlif,
                &FibRec::ODPreProlif, &FibRec::ODProlif});
constexpr auto OeilGauche =
    Oui1(Oeil, {&FibRec::OGPhotocoag, &FibRec::OGVitrectomie, &FibRec::OGCataracte,
                &FibRec::OGRetineVue, &FibRec::OGMaculo, &FibRec::OGRetino, &FibRec::OGNonProlif,
                &FibRec::OGPreProlif, &FibRec::OGProlif});
constexpr Classe Pieds[] = {
    Oui("Examen des Pieds", &FibRec::ExamPieds, 1),
    {nullptr, nullptr, Toujours},
};
constexpr const char* Pied[] = {
    "Sensib. Vibra. normale", "Sensib. Doul. normale", "Pouls présents",
    "Ulcère cicatrisé",       "Ulcère aigu",           "Pontage / Angio"};
constexpr auto PiedGauche =
    Oui1(Pied, {&FibRec::PGVibra, &FibRec::PGDoul, &FibRec::PGPouls, &FibRec::PGUlcCicat,
                &FibRec::PGUlcAigu, &FibRec::PGPontage});
constexpr auto PiedDroit =
    Oui1(Pied, {&FibRec::PDVibra, &FibRec::PDDoul, &FibRec::PDPouls, &FibRec::PDUlcCicat,
                &FibRec::PDUlcAigu, &FibRec::PDPontage});
constexpr Classe Hypo[] = {
    {"Pas d'hypoglycémie", SI(r.NbHypo == 0)},
    {"1 à 2 Hypoglycémies", SI(r.NbHypo <= 2)},
    {"Plus de 2 Hypoglycémies", Toujours},
};
constexpr Classe Hyper[] = {
    {"Pas d'hyperglycémie", SI(r.NbHyper == 0)},
    {"1 à 2 Hyperglycémies", SI(r.NbHyper <= 2)},
    {"Plus de 2 Hyperglycémies", Toujours},
};
constexpr Classe JoursHosp[] = {
    {"Pas d'hospitalisation", SI(r.JHosp == 0)},
    {"1 à 9 Jours d'hospit.", SI(r.JHosp <= 9)},
    {"10 à 30 Jours d'hospit.", SI(r.JHosp <= 30)},
    {"Plus de 30 Jours d'hospit.", Toujours},
};
constexpr Classe JoursHorsHosp[] = {
    {"Pas de jour d'incapacité", SI(r.JHorsHosp == 0)},
    {"1 à 9 Jours Hors hospit.", SI(r.JHorsHosp <= 9)},
    {"10 à 30 Jours Hors hospit.", SI(r.JHorsHosp <= 30)},
    {"Plus de 30 Jours Hors hospit.", Toujours},
};
constexpr Classe InjAvant[] = {
    Oui("1 injection", &FibRec::InjAvant, 1),
    Oui("2 injections", &FibRec::InjAvant, 2),
    Oui("3 injections", &FibRec::InjAvant, 3),
    {"Plus de 3 injections", Toujours},
};
// The four counts of injections need a count (1 .. 254); the pen counts for all.
constexpr Classe InjApres[] = {
    Oui("1 injection", &FibRec::InjApres, 1),
    Oui("2 injections", &FibRec::InjApres, 2),
    Oui("3 injections", &FibRec::InjApres, 3),
    {"Plus de 3 injections", SI((r.InjApres > 3) & (r.InjApres < 255))},
    Oui("Stylo", &FibRec::Stylo, 1),
};
// Treatments before (code 1) or after (code 2) the review; 3 is both.
template <int code>
constexpr Classe Traitements[] = {
    Oui("Régime", &FibRec::Regime, code, 3),     Oui("Biguanides", &FibRec::Biguan, code, 3),
    Oui("Sulfamides", &FibRec::Sulfam, code, 3), Oui("Inib Gluco", &FibRec::InibGluco, code, 3),
    Oui("Thiazo", &FibRec::Thiazo, code, 3),
};
template <int code>
constexpr Classe Insulines[] = {
    Oui("Analogue", &FibRec::InsAnalogue, code, 3),
    Oui("Rapide", &FibRec::InsRapide, code, 3),
    Oui("NPH", &FibRec::InsNPH, code, 3),
    Oui("Mélanges fixes", &FibRec::InsMelange, code, 3),
    Oui("Lente", &FibRec::InsLente, code, 3),
    Oui("Pompe", &FibRec::InsPompe, code, 3),
};
template <int code>
constexpr Classe Associes[] = {
    Oui("HTA", &FibRec::TrHTA, code, 3),
    Oui("Insuffisance Cardio", &FibRec::TrInsufCard, code, 3),
    Oui("Cardio-ischémique", &FibRec::TrCardIsch, code, 3),
    Oui("Dyslipidémie", &FibRec::TrDyslip, code, 3),
    Oui("Néphropathie", &FibRec::TrNephro, code, 3),
    Oui("Neuropathie", &FibRec::TrNeuro, code, 3),
    Oui("Autre", &FibRec::TrAutre, code, 3),
};
// The synthesis counts missing heights where the lists show missing waists.
constexpr Classe Qualite[] = {
    {"Pas d'année de naissance", SI(r.AnNais == -1)},
    Oui("Pas de sexe", &FibRec::Sexe, 255),
    Oui("Pas de type de diabète", &FibRec::TypeDiab, 255),
    {"Pas d'année de début diabète", SI(r.AnDiab <= 0)},
    {"Les 3 dates vides", SI((r.AnDiab == -1) & (r.AnCompr == -1) & (r.AnInsul == -1))},
    {"Pas de taille", SI(r.Taille == -1), SI(r.TourTaille == -1)},
    {"Pas de tour de hanches", SI(r.TourHanches == -1)},
    {"Pas de HbA1C", SI(r.HbA1c == -1.0f)},
    {"Pas de Cholestérol", SI(r.Cholesterol == -1.0f)},
    {"Pas de triglycérides", SI(r.Triglycerides == -1.0f)},
    {"Pas de Tension", SI((r.TASyst == -1) | (r.TADiast == -1))},
    {"Pas de Microalbuminurie", SI(r.Microalb == -1.0f)},
};

constexpr Bloc Blocs[NbBlocs] = {
    {"      HbA1C      ", SI(r.HbA1c > 0), true, HbA1c},
    {" Tension Artérielle ", SI((r.TASyst > 0) & (r.TADiast > 0)), true, Tension},
    {" Masse corporelle ", SI((r.Taille > 0) & (r.Poids > 0)), true, Masse},
    {" Cholestérol ", SI(r.Cholesterol > 0), true, Cholesterol},
    {" Triglycérides ", SI(r.Triglycerides > 0), true, Triglycerides},
    {" Microalbuminurie ", SI(r.Microalb >= 0), true, Microalb},
    {" Facteurs de risque ", nullptr, false, Facteurs},
    {" Sexe :", nullptr, false, Sexe},
    {"  Age du patient  ", SI((r.AnNais >= 1900) & (r.AnNais <= p.anCour)), true, AgePatient},
    {"  Type de Diabète  ", nullptr, true, TypeDiabete},
    {"  Groupe  ", SI(r.AnDiab > 0), false, Groupe},
    {"  Traitement  ", nullptr, false, Traitement},
    {"  Durée du Diabète  ", SI((r.AnDiab >= 1900) & (r.AnDiab <= p.anCour)), true, DureeDiabete},
    {" Mode ", nullptr, false, Mode},
    {" Motif ", nullptr, false, Motif},
    {" St-Vincent Objectifs récents ", nullptr, false, Recents},
    {" St-Vincent Objectifs anciens ", nullptr, false, Anciens},
    {" Rôle du spécialiste ", nullptr, false, Specialiste},
    {" Rôle du patient ", nullptr, false, Patient, 9},
    {" Symptômes ", nullptr, false, Symptomes},
    {" YEUX ", nullptr, true, Yeux},
    {" Oeil Droit ", nullptr, false, OeilDroit},
    {" Oeil Gauche ", nullptr, false, OeilGauche},
    {" PIEDS ", nullptr, true, Pieds},
    {" Pied Gauche ", nullptr, false, PiedGauche},
    {" Pied Droit ", nullptr, false, PiedDroit},
    {" Hypoglycémie ", SI(r.NbHypo >= 0), true, Hypo},
    {" Hyperglycémie ", SI(r.NbHyper >= 0), true, Hyper},
    {" Journées d'hospitalisation ", SI(r.JHosp >= 0), true, JoursHosp},
    {" Journées d'incapacité Hors hospitalisation ", SI(r.JHorsHosp >= 0), true, JoursHorsHosp},
    {" Injections d'insuline avant ", SI((r.InjAvant > 0) & (r.InjAvant < 255)), true, InjAvant},
    {" Injections d'insuline après ", nullptr, false, InjApres},
    {" Traitement du diabète avant ", nullptr, false, Traitements<1>},
    {" Traitement du diabète après ", nullptr, false, Traitements<2>},
    {" Type d'insuline avant ", nullptr, false, Insulines<1>},
    {" Type d'insuline après ", nullptr, false, Insulines<2>},
    {" Traitements associés avant ", nullptr, false, Associes<1>},
    {" Traitements associés après ", nullptr, false, Associes<2>},
    {" Qualité des réponses FIB ", nullptr, false, Qualite},
};
#undef SI

// Where block b's counters start in the counter array.
constexpr std::array<int, NbBlocs + 1> Premiers = [] {
  std::array<int, NbBlocs + 1> a{};
  for (int b = 0; b < NbBlocs; ++b) a[b + 1] = a[b] + static_cast<int>(Blocs[b].classes.size());
  return a;
}();
static_assert(Premiers[NbBlocs] == NbClasses);

// Each position of the list: its role and its block.
struct Place {
  Role role = Role::Inerte;
  int bloc = -1;
};
constexpr std::array<Place, NbLignes> Places = [] {
  std::array<Place, NbLignes> a{};
  int pos = 2;
  for (int b = 0; b < NbBlocs; ++b) {
    a[pos++] = {Role::Titre, b};
    int lignes = 0;
    for (const Classe& c : Blocs[b].classes) {
      if (!c.libelle) continue;
      a[pos++] = {Role::Resultat, b};
      if (++lignes == Blocs[b].separeApres) a[pos++] = {Role::Resultat, b};
    }
    // The separator that ends a block is inert, but the last one.
    a[pos] = b + 1 < NbBlocs ? Place{} : Place{Role::Resultat, b};
    ++pos;
  }
  return a;
}();

// The census of the record's bytes counts the codes 1 to 3 (yes, no, before,
// after, both), the codes of most answers, at every byte at once.
constexpr uint8_t DernierRecense = 3;
// A class of such codes in a block with no condition, where it cannot overlap an
// exclusive neighbour, needs no test of its own: the census counts it.
constexpr bool Recensee(const Bloc& b, const Classe& c) {
  if (!c.champ || b.condition || c.code1 > DernierRecense || c.code2 > DernierRecense) return false;
  if (b.exclusif)
    for (const Classe& d : b.classes)
      if ((d.compte || d.champ) && d.champ != c.champ) return false;
  return true;
}

// The codes the census counts, in increasing order.
struct Recensement {
  std::array<uint8_t, 256> codes{};
  int nombre = 0;
  constexpr int Index(uint8_t v) const {
    for (int i = 0; i < nombre; ++i)
      if (codes[i] == v) return i;
    return -1;
  }
};
constexpr Recensement Recenses = [] {
  std::array<bool, 256> vu{};
  for (const Bloc& b : Blocs)
    for (const Classe& c : b.classes)
      if (Recensee(b, c)) {
        vu[c.code1] = true;
        if (c.code2) vu[c.code2] = true;
      }
  Recensement r;
  for (int v = 0; v < 256; ++v)
    if (vu[v]) r.codes[r.nombre++] = static_cast<uint8_t>(v);
  return r;
}();

// The byte of the record where each census class (flat index) reads its code; -1
// for the others.
const std::array<int, NbClasses>& Positions() {
  static const std::array<int, NbClasses> p = [] {
    std::array<int, NbClasses> a;
    a.fill(-1);
    const FibRec r{};
    int i = 0;
    for (const Bloc& b : Blocs)
      for (const Classe& c : b.classes) {
        if (Recensee(b, c))
          a[i] = static_cast<int>(reinterpret_cast<const char*>(&(r.*c.champ)) -
                                  reinterpret_cast<const char*>(&r));
        ++i;
      }
    return a;
  }();
  return p;
}

// One test of the synthesis; a class of the lists only is never counted.
template <std::size_t B, std::size_t K>
bool Tient(const FibRec& r, const ParamSynthese& p) {
  constexpr const Classe& c = Blocs[B].classes[K];
  if constexpr (c.champ != nullptr) return c.Code(r.*(c.champ));
  else if constexpr (c.compte != nullptr) return c.compte(r, p);
  else return false;
}

// The exclusive block's class (n: none) or the class's truth, at compile time.
constexpr int Largeur(std::size_t valeurs) { return std::bit_width(valeurs - 1); }
constexpr bool Testee(const Bloc& b, const Classe& c) {
  return (c.compte || c.champ) && !Recensee(b, c);
}

// The tested classes are not counted one counter each: each record gets a key of
// bit fields, the class of each exclusive block (n when none) and one bit per
// independent class, and each byte of the key counts in a histogram of its 256
// values. A record costs a few increments instead of one per class; a class's count
// is the sum of the histogram cells whose field holds it. No field straddles bytes.
struct Champ {
  int octet = -1, decalage = 0, largeur = 0;
};
struct Disposition {
  std::array<Champ, NbBlocs> blocs{};      // exclusive blocks
  std::array<Champ, NbClasses> classes{};  // independent classes (flat index)
  int octets = 0;
};
constexpr Disposition Cle = [] {
  Disposition d;
  int bit = 0;
  auto place = [&](int largeur) {
    if (bit % 8 + largeur > 8) bit += 8 - bit % 8;
    const Champ c{bit / 8, bit % 8, largeur};
    bit += largeur;
    return c;
  };
  for (int b = 0; b < NbBlocs; ++b) {
    const Bloc& bloc = Blocs[b];
    bool teste = false;
    for (std::size_t k = 0; k < bloc.classes.size(); ++k) {
      if (!Testee(bloc, bloc.classes[k])) continue;
      teste = true;
      if (!bloc.exclusif) d.classes[Premiers[b] + k] = place(1);
    }
    if (bloc.exclusif && teste) d.blocs[b] = place(Largeur(bloc.classes.size() + 1));
  }
  d.octets = (bit + 7) / 8;
  return d;
}();
static_assert(Cle.octets == Decompte::NbOctetsCle);

// Block B's fields of the key of r (inclus: 0 or 1). The tests are unrolled at
// compile time and computed without branches: the answers of real files are too
// varied to predict.
template <std::size_t B>
[[gnu::always_inline]] inline void CleBloc(const FibRec& r, const ParamSynthese& p, uint32_t inclus,
                                           uint64_t* cle) {
  constexpr const Bloc& b = Blocs[B];
  constexpr std::size_t n = b.classes.size();
  uint32_t dedans = inclus;
  if constexpr (b.condition != nullptr) dedans &= b.condition(r, p);
  auto pose = [cle](const Champ& c, uint64_t v) {
    cle[c.octet / 8] |= v << (c.octet % 8 * 8 + c.decalage);
  };
  if constexpr (b.exclusif) {
    constexpr Champ c = Cle.blocs[B];
    if constexpr (c.octet >= 0) {
      // Bit k set when class k holds, bit n always: the first class that holds is
      // the lowest bit set; outside the block, only bit n is left.
      uint32_t tiennent = 1u << n;
      [&]<std::size_t... K>(std::index_sequence<K...>) {
        ((tiennent |= static_cast<uint32_t>(Tient<B, K>(r, p)) << K), ...);
      }
      (std::make_index_sequence<n>{});
      tiennent &= (0u - dedans) | 1u << n;
      pose(c, static_cast<uint64_t>(std::countr_zero(tiennent)));
    }
  } else {
    [&]<std::size_t... K>(std::index_sequence<K...>) {
      auto teste = [&]<std::size_t k>(std::integral_constant<std::size_t, k>) {
        constexpr Champ c = Cle.classes[Premiers[B] + k];
        if constexpr (c.octet >= 0) pose(c, Tient<B, k>(r, p) & dedans);
      };
      (teste(std::integral_constant<std::size_t, K>{}), ...);
    }
    (std::make_index_sequence<n>{});
  }
}
template <std::size_t... B>
[[gnu::always_inline]] inline void CleTout(const FibRec& r, const ParamSynthese& p, uint32_t inclus,
                                           uint64_t* cle, std::index_sequence<B...>) {
  (CleBloc<B>(r, p, inclus, cle), ...);
}

// The classes of block b as the lists see them, bit k for class k + 1.
uint32_t ListeBloc(int b, const FibRec& r, const ParamSynthese& p) {
  const Bloc& bloc = Blocs[b];
  if (bloc.condition && !bloc.condition(r, p)) return 0;
  uint32_t bits = 0;
  for (std::size_t k = 0; k < bloc.classes.size(); ++k) {
    const Classe& c = bloc.classes[k];
    const bool tient = c.liste   ? c.liste(r, p)
                       : c.champ ? c.Code(r.*c.champ)
                                 : c.compte && c.compte(r, p);
    if (tient) {
      bits |= 1u << k;
      if (bloc.exclusif) break;
    }
  }
  return bits;
}

// The objectives rows 1 .. 9 and the class of the line each is read from.
struct Objectif {
  int ligne, bloc, classe;
};
constexpr Objectif Objectifs[] = {
    {1, 6, 1},    // "Tabac"
    {2, 1, 0},    // "TA <140/90"
    {3, 3, 0},    // "Chol. <6.5"
    {4, 4, 0},    // "Trigly <1.8"
    {5, 0, 1},    // "Hb 6.5 à <8"
    {6, 2, 0},    // "BMI <25"
    {7, 38, 11},  // "Pas de Microalbuminurie": the rate of records that have one
    {8, 18, 2},   // "Examen des yeux"
    {9, 18, 3},   // "Examen des pieds"
};

static_assert(Recenses.nombre == Decompte::NbCodes);

// Appends the decimal digits of v, a minus first when negative.
void AjouteNombre(std::string& s, int64_t v) {
  char t[24];
  s.append(t, std::to_chars(t, t + sizeof t, v).ptr);
}
// Two blanks for each of the hundreds and tens that v lacks, so that the numbers of
// a column end together.
void Cale(std::string& s, int64_t v) {
  if (v < 100) s += "  ";
  if (v < 10) s += "  ";
}

}  // namespace

Role RoleDe(int position) {
  return position >= 0 && position < NbLignes ? Places[position].role : Role::Inerte;
}

int BlocDe(int position) { return RoleDe(position) == Role::Inerte ? -1 : Places[position].bloc; }

int TitreDe(int bloc) {
  for (int pos = 0; pos < NbLignes; ++pos)
    if (Places[pos].role == Role::Titre && Places[pos].bloc == bloc) return pos;
  return -1;
}

int NbClassesDe(int bloc) { return static_cast<int>(Blocs[bloc].classes.size()); }

bool BlocExclusif(int bloc) { return Blocs[bloc].exclusif; }

std::string TitreBloc(int bloc) { return Blocs[bloc].titre; }

// Compiled twice, the second time for the processors of the last ten years, chosen
// when the program starts: the census runs on 32-byte registers, the tests (inlined
// here) with the newer shifts and compares.
// (Not with clang, which gives a cloned member function no dispatcher to link to.)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VIGI_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define VIGI_CLONES
#endif

VIGI_CLONES void Decompte::Ajoute(const FibRec& r) {
  // Every record goes through the counting, weighted 0 or 1: files that mix types
  // or hold cancelled records would mispredict a branch.
  const uint32_t inclus = Incluse(r, p_.typeEval);
  n_ += inclus;
  etats_[r.EtatFib <= 2 ? r.EtatFib : 3] += inclus;
  uint64_t cle[(NbOctetsCle + 7) / 8] = {};
  CleTout(r, p_, inclus, cle, std::make_index_sequence<NbBlocs>{});
  for (int j = 0; j < NbOctetsCle; ++j) ++histo_[j][(cle[j / 8] >> (j % 8 * 8)) & 0xFF];
  // The census: per code, how many records hold it at each byte.
  const auto* __restrict o = reinterpret_cast<const unsigned char*>(&r);
  const auto masque = static_cast<unsigned char>(0u - inclus);
  for (int i = 0; i < NbCodes; ++i) {
    const unsigned char v = Recenses.codes[i];
    uint8_t* __restrict t = tranche_[i].data();
    for (std::size_t pos = 0; pos < FibRec::Taille192; ++pos) t[pos] += (o[pos] == v) & masque;
  }
  if (++nTranche_ == 255) Verse();
}

void Decompte::AjouteFichier(Donnees& f) {
  // A part is worth its thread from some 8,000 records on.
  constexpr long parPart = 8192;
  const long coeurs = std::clamp(static_cast<long>(std::thread::hardware_concurrency()), 1L, 8L);
  const int parts = static_cast<int>(std::clamp(f.Nombre() / parPart, 1L, coeurs));
  std::vector<Decompte> d(static_cast<std::size_t>(parts), Decompte(p_));
  f.ParcoursEnParallele(parts,
                        [&](int i, const FibRec& r) { d[static_cast<std::size_t>(i)].Ajoute(r); });
  for (const Decompte& x : d) *this += x;
}

void Decompte::Verse() {
  for (int i = 0; i < NbCodes; ++i)
    for (std::size_t pos = 0; pos < FibRec::Taille192; ++pos) recense_[i][pos] += tranche_[i][pos];
  tranche_ = {};
  nTranche_ = 0;
}

Decompte& Decompte::operator+=(const Decompte& autre) {
  n_ += autre.n_;
  for (int e = 0; e < 3; ++e) etats_[e] += autre.etats_[e];
  for (int j = 0; j < NbOctetsCle; ++j)
    for (int v = 0; v < 256; ++v) histo_[j][v] += autre.histo_[j][v];
  for (int i = 0; i < NbCodes; ++i)
    for (std::size_t pos = 0; pos < FibRec::Taille192; ++pos)
      recense_[i][pos] += autre.recense_[i][pos] + autre.tranche_[i][pos];
  return *this;
}

uint32_t Decompte::Compte(int bloc, int classe) const {
  const int k = Premiers[bloc] + classe;
  // A tested class: the histogram cells of its field's byte where the field holds it.
  const bool exclusif = Blocs[bloc].exclusif;
  if (const Champ& c = exclusif ? Cle.blocs[bloc] : Cle.classes[k]; c.octet >= 0) {
    const int valeur = exclusif ? classe : 1;
    uint32_t somme = 0;
    for (int v = 0; v < 256; ++v)
      if ((v >> c.decalage & ((1 << c.largeur) - 1)) == valeur) somme += histo_[c.octet][v];
    return somme;
  }
  const int pos = Positions()[k];
  if (pos < 0) return 0;  // a class of the lists only
  const Classe& c = Blocs[bloc].classes[classe];
  auto recense = [&](uint8_t code) {
    const int i = Recenses.Index(code);
    return recense_[i][pos] + tranche_[i][pos];
  };
  return recense(c.code1) + (c.code2 ? recense(c.code2) : 0);
}

uint32_t Decompte::NonClasses(int bloc) const {
  uint32_t classes = 0;
  for (int k = 0; k < NbClassesDe(bloc); ++k) classes += Compte(bloc, k);
  return n_ - classes;
}

std::string TextePourcent(uint64_t c, uint64_t n) {
  // Tenths of a percent: 1000c / n, a half up.
  const uint64_t dixiemes = n == 0 ? 0 : (2000 * c + n) / (2 * n);
  char t[24];
  char* fin = std::to_chars(t, t + sizeof t - 2, dixiemes / 10).ptr;
  *fin++ = '.';
  *fin++ = static_cast<char>('0' + dixiemes % 10);
  return std::string(t, fin);
}

int64_t PourcentEntier(uint64_t c, uint64_t n) {
  if (n == 0) return 0;
  const uint64_t q = 100 * c / n, r = 100 * c % n;
  return static_cast<int64_t>(q + (2 * r > n || (2 * r == n && q % 2 == 1)));
}

std::string LigneResultat(uint32_t c, uint32_t n, std::string_view libelle) {
  std::string l;
  l.reserve(40 + libelle.size());
  l.append(6, ' ');
  Cale(l, c);
  AjouteNombre(l, c);
  l.append(6, ' ');
  Cale(l, PourcentEntier(c, n));
  l += TextePourcent(c, n);
  l += '%';
  l.append(6, ' ');
  l += libelle;
  return l;
}

std::vector<std::string> Decompte::Lignes(uint16_t centre) const {
  std::vector<std::string> l;
  l.reserve(NbLignes);
  std::string titre = " SYNTHESE des ";
  AjouteNombre(titre, n_);
  titre += " FIB du Centre ";
  AjouteNombre(titre, centre);
  l.push_back(std::move(titre));
  const std::string separateur = " ";
  l.push_back(separateur);
  for (int b = 0; b < NbBlocs; ++b) {
    const Bloc& bloc = Blocs[b];
    l.emplace_back(bloc.titre);
    int lignes = 0;
    for (std::size_t k = 0; k < bloc.classes.size(); ++k) {
      const Classe& c = bloc.classes[k];
      if (!c.libelle) continue;
      l.push_back(LigneResultat(Compte(b, static_cast<int>(k)), n_, c.libelle));
      if (++lignes == bloc.separeApres) l.push_back(separateur);
    }
    l.push_back(separateur);
  }
  return l;
}

Decompte::Objectifs Decompte::CellulesObjectifs() const {
  Objectifs o;
  for (const Objectif& obj : ::Objectifs) {
    const uint32_t c = Compte(obj.bloc, obj.classe);
    if (obj.ligne == 7) {
      // The rate of records without the class: (n - c) of n.
      const int64_t q = PourcentEntier(n_ - c, n_);
      std::string& t = o.realite[7];
      Cale(t, q);
      AjouteNombre(t, q);
      t += " %";
    } else {
      o.realite[obj.ligne] = "    " + TextePourcent(c, n_) + " %";
    }
  }
  static const char* const suivis[] = {"Tous Diabètes", "  Type 1", "  Type 2"};
  o.suivis = suivis[p_.typeEval >= 0 && p_.typeEval <= 2 ? p_.typeEval : 0];
  o.realite[10] = "         ";
  AjouteNombre(o.realite[10], n_);
  return o;
}

uint32_t ClassesDe(int position, const FibRec& r, const ParamSynthese& p) {
  if (RoleDe(position) != Role::Resultat || position == DerniereLigne) return 0;
  return ListeBloc(Places[position].bloc, r, p);
}

std::string EnteteListe(int k, int position) {
  if (k == 2) return position == 124 || position == 149 ? " Non " : "  C2 ";
  std::string t = k < 10 ? "   C" : "  C";
  AjouteNombre(t, k);
  return t += ' ';
}

const std::vector<Resultat>& Resultats() {
  static const std::vector<Resultat> liste = [] {
    std::vector<Resultat> l;
    for (int b = 0; b < NbBlocs; ++b)
      for (std::size_t k = 0; k < Blocs[b].classes.size(); ++k)
        if (const char* libelle = Blocs[b].classes[k].libelle)
          l.push_back({b, static_cast<int>(k), Blocs[b].titre, libelle});
    return l;
  }();
  return liste;
}
