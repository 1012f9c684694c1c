/*
 * Lays a medical record out as one page of positioned texts and separator lines. FicheImprimee
 * starts with an empty Mise and passes it to one section function after another; each appends to
 * the same Feuille, which is moved out at the end. Repeated items sit in constant tables whose
 * rows join a position, a text and a pointer to a FibRec member, so that short loops can test and
 * print them. Texts are stored in the order of the calls. Which value counts as empty depends on
 * the field: some are tested against 255, others for being negative.
 */
#include "regles/ImpressionFiche.h"

#include "regles/Conversions.h"

namespace {
using R = FibRec;
using Octet = uint8_t R::*;
using Mot = int16_t R::*;

QString N(int v) { return QString::number(v); }
// A number printed without a test of its empty marker: -1 prints as nothing.
QString SaufVide(int16_t v) { return v == -1 ? QString() : N(v); }
// A laboratory value: fixed point, at least 4 characters wide.
QString Labo(float v, int decimales = 2) {
  // The padding goes on the left and a longer text stays whole, since rightJustified does not
  // truncate by default.
  return TexteReel(v, decimales).rightJustified(4, QLatin1Char(' '));
}

// Texts written one after the other in the body font.
struct Mise {
  // The page under construction; FicheImprimee moves it out, so a Mise serves for one page.
  Feuille feuille;
  void Ecrit(int y, int x, const QString& t) {
    // The arguments arrive row first (y, x) but TexteImprime stores x first, so the swap happens
    // here. Every text written this way passes through Imprimable and takes the default Police.
    feuille.textes.push_back({x, y, Imprimable(t), Police{}});
  }
  // Only the writing is conditional: the caller has already built `t`, so its expression must be
  // valid for an empty field too.
  void Si(bool condition, int y, int x, const QString& t) {
    if (condition) Ecrit(y, x, t);
  }
  void Trait(int y) { feuille.traits.push_back({100, y, 2200, y, 1}); }
};

// A text printed when its answer is "oui" (1).
struct Oui {
  int y, x;
  const char* texte;
  // A pointer to member, bound to a record only when SiOui reads it, which lets one constant table
  // serve for all records.
  Octet champ;
};

const Oui Symptomes[] = {
    {1350, 430, "Hypotension", &R::HypoTAOrtho},   {1350, 830, "Angor", &R::Angor},
    {1350, 1230, "Anérection", &R::Anerection},    {1400, 430, "Neuropéri", &R::NeuroPeri},
    {1400, 830, "Claudication", &R::Claudication},
};

const Oui Education[] = {
    {550, 430, "Alimentation", &R::EducAlim},    {550, 830, "Soins pieds", &R::EducPieds},
    {550, 1230, "Complications", &R::EducCompl}, {550, 1630, "Autosurveillance", &R::EducAutoSurv},
    {600, 430, "Hypoglycémie", &R::EducHypo},    {600, 830, "Ajustement insuline", &R::EducInsul},
    {600, 1630, "Association", &R::Association},
};

// St-Vincent rows: the text of codes 1 to 4 (null: nothing), each code in its column.
struct StVincent {
  int y;
  Octet champ;
  const char* textes[4];
};
// Indexed by code - 1. Codes 1 and 3 share x 430 without colliding, because an event holds a
// single code. For Infarctus, code 2 prints "Infarctus ancien" at 830 and code 4 "Pas d'Infarctus"
// at 1230.
constexpr int ColonneStVincent[4] = {430, 830, 430, 1230};
const StVincent Evenements[] = {
    {1000, &R::Cecite, {"Cécité récente", "Cécité ancienne", nullptr, "Pas de Cécité"}},
    {1050,
     &R::Infarctus,
     {"Infarctus récent", "Infarctus ancien", "Infarctus récent et ancien", "Pas d'Infarctus"}},
    {1100, &R::AVC, {"AVC récente", "AVC ancienne", "AVC récente et ancienne", "Pas d'AVC"}},
    {1150,
     &R::InsufRenale,
     {"Ins.Rén. récente", "Ins.Rén. ancienne", nullptr, "Pas d'Insuf. rénale"}},
    {1200,
     &R::AmputSup,
     {"Amput.sup. récente", "Amput.sup. ancienne", "Amput.sup. récente et ancienne",
      "Pas d'Amput.sup. cheville"}},
    {1250,
     &R::AmputInf,
     {"Amput.inf. récente", "Amput.inf. ancienne", "Amput.inf. récente et ancienne",
      "Pas d'Amput.inf. cheville"}},
};

// An item of the eyes or the feet: printed in the first column (x 830) when the
// first side's answer is "oui", in the second (x 1630) when the second side's is.
struct Cotes {
  int y;
  const char* texte;
  // "First" is a column, not a fixed side: Yeux puts the right eye first, Pieds the left foot. The
  // order must agree with the headings Examens writes above the columns.
  Octet premier, second;
};
const Cotes Yeux[] = {
    // right eye, then left eye
    {1550, "Photocoag", &R::ODPhotocoag, &R::OGPhotocoag},
    {1600, "Vitrec", &R::ODVitrectomie, &R::OGVitrectomie},
    {1650, "Cataracte", &R::ODCataracte, &R::OGCataracte},
    {1700, "Rétine vue", &R::ODRetineVue, &R::OGRetineVue},
    {1750, "Maculo", &R::ODMaculo, &R::OGMaculo},
    {1800, "Rétino", &R::ODRetino, &R::OGRetino},
    {1850, "Non Prolif.", &R::ODNonProlif, &R::OGNonProlif},
    {1850, "PréProlif.", &R::ODPreProlif, &R::OGPreProlif},
    {1850, "Prolif.", &R::ODProlif, &R::OGProlif},
};
const Cotes Pieds[] = {
    // left foot, then right foot
    {2050, "Sensibilité vibr.", &R::PGVibra, &R::PDVibra},
    {2100, "Sensibilité doul.", &R::PGDoul, &R::PDDoul},
    {2150, "Pouls présent", &R::PGPouls, &R::PDPouls},
    {2200, "Ulcère cicatrisé", &R::PGUlcCicat, &R::PDUlcCicat},
    {2250, "Ulcère aigu", &R::PGUlcAigu, &R::PDUlcAigu},
    {2300, "Pontage", &R::PGPontage, &R::PDPontage},
};

// A treatment: its label, always printed; its start year, when it has one and it
// is 0 or more; the text of its before/after code.
struct Traitement {
  int y;
  int xLibelle;
  const char* libelle;
  Mot annee;  // or null
  int xCode;
  Octet champ;
};
// Traitements writes a year at x 830, inside the left block. A row of the right block (label at
// 1630) therefore keeps a null `annee`, or its year would land among the left block's rows.
const Traitement Diabete[] = {
    {2550, 430, "Régime :", nullptr, 1230, &R::Regime},
    {2600, 430, "Biguanides :", &R::AnBiguan, 1230, &R::Biguan},
    {2650, 430, "Sulfamides :", &R::AnSulfam, 1230, &R::Sulfam},
    {2700, 430, "Inib. Gluco :", &R::AnInibGluco, 1230, &R::InibGluco},
    {2750, 430, "Thiazo :", &R::AnThiazo, 1230, &R::Thiazo},
    {2550, 1630, "Analogue :", nullptr, 1930, &R::InsAnalogue},
    {2600, 1630, "Rapide :", nullptr, 1930, &R::InsRapide},
    {2650, 1630, "NPH :", nullptr, 1930, &R::InsNPH},
    {2700, 1630, "Mel :", nullptr, 1930, &R::InsMelange},
    {2750, 1630, "Lent :", nullptr, 1930, &R::InsLente},
    {2800, 1630, "Pompe :", nullptr, 1930, &R::InsPompe},
};
// The left rows put their code text at x 830, the very place of a year, so these rows have no year
// field.
const Traitement Associes[] = {
    {2900, 430, "HTA :", nullptr, 830, &R::TrHTA},
    {2950, 430, "Insuf.Card. :", nullptr, 830, &R::TrInsufCard},
    {3000, 430, "Cardio.Isch. :", nullptr, 830, &R::TrCardIsch},
    {3050, 430, "Dyslipidémie :", nullptr, 830, &R::TrDyslip},
    {2900, 1230, "Néphropathie :", nullptr, 1630, &R::TrNephro},
    {2950, 1230, "Neuropathie :", nullptr, 1630, &R::TrNeuro},
    {3000, 1230, "Autre :", nullptr, 1630, &R::TrAutre},
};

// The text of a before/after code; empty for any other code.
const char* AvantApres(uint8_t code) {
  // The fallback is null rather than an empty text because SiTexte tests the pointer to decide
  // whether to write.
  switch (code) {
    case 1: return "Avant";
    case 2: return "Après";
    case 3: return "Avant et Après";
    default: return nullptr;
  }
}

// One of several texts chosen by a code 1..n; null outside.
template <std::size_t n>
const char* Parmi(uint8_t code, const char* const (&textes)[n]) {
  // The range is tested before the subtraction, so codes 0 and 255 never reach the array. As `n`
  // is deduced from the array, adding a text widens the accepted range: code 3 gives "Autre " in
  // Types but null in Sexes.
  return code >= 1 && code <= n ? textes[code - 1] : nullptr;
}

void SiTexte(Mise& m, int y, int x, const char* t) {
  // The tables hold UTF-8 bytes; the accented letters depend on this conversion.
  if (t) m.Ecrit(y, x, QString::fromUtf8(t));
}

void EnTete(Mise& m, const FibRec& f, const QString& date) {
  Police titre;
  titre.gras = true;
  // Added directly because Ecrit would impose the body font; only this text of the page is bold.
  m.feuille.textes.push_back({100, 100, QStringLiteral("VIGIGLUCO"), titre});
  // A zero InitNom gives an empty name. Converted as a character, it would be a control character,
  // which Imprimable turns into "?".
  const QString nom = f.InitNom ? QString(DeCarCp1252(f.InitNom)) : QString();
  // One arg call with three texts replaces the markers in a single pass, so a "%" in the name is
  // not read as a marker.
  m.Ecrit(
      100, 800,
      QStringLiteral("Centre : %1   Fiche : %2   Nom : %3").arg(N(f.NumCentre), N(f.NumFib), nom));
  m.Ecrit(100, 1900, date);

  static const char* const Sexes[] = {"Homme", "Femme"};
  // Code 255 prints "inconnu", whereas any other code outside 1..2 leaves `sexe` null. The birth
  // year is part of the same text, so it is dropped along with it.
  const char* sexe = f.Sexe == 255 ? "inconnu" : Parmi(f.Sexe, Sexes);
  if (sexe)
    m.Ecrit(200, 100,
            QStringLiteral("Données de base : Naissance : %1          Sexe : %2")
                .arg(SaufVide(f.AnNais), QString::fromUtf8(sexe)));
  static const char* const Types[] = {"Type 1", "Type 2", "Autre "};
  SiTexte(m, 250, 430, Parmi(f.TypeDiab, Types));
  // Years use a sign test, so the empty marker -1 prints neither the caption nor the number.
  m.Si(f.AnDiab >= 0, 250, 830, QStringLiteral("Début en ") + N(f.AnDiab));
  m.Si(f.AnCompr >= 0, 250, 1230, QStringLiteral("Comprimés en ") + N(f.AnCompr));
  m.Si(f.AnInsul >= 0, 250, 1630, QStringLiteral("Insuline en ") + N(f.AnInsul));
  static const char* const Modes[] = {"Consultation :", "Hospitalisation :"};
  SiTexte(m, 300, 100, Parmi(f.ModeSoin, Modes));
  static const char* const Motifs[] = {"Surveillance", "Déséquilibre",      "Complication",
                                       "Urgence",      "Diagnostic récent", "Grossesse",
                                       "Autre"};
  SiTexte(m, 300, 430, Parmi(f.Motif, Motifs));

  if (f.Sexe == 2) {  // a man's pregnancy counts are not printed
    m.Ecrit(350, 100, QStringLiteral("Grossesse :"));
    // These counts are empty at 255, not -1; a count of 0 is an answer and is printed.
    m.Si(f.GrossNormal != 255, 350, 430, QStringLiteral("Enfant normal : ") + N(f.GrossNormal));
    m.Si(f.GrossFC != 255, 350, 830, QStringLiteral("Fausse couche : ") + N(f.GrossFC));
    m.Si(f.GrossMalf != 255, 350, 1230, QStringLiteral("Malformation : ") + N(f.GrossMalf));
    m.Si(f.GrossMort != 255, 350, 1630, QStringLiteral("Mort périnatale : ") + N(f.GrossMort));
  }
}

template <std::size_t n>
void SiOui(Mise& m, const FibRec& f, const Oui (&items)[n]) {
  // Only 1 prints: a "no" and an unanswered item look the same on paper.
  for (const Oui& o : items) m.Si(f.*o.champ == 1, o.y, o.x, QString::fromUtf8(o.texte));
}

void Risques(Mise& m, const FibRec& f) {
  m.Ecrit(450, 100, QStringLiteral("Facteurs de risque:"));
  m.Si(f.DiabFamille == 1, 450, 430, QStringLiteral("Diabète familial"));
  // The answer and the quantity are separate fields. A smoker with no recorded quantity still gets
  // the line, with a blank where SaufVide hides the -1.
  m.Si(f.Tabac == 1, 450, 830, QStringLiteral("Tabac  %1 cig/j").arg(SaufVide(f.NbCig)));
  m.Si(f.Alcool == 1, 450, 1230, QStringLiteral("Alcool  %1 gr/s").arg(SaufVide(f.AlcoolSem)));
  m.Ecrit(500, 100, QStringLiteral("Autosurveillance :"));
  m.Si(f.AutoSurv == 1, 500, 430, QStringLiteral("Oui"));
  m.Si(f.GlycSem >= 0, 500, 830, QStringLiteral("Glycémie  %1 /s").arg(f.GlycSem));
  m.Si(f.UrineSem >= 0, 500, 1230, QStringLiteral("Glycosurie  %1 /s").arg(f.UrineSem));
  m.Ecrit(550, 100, QStringLiteral("Education :"));
  SiOui(m, f, Education);
}

void Mesures(Mise& m, const FibRec& f, const std::array<uint16_t, 7>& unites) {
  auto unite = [&](int ligne) {
    // Rows count from 1 and the array from 0, so unite(5) reads unites[4]. The leading space parts
    // the unit from the value.
    return QLatin1Char(' ') + UniteAffichee(ligne, unites[ligne - 1]);
  };
  m.Ecrit(700, 100, QStringLiteral("Données :"));
  m.Si(f.Poids >= 0, 700, 430, QStringLiteral("Poids  %1 Kg").arg(f.Poids));
  m.Si(f.Taille >= 0, 700, 830, QStringLiteral("Taille  %1 cm").arg(f.Taille));
  m.Si(f.TourTaille >= 0, 700, 1230, QStringLiteral("Tour Taille  %1 cm").arg(f.TourTaille));
  m.Si(f.TourHanches >= 0, 700, 1630, QStringLiteral("Tour hanches  %1 cm").arg(f.TourHanches));
  // Printed without a condition: if only one pressure is known it keeps its side of the slash, and
  // if neither is, the caption stands with two blanks.
  m.Ecrit(750, 430,
          QStringLiteral("Tension  %1 / %2 mmHg").arg(SaufVide(f.TASyst), SaufVide(f.TADiast)));
  // A value of 0.0 is printed; the empty marker -1.0 is not.
  m.Si(f.GlyJeun >= 0, 800, 430, QStringLiteral("Glycém. ") + Labo(f.GlyJeun) + unite(1));
  m.Si(f.HbA1c >= 0, 800, 830, QStringLiteral("HbA1C  ") + Labo(f.HbA1c) + QStringLiteral(" %"));
  m.Si(f.Fructosamine >= 0, 800, 1230, QStringLiteral("Fructose  ") + Labo(f.Fructosamine));
  m.Si(f.Creatinine >= 0, 850, 430, QStringLiteral("Créatin.  ") + Labo(f.Creatinine) + unite(2));
  m.Si(f.Microalb >= 0, 850, 830,
       QStringLiteral("Microalb.  ") + Labo(f.Microalb) + QStringLiteral(" mg/j"));
  // Three decimals instead of Labo's default of two, which would lose the last digit of a value
  // such as 0.125.
  m.Si(f.Proteinurie >= 0, 850, 1230,
       QStringLiteral("Protéinurie  ") + Labo(f.Proteinurie, 3) + QStringLiteral(" g/j"));
  m.Si(f.Cholesterol >= 0, 900, 430,
       QStringLiteral("Cholest.   ") + Labo(f.Cholesterol) + unite(5));
  m.Si(f.HDL >= 0, 900, 830, QStringLiteral("HDL  ") + Labo(f.HDL) + unite(6));
  m.Si(f.Triglycerides >= 0, 900, 1230,
       QStringLiteral("Trigly.  ") + Labo(f.Triglycerides) + unite(7));
  m.Si(f.AJeun == 1, 900, 1630, QStringLiteral("  à Jeun"));
}

void Cote(Mise& m, const FibRec& f, const Cotes& c) {
  // The two sides are tested independently, so an item can appear in both columns, in one or in
  // neither.
  m.Si(f.*c.premier == 1, c.y, 830, QString::fromUtf8(c.texte));
  m.Si(f.*c.second == 1, c.y, 1630, QString::fromUtf8(c.texte));
}

void Examens(Mise& m, const FibRec& f) {
  m.Ecrit(1500, 100, QStringLiteral("YEUX :"));
  // ExamYeux governs this text alone; the findings below are printed from their own fields
  // whatever its value. The same holds for ExamPieds.
  m.Si(f.ExamYeux == 1, 1500, 430, QStringLiteral("Examen des yeux fait"));
  m.Ecrit(1550, 430, QStringLiteral("Oeil droit :"));
  m.Ecrit(1550, 1230, QStringLiteral("Oeil gauche :"));
  for (const Cotes& c : Yeux) Cote(m, f, c);
  // An acuity of 0 is printed; only 255 counts as empty.
  m.Si(f.ODAcuite != 255, 1900, 830, QStringLiteral("Acuité : ") + N(f.ODAcuite));
  m.Si(f.OGAcuite != 255, 1900, 1630, QStringLiteral("Acuité : ") + N(f.OGAcuite));
  // This separator is drawn here because it falls between two parts of the same section; the other
  // eight are drawn by FicheImprimee.
  m.Trait(1970);

  m.Ecrit(2000, 100, QStringLiteral("PIEDS :"));
  m.Si(f.ExamPieds == 1, 2000, 430, QStringLiteral("Examen des pieds fait"));
  m.Ecrit(2050, 430, QStringLiteral("Pied gauche :"));
  m.Ecrit(2050, 1230, QStringLiteral("Pied droit :"));
  for (const Cotes& c : Pieds) Cote(m, f, c);
}

void QualiteDeVie(Mise& m, const FibRec& f) {
  m.Ecrit(2400, 100, QStringLiteral("Qualité de vie :"));
  // Each test must match its field's empty marker: negative for the counts on this row, 255 for
  // the injections below. Exchanged, they would let empties through, since -1 passes "!= 255" and
  // 255 passes ">= 0".
  m.Si(f.NbHypo >= 0, 2400, 430, QStringLiteral("Nb.Hypo  ") + N(f.NbHypo));
  m.Si(f.NbHyper >= 0, 2400, 830, QStringLiteral("Nb.Hyper  ") + N(f.NbHyper));
  m.Si(f.JHosp >= 0, 2400, 1230, QStringLiteral("Nb.JHosp.  ") + N(f.JHosp));
  m.Si(f.JHorsHosp >= 0, 2400, 1630, QStringLiteral("Nb.JHors Hosp.  ") + N(f.JHorsHosp));
  m.Si(f.InjAvant != 255, 2450, 430, QStringLiteral("Inj.Ins.Av.  ") + N(f.InjAvant));
  m.Si(f.InjApres != 255, 2450, 830, QStringLiteral("Inj.Ins.Ap.  ") + N(f.InjApres));
  m.Si(f.Stylo == 1, 2450, 1230, QStringLiteral("Stylo"));
}

template <std::size_t n>
void Traitements(Mise& m, const FibRec& f, const Traitement (&liste)[n]) {
  for (const Traitement& t : liste) {
    m.Ecrit(t.y, t.xLibelle, QString::fromUtf8(t.libelle));
    // The member pointer has to be tested first: applying a null one to the record is undefined
    // behaviour.
    if (t.annee) m.Si(f.*t.annee >= 0, t.y, 830, N(f.*t.annee));
    SiTexte(m, t.y, t.xCode, AvantApres(f.*t.champ));
  }
}
}  // namespace

QString UniteAffichee(int ligne, uint16_t code) {
  struct Unites {
    const char* premiere;
    const char* seconde;  // or null
  };
  static const Unites Lignes[7] = {{"mmol/l", "g/l"}, {"µmol/l", "mg/l"}, {"mg/j", nullptr},
                                   {"g/j", nullptr},  {"mmol/l", "g/l"},  {"mmol/l", "g/l"},
                                   {"mmol/l", "g/l"}};
  // Tested before the subtraction, which keeps the index in 0..6; any other row gets an empty
  // caption.
  if (ligne < 1 || ligne > 7) return {};
  const Unites& u = Lignes[ligne - 1];
  // Row 2 shows "mg/l" under code 4 and "µmol/l" under any other code. Row 3 has no second unit,
  // so it shows "mg/j" even under code 4.
  return QString::fromUtf8(code == 4 && u.seconde ? u.seconde : u.premiere);
}

Feuille FicheImprimee(const FibRec& f, const QString& date, const std::array<uint16_t, 7>& unites) {
  Mise m;
  EnTete(m, f, date);
  m.Trait(420);
  Risques(m, f);
  m.Trait(670);
  Mesures(m, f, unites);
  m.Trait(970);

  m.Ecrit(1000, 100, QStringLiteral("St-Vincent :"));
  for (const StVincent& e : Evenements) {
    const uint8_t code = f.*e.champ;
    // The range test guards both subscripts, as 0 or 255 would index outside the arrays. SiTexte
    // then skips the null texts: code 3 of Cecite prints nothing.
    if (code >= 1 && code <= 4) SiTexte(m, e.y, ColonneStVincent[code - 1], e.textes[code - 1]);
  }
  m.Trait(1320);

  m.Ecrit(1350, 100, QStringLiteral("Symptômes :"));
  SiOui(m, f, Symptomes);
  m.Trait(1470);

  Examens(m, f);
  m.Trait(2370);
  QualiteDeVie(m, f);
  m.Trait(2520);

  m.Ecrit(2550, 100, QStringLiteral("Trait. diabète :"));
  Traitements(m, f, Diabete);
  m.Trait(2870);
  m.Ecrit(2900, 100, QStringLiteral("Trait. associés :"));
  Traitements(m, f, Associes);
  // The move is explicit because a member of a local object is not moved implicitly on return;
  // without it both vectors would be copied.
  return std::move(m.feuille);
}

QString NomPdfFiche(const FibRec& f) {
  // The inserted values are numbers and cannot bring in a marker of their own, so chained arg
  // calls do: centre 3, record 12 gives "FIB3-12.pdf".
  return QStringLiteral("FIB%1-%2.pdf").arg(f.NumCentre).arg(f.NumFib);
}

QString TitreFiche(const FibRec& f) {
  return QStringLiteral("VIGIGLUCO Fiche %1-%2").arg(f.NumCentre).arg(f.NumFib);
}
