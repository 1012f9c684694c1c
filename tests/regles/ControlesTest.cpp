// The section checks as rules: the findings in order, the texts read, the
// conversion failure in its place, and a stored record re-checked with no page.

#include <QStringList>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "Fiches.h"
#include "regles/Controles.h"

namespace {
// The year the checks count from and one unit code for each of the seven laboratory rows. Code 3
// is the first unit everywhere; tests that need another unit copy this context and change one
// entry, so the shared one stays constant.
const Contexte Ici{2026, {3, 3, 3, 3, 3, 3, 3}};

// Keeps one entry for each finding, an implied answer included, which then shows as an empty
// string. Vus, further down, leaves those out; a test that expects an implied answer looks at its
// field instead.
QStringList Textes(const Constats& c) {
  QStringList t;
  for (const Constat& k : c.liste) t << k.texte;
  return t;
}

// A record with nothing to report on either page.
FibRec Complete() { return AvecExamens(FicheSansRemarque(1, 0)); }
}  // namespace

// The month's finding comes before the year's box is read: the failure follows it,
// what was read before stays, what follows is not read.
TEST(Controles, AConversionFailureEndsTheFindingsAtItsBox) {
  // Three boxes differ from a clean page: an empty month, which is only a finding, a year that is
  // no integer, which stops the check, and an onset year that must already be in the record when
  // the stop comes.
  FibRec f = Complete();
  Textes1 t = TextesPage1(f);
  t.Edit4.clear();
  t.Edit5 = "19x0";
  t.MaskEdit1 = "1991";
  const Constats c = Controle23(f, t, Ici);
  EXPECT_EQ(Textes(c), QStringList{"Pas de mois de naissance"});
  // Fatal on purpose: the next line reads through the optional, which must hold a failure.
  ASSERT_TRUE(c.echec.has_value());
  EXPECT_EQ(c.echec->Message(), "'19x0' n'est pas une valeur entière correcte");
  // The onset typed in MaskEdit1 has reached the record and the empty month has become its marker,
  // 255. The birth year is still the stored 1950, since a text that does not convert writes
  // nothing.
  EXPECT_EQ(f.AnDiab, 1991);
  EXPECT_EQ(f.MoisNais, 255);
  EXPECT_EQ(f.AnNais, 1950);
}

TEST(Controles, FindingsCarryTheirKindPositionAndRise) {
  FibRec f = Complete();
  // The answers below contradict each other in pairs: an answer that does not go with sex 2, an
  // eye lesion against a retina declared not seen, and Stylo set with no insulin year. Each pair
  // leads to a finding of one of the three checks run after it.
  f.Sexe = 2;
  f.Anerection = 1;
  f.ODProlif = 1;  // implies ODRetino, then ODRetineVue
  f.OGRetino = 1;
  f.OGRetineVue = 2;  // answered "non": a finding
  f.Stylo = 1;
  f.AnInsul = -1;
  Textes2 t = TextesPage2(f);
  // The texts were made from the record first, then these two boxes are overtyped: Edit1 feeds
  // ODAcuite and Edit3 feeds NbHypo. Overtyping before TextesPage2 would be lost.
  t.Edit1 = "12";
  t.Edit3 = "31";

  const Constats c13 = Controle13(f);
  ASSERT_EQ(c13.liste.size(), 1u);
  // The values stand in the order nature, text, position, rise. A finding with no position of its
  // own carries a null point, and the rise is the state the record must reach at least: 2 for an
  // error.
  EXPECT_EQ(c13.liste[0], (Constat{Nature::Erreur, "Vérifiez le sexe !", {}, 2}));
  // A check may also change the record: the answer that does not fit the sex is reported and then
  // put back to unanswered, 255.
  EXPECT_EQ(f.Anerection, 255);

  const Constats c15 = Controle15(f, &t);
  // Order matters here. ODProlif writes ODRetino, and that new answer in turn writes ODRetineVue,
  // so the implied answers come as a chain before the findings on the left eye and on the acuity.
  // Implied answers raise nothing and name the field they set.
  const std::vector<Constat> attendus15 = {
      {Nature::Implique, {}, {}, 0, &FibRec::ODRetino},
      {Nature::Implique, {}, {}, 0, &FibRec::ODRetineVue},
      {Nature::Erreur, "Rétine gauche vue oui ou non ?", QPoint(304, 120), 2},
      {Nature::Erreur, "Acuité droite > 10 ?", QPoint(304, 120), 2},
  };
  EXPECT_EQ(c15.liste, attendus15);
  EXPECT_EQ(f.ODRetino, 1);
  EXPECT_EQ(f.ODRetineVue, 1);
  EXPECT_EQ(f.ODAcuite, 12);

  const Constats c16 = Controle16(f, &t);
  // The second finding is of the incomplete kind, with a rise of 0: it is listed for the user but
  // leaves the state of the record as it was.
  const std::vector<Constat> attendus16 = {
      {Nature::Erreur, "Autant d'Hypoglycémies sévères ?", {}, 2},
      {Nature::Incomplet, "Vérifiez l'insuline ?", {}, 0},
  };
  EXPECT_EQ(c16.liste, attendus16);

  // Without texts the record's values are tested as they are.
  f.ODAcuite = 3;
  // With this answer put right nothing is left to report: ODRetino and ODRetineVue already hold 1
  // from the first run, so they are not implied a second time. The null pointer means that no box
  // is read, and the "12" still in Edit1 cannot overwrite the 3.
  f.OGRetineVue = 1;
  EXPECT_TRUE(Controle15(f, nullptr).liste.empty());
  EXPECT_EQ(f.ODAcuite, 3);
}

TEST(Controles, WarningsRaiseToOneOrLeaveTheStateAsTheRowSays) {
  FibRec f = Complete();
  // The page starts from texts that give no finding, so the three findings below come from the
  // four boxes changed here and from nothing else.
  Textes1 t = TextesPage1(f);
  t.MaskEdit5.clear();   // waist: orange, state unchanged
  t.MaskEdit13 = "25";   // glycaemia out of range: orange, raised to 1
  t.MaskEdit17.clear();  // microalbuminuria empty with proteinuria empty: an error
  t.MaskEdit18.clear();
  const Constats c = Controle28(f, t, Ici);
  EXPECT_EQ(Textes(c), (QStringList{"Tour de taille non renseigné", "Glycémie : bonnes unités ?",
                                    "Microalbuminurie non renseignée"}));
  // One rise for each finding, in the same order as the texts above. An empty waist is shown but
  // raises nothing, a doubtful glycaemia raises to 1, and the missing microalbuminuria is an error
  // that raises to 2.
  const uint8_t eleves[] = {0, 1, 2};
  for (std::size_t i = 0; i < c.liste.size(); ++i) EXPECT_EQ(c.liste[i].eleve, eleves[i]) << i;
  // The state after a check is the highest rise met: 0 with rises 0, 1 and 2 gives 2.
  EXPECT_EQ(EtatApres(0, c), 2);
  // 255 marks a cancelled record and no finding moves it, not even an error.
  EXPECT_EQ(EtatApres(255, c), 255);
  // The emptied box is still written to the record, as the marker -1, although its warning leaves
  // the state alone.
  EXPECT_EQ(f.TourTaille, -1);
}

TEST(Controles, TheShownTextsReadBackGiveTheRecordAgain) {
  FibRec f = Complete();
  // The values are chosen to survive their own display: whole numbers, 7.25 which two decimals
  // hold exactly, and 0.125 which needs the third decimal that the proteinuria box shows. A value
  // such as 600.004 would come back rounded, as a later test shows.
  f.Poids = 73;
  f.HbA1c = 7.25f;
  f.Proteinurie = 0.125f;
  f.ODAcuite = 8;
  f.NbHypo = 2;
  f.AnBiguan = 1996;
  const FibRec avant = f;
  // The texts are built in full before the check starts to write, so the same record can be both
  // source and target. Each later call makes its texts from the record the previous one left, so a
  // loss in one section would still show in the final comparison.
  Controle23(f, TextesPage1(f), Ici);
  Controle24(f, TextesPage1(f));
  Controle28(f, TextesPage1(f), Ici);
  const Textes2 t2 = TextesPage2(f);
  Controle15(f, &t2);
  Controle16(f, &t2);
  Controle17(f, &t2);
  EXPECT_EQ(f, avant);
  EXPECT_EQ(TextesPage1(f).MaskEdit18, "0.125");
  EXPECT_EQ(TextesPage1(f).MaskEdit19, "05/03/2026");
  EXPECT_EQ(TextesPage2(f).Edit3, "2");
}

TEST(Controles, AStoredRecordIsRecheckedWithNoPage) {
  // The reference record must come out at state 0 here, otherwise the state 2 expected below could
  // come from the starting record and not from the answers changed in it.
  EXPECT_EQ(EtatFiche(ConstatsFiche(Complete(), Ici)), 0);

  FibRec f = Complete();
  f.EtatFib = 255;  // a cancelled mark is recomputed, as saving does
  // One bad year gives two findings: 2030 lies after the context's 2026, and the onset of the
  // diabetes then falls before the birth.
  f.AnNais = 2030;
  f.GlycSem = 45;
  f.Tabac = 2;
  f.NbCig = 5;  // implies "oui"
  f.ExamPieds = 255;
  const auto bandes = ConstatsFiche(f, Ici);
  ASSERT_EQ(bandes.size(), 13u);
  // The bands come in the order the checks run, not in the order of their numbers: Panel23 is
  // before Panel22, and the second page starts at index 8 with Panel13. The indexes used below
  // depend on this list: 3 is Panel25, 4 is Panel26, 6 is Panel28 and 9 is Panel15.
  const char* noms[] = {"Panel23", "Panel22", "Panel24", "Panel25", "Panel26", "Panel27", "Panel28",
                        "Panel29", "Panel13", "Panel15", "Panel16", "Panel17", "Panel18"};
  for (std::size_t i = 0; i < 13; ++i) EXPECT_STREQ(bandes[i].bande, noms[i]);
  EXPECT_EQ(Textes(bandes[0].constats),
            (QStringList{"Erreur sur l'année de naissance", "Pas né et déjà diabétique !"}));
  // An implied answer has no text to compare, so the finding is recognised by the field it set:
  // five cigarettes turn the "non" into "oui".
  EXPECT_EQ(bandes[3].constats.liste.front().champ, &FibRec::Tabac);
  EXPECT_EQ(Textes(bandes[4].constats), (QStringList{"Autant de contrôles ?"}));
  EXPECT_EQ(Textes(bandes[9].constats), (QStringList{"Pas d'examen récent des pieds ?"}));
  // The state is worked out from the findings alone. The 255 set above does not hold it back,
  // unlike in EtatApres, which starts from the state it is given.
  EXPECT_EQ(EtatFiche(bandes), 2);

  // The units decide the range: grams per litre make 7.0 a glycaemia out of range.
  Contexte gramme = Ici;
  // Entry 0 belongs to the first unit row, the glycaemia, and code 4 is grams per litre. The
  // record itself is unchanged, so the one new finding comes from the range that goes with the
  // unit.
  gramme.unites[0] = 4;
  EXPECT_EQ(Textes(ConstatsFiche(Complete(), gramme)[6].constats),
            (QStringList{"Glycémie : bonnes unités ?"}));
  EXPECT_EQ(EtatFiche(ConstatsFiche(Complete(), gramme)), 1);
}

// A box left as shown keeps its stored value, and the check tests that value: the
// text it shows may read as another value (rounded, scaled as metres, or no number).
TEST(Controles, ABoxLeftAsShownIsCheckedOnItsStoredValue) {
  const struct {
    const char* nom;
    // The box is named by its member pointer, the same value that goes into the list of boxes left
    // as shown.
    QString Textes1::*boite;
    // Plain function pointers are enough, since the lambdas of the rows capture nothing.
    void (*met)(FibRec&);
    bool (*garde)(const FibRec&);  // the stored value kept
    // The two lists must differ in every row, or the row would not tell a kept value from a read
    // one. A height of 1 cm is out of range when kept, but its text "1" reads as one metre, 100
    // cm, and passes. A NaN goes the other way: kept it gives no finding, read it becomes 0 and is
    // out of range.
    QStringList gardee, lue;       // findings left as shown, and read from the text
  } lignes[] = {
      {"height 1 cm, shown \"1\", read as 1 m",
       &Textes1::MaskEdit6,
       [](FibRec& f) { f.Taille = 1; },
       [](const FibRec& f) { return f.Taille == 1; },
       {"Taille hors limites"},
       {}},
      {"microalbuminuria 600.004, shown 600.00",
       &Textes1::MaskEdit17,
       [](FibRec& f) { f.Microalb = 600.004f; },
       [](const FibRec& f) { return f.Microalb == 600.004f; },
       {"Microalbuminurie hors limites"},
       {}},
      {"HbA1c 25.004, shown 25.00",
       &Textes1::MaskEdit14,
       [](FibRec& f) { f.HbA1c = 25.004f; },
       [](const FibRec& f) { return f.HbA1c == 25.004f; },
       {"HbA1C hors limites"},
       {}},
      {"cholesterol NaN, shown \"nan\", read as 0",
       &Textes1::MaskEdit11,
       [](FibRec& f) { f.Cholesterol = std::numeric_limits<float>::quiet_NaN(); },
       [](const FibRec& f) { return std::isnan(f.Cholesterol); },
       {},
       {"Cholestérol hors limites"}},
  };
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.nom);
    FibRec f = Complete();
    l.met(f);
    Textes1 t = TextesPage1(f);
    // Naming the box here is what makes the check pass over its text. The other boxes are still
    // read, and their texts give back values without findings.
    t.gardees.boites = {l.boite};
    FibRec gardee = f;
    EXPECT_EQ(Textes(Controle28(gardee, t, Ici)), l.gardee);
    EXPECT_TRUE(l.garde(gardee));
    // The second run starts from the same record, not from the one just checked, and gets fresh
    // texts with no box marked as kept. The text is then read and replaces the value.
    FibRec lue = f;
    EXPECT_EQ(Textes(Controle28(lue, TextesPage1(f), Ici)), l.lue);
    // The stored value must be gone after reading. If it were still there, the text would hold it
    // exactly and the row would prove nothing.
    EXPECT_FALSE(l.garde(lue));

    // A stored record is checked as saving it untouched would: on its values.
    FibRec apres;
    // The third argument receives the record as the checks leave it, and entry 6 is the band of
    // the measurements, Panel28. The record must behave here like the kept box, not like the text
    // that was read.
    EXPECT_EQ(Textes(ConstatsFiche(f, Ici, &apres)[6].constats), l.gardee);
    EXPECT_TRUE(l.garde(apres));
  }

  // Every box of both pages: a record whose texts cannot be read back at all is
  // checked on its values, no box read.
  FibRec f = Complete();
  // An "x" betrays any box that is read: an integer box would report a conversion failure, and a
  // measurement box would turn it into 0 and change the record. No failure and an unchanged record
  // together show that no text was used.
  Textes1 t1 = TextesPage1(f);
  Textes2 t2 = TextesPage2(f);
  for (const auto& b : BoitesPage1()) t1.*b.texte = "x";
  for (const auto& b : BoitesPage2()) t2.*b.texte = "x";
  // One flag stands for the whole page, where the loop above named a single box.
  t1.gardees.toutes = t2.gardees.toutes = true;
  const FibRec avant = f;
  // The calls in the braces run from left to right on the same record, and the checks that take no
  // texts, such as Controle22 or Controle27, are left out. The findings themselves do not matter
  // here, only the absence of a failure.
  for (const Constats& c :
       {Controle23(f, t1, Ici), Controle24(f, t1), Controle25(f, t1), Controle26(f, t1),
        Controle28(f, t1, Ici), Controle15(f, &t2), Controle16(f, &t2), Controle17(f, &t2)})
    EXPECT_FALSE(c.echec.has_value()) << c.echec->Message().toStdString();
  EXPECT_EQ(f, avant);
}

TEST(Controles, RaisingTheStateNeverLowersIt) {
  uint8_t e = 1;
  // The state moves up from 1 to 2, stays at 2 when asked for 1, and stays at 255, the cancelled
  // mark, whatever is asked.
  Eleve(e, 2);
  EXPECT_EQ(e, 2);
  Eleve(e, 1);
  EXPECT_EQ(e, 2);
  e = 255;
  Eleve(e, 2);
  EXPECT_EQ(e, 255);
}

// ------------------------------------------------------------- page 1, row by row

namespace {
// A finding as a row names it: an error or a warning, with its text.
struct Vu {
  // Position and rise are left out of the comparison; the rows check the rise through the final
  // state instead.
  Nature nature;
  QString texte;
  // Lets whole lists of findings be compared in one go, so a missing, extra or misplaced finding
  // fails the row.
  bool operator==(const Vu&) const = default;
};
// GoogleTest finds this function by its name and argument and uses it to print a failed
// comparison; the output then reads like the row of the table. A nature other than Erreur prints
// as "Avt".
void PrintTo(const Vu& v, std::ostream* os) {
  *os << (v.nature == Nature::Erreur ? "Err" : "Avt") << "(\"" << v.texte.toStdString() << "\")";
}
Vu Err(const char* t) { return {Nature::Erreur, QString::fromUtf8(t)}; }
Vu Avt(const char* t) { return {Nature::Avertissement, QString::fromUtf8(t)}; }

// The findings a page shows, in order (an implied answer shows none).
std::vector<Vu> Vus(const Constats& c) {
  // The implied answers are dropped here because the rows list what the user sees; a row that
  // cares about them asks Implique.
  std::vector<Vu> v;
  for (const Constat& k : c.liste)
    if (k.nature != Nature::Implique) v.push_back({k.nature, k.texte});
  return v;
}
// Both the nature and the field must match, so an answer set for another field does not count. The
// parameter type limits the question to one-byte fields.
bool Implique(const Constats& c, uint8_t FibRec::*champ) {
  for (const Constat& k : c.liste)
    if (k.nature == Nature::Implique && k.champ == champ) return true;
  return false;
}

// Finds a box of page 1 by name, so the tables can list boxes as plain text. The names are
// compared by content, not by address. An unknown name marks the test as failed but still returns
// a valid member, so the caller can go on writing without a null member pointer.
QString Textes1::*Boite(const char* nom) {
  for (const auto& b : BoitesPage1())
    if (std::string_view(b.nom) == nom) return b.texte;
  ADD_FAILURE() << "no box " << nom;
  return &Textes1::MaskEdit19;
}

// A complete, consistent page 1: every check finds nothing.
Textes1 TextesComplets() {
  // Boxes not listed stay empty, among them the years of tablets (Edit1) and insulin (Edit2),
  // fructosamine (MaskEdit15) and proteinuria (MaskEdit18). An empty proteinuria is accepted only
  // because the microalbuminuria is typed. The laboratory values suit unit code 3; a row that
  // changes the unit must change the value too.
  const std::pair<const char*, const char*> textes[] = {
      {"Edit3", "D"},        {"Edit4", "5"},       {"Edit5", "1960"},   {"MaskEdit1", "2000"},
      {"MaskEdit7", "70"},   {"MaskEdit6", "175"}, {"MaskEdit5", "90"}, {"MaskEdit4", "100"},
      {"MaskEdit8", "130"},  {"MaskEdit9", "80"},  {"MaskEdit13", "6"}, {"MaskEdit14", "7"},
      {"MaskEdit16", "80"},  {"MaskEdit17", "20"}, {"MaskEdit11", "5"}, {"MaskEdit12", "1.2"},
      {"MaskEdit10", "1.5"},
  };
  Textes1 t;
  for (auto [nom, texte] : textes) t.*Boite(nom) = QString::fromUtf8(texte);
  return t;
}
// A woman of type 2 in consultation for surveillance, no self-monitoring, no
// St-Vincent event; the onset year as its box holds it.
FibRec Complet() {
  // Starts from the blank record, so answers not set here stay unanswered. Rows depend on these
  // choices: type 2 keeps the type 1 tests out, and sex 2 lets the pregnancy rows pass.
  FibRec f = Initial();
  // Checks that read no texts take the onset from the record, so it must agree with the "2000" of
  // the texts.
  f.AnDiab = 2000;
  f.Sexe = 2;
  f.TypeDiab = 2;
  f.ModeSoin = 1;
  f.Motif = 1;
  f.AutoSurv = 2;
  // Here 4 is the "non" of the St-Vincent events, while for AutoSurv just above "non" is 2.
  f.Cecite = f.Infarctus = f.AVC = f.InsufRenale = f.AmputSup = f.AmputInf = 4;
  f.EtatFib = 0;
  return f;
}

// One row of a check's table: what is typed and answered, what must follow.
struct Cas {
  const char* nom;
  // Typed over the complete page, so a row lists just the boxes that differ; an empty string
  // clears a box.
  std::vector<std::pair<const char*, const char*>> textes;  // box, text typed
  // Applied to the complete record before the check runs; null when the row changes no answer.
  std::function<void(FibRec&)> reponses;                    // choice answers
  std::vector<Vu> vus;                                      // findings shown, in order
  // Worked out by EtatApres from the findings, not read back from the record.
  int etatFib;                                              // from EtatFib 0
  // Extra expectations on the record and on the raw findings, for stored values and implied
  // answers. The default lets most rows end at the state.
  std::function<void(const FibRec&, const Constats&)> verifie = nullptr;
};

using Controle = std::function<Constats(FibRec&, const Textes1&)>;
// Plays each row on its own fresh record and page, so rows can be added, removed or reordered
// without touching one another. The check is handed in as a function, which lets sections with
// different parameters share the same loop.
void Joue(const std::vector<Cas>& table, const Controle& controle) {
  for (const Cas& c : table) {
    SCOPED_TRACE(c.nom);
    FibRec f = Complet();
    Textes1 t = TextesComplets();
    for (auto [nom, texte] : c.textes) t.*Boite(nom) = QString::fromUtf8(texte);
    // A row without answers holds an empty function, and calling one would throw.
    if (c.reponses) c.reponses(f);
    const Constats k = controle(f, t);
    // No row may end in a conversion failure: it would cut the findings short. That case has its
    // own test at the top.
    EXPECT_FALSE(k.echec.has_value());
    EXPECT_EQ(Vus(k), c.vus);
    EXPECT_EQ(EtatApres(0, k), c.etatFib);
    // Runs after the check, so the record seen here holds the values that were read and the
    // answers that were implied.
    if (c.verifie) c.verifie(f, k);
  }
}
}  // namespace

// The bounds are tried on both sides: birth years 1900 and 2026 pass, 1899 and 2027 do not; months
// 1 to 12 pass, 0 and 13 only warn. A month typed as -1 ends up as 255, the same byte as an empty
// one, yet it is reported as wrong and not as missing, since the text was there.
TEST(Controles, TheBaseDataRowsGiveTheirFindingsInOrder) {
  // Age at onset is onset minus birth: 2000 - 1965 = 35 passes for type 1, 2000 - 1964 = 36 warns.
  // The marker -1 enters these differences like a year: without a birth year, 2000 - (-1) = 2001
  // counts as late, and without an onset, insulin in 2000 counts as more than a year after it.
  Joue(
      {
          {"complete",
           {},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) {
             // All six fields come from the boxes. The years of tablets and insulin were left
             // empty and hold -1, the marker for a year not given.
             EXPECT_EQ(f.InitNom, 'D');
             EXPECT_EQ(f.MoisNais, 5);
             EXPECT_EQ(f.AnNais, 1960);
             EXPECT_EQ(f.AnDiab, 2000);
             EXPECT_EQ(f.AnCompr, -1);
             EXPECT_EQ(f.AnInsul, -1);
           }},
          {"birth year = AnCour", {{"Edit5", "2026"}, {"MaskEdit1", "2026"}}, nullptr, {}, 0},
          {"birth year AnCour + 1",
           {{"Edit5", "2027"}, {"MaskEdit1", "2026"}},
           nullptr,
           {Err("Erreur sur l'année de naissance"), Err("Pas né et déjà diabétique !")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.AnNais, 2027); }},
          {"birth year 1900", {{"Edit5", "1900"}}, nullptr, {}, 0},
          {"birth year 1899",
           {{"Edit5", "1899"}},
           nullptr,
           {Err("Erreur sur l'année de naissance")},
           2},
          {"no birth year",
           {{"Edit5", ""}},
           nullptr,
           {Err("Pas d'année de naissance")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.AnNais, -1); }},
          {"no month",
           {{"Edit4", ""}},
           nullptr,
           {Avt("Pas de mois de naissance")},
           1,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.MoisNais, 255); }},
          {"month 12", {{"Edit4", "12"}}, nullptr, {}, 0},
          {"month 13", {{"Edit4", "13"}}, nullptr, {Avt("Erreur sur le mois de naissance")}, 1},
          {"month 0", {{"Edit4", "0"}}, nullptr, {Avt("Erreur sur le mois de naissance")}, 1},
          {"month -1 kept as its low byte",
           {{"Edit4", "-1"}},
           nullptr,
           {Avt("Erreur sur le mois de naissance")},
           1,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.MoisNais, 255); }},
          {"month with leading space",
           {{"Edit4", " 7"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.MoisNais, 7); }},
          {"empty initial leaves the field",
           {{"Edit3", ""}},
           [](FibRec& f) { f.InitNom = 'Q'; },
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.InitNom, 'Q'); }},
          {"a space is not empty",
           {{"Edit3", " "}},
           [](FibRec& f) { f.InitNom = 'Q'; },
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.InitNom, ' '); }},
          {"no sex, no type",
           {},
           [](FibRec& f) {
             // One-byte answers use 255 for unanswered. Both omissions are reported, the sex
             // first.
             f.Sexe = 255;
             f.TypeDiab = 255;
           },
           {Err("Pas de Sexe"), Err("Pas de Type de Diabète")},
           2},
          {"three dates empty",
           {{"MaskEdit1", ""}},
           nullptr,
           {Err("Les 3 dates laissées vierges")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.AnDiab, -1); }},
          {"only the insulin year", {{"MaskEdit1", ""}, {"Edit2", "2001"}}, nullptr, {}, 0},
          {"onset after AnCour",
           {{"MaskEdit1", "2027"}},
           nullptr,
           {Err("Erreur sur l'année de début du diabète")},
           2},
          {"onset 1850, before birth",
           {{"MaskEdit1", "1850"}},
           nullptr,
           {Err("Erreur sur l'année de début du diabète"), Err("Pas né et déjà diabétique !")},
           2},
          {"tablets before birth",
           {{"Edit1", "1950"}},
           nullptr,
           {Err("Pas né et déjà diabétique !")},
           2},
          {"year 0 is not a date", {{"MaskEdit1", "0"}}, nullptr, {}, 0},
          {"type 1 complete",
           {{"Edit5", "1990"}, {"MaskEdit1", "2010"}, {"Edit2", "2011"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {},
           0},
          {"type 1 at 35",
           {{"Edit5", "1965"}, {"MaskEdit1", "2000"}, {"Edit2", "2000"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {},
           0},
          {"type 1 at 36",
           {{"Edit5", "1964"}, {"MaskEdit1", "2000"}, {"Edit2", "2000"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Avt("Type 1 après 35 ans ?")},
           1},
          {"type 1: late, no insulin, tablets",
           {{"Edit1", "2001"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Avt("Type 1 après 35 ans ?"), Err("Type 1 sans Insuline !"),
            Avt("Type 1 traité par comprimés ???")},
           2},
          {"type 1, insulin two years after onset",
           {{"Edit5", "1990"}, {"MaskEdit1", "2010"}, {"Edit2", "2012"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Avt("Type 1 plus d'un an sans insuline ?")},
           1},
          {"type 1 with onset, no birth year",
           {{"Edit5", ""}, {"Edit2", "2000"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Err("Pas d'année de naissance"), Avt("Type 1 après 35 ans ?")},
           2},
          {"type 1, insulin but no onset (-1 in the difference)",
           {{"Edit5", "1990"}, {"MaskEdit1", ""}, {"Edit2", "2000"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Avt("Type 1 plus d'un an sans insuline ?")},
           1},
          {"type 2 skips the type-1 tests", {{"Edit1", "2001"}}, nullptr, {}, 0},
      },
      [](FibRec& f, const Textes1& t) { return Controle23(f, t, Ici); });
}

TEST(Controles, TheKindOfCareRowsGiveTheirFindingsInOrder) {
  // This check gets no texts, so the onset has to be set in the record itself; a year typed in a
  // row would have no effect.
  Joue(
      {
          {"complete", {}, nullptr, {}, 0},
          {"nothing answered",
           {},
           [](FibRec& f) {
             // Each of the two missing answers gives its own error, in the order care, then
             // reason.
             f.ModeSoin = 255;
             f.Motif = 255;
           },
           {Err("Type de soins non renseigné"), Err("Motif de soins non renseigné")},
           2},
          {"pregnancy of a man",
           {},
           [](FibRec& f) {
             // The same reason with sex 2 passes in the next row.
             f.Sexe = 1;
             f.Motif = 6;
           },
           {Err("Grossesse masculine !")},
           2},
          {"pregnancy of a woman", {}, [](FibRec& f) { f.Motif = 6; }, {}, 0},
          {"recent diagnosis, onset AnCour - 1",
           {},
           [](FibRec& f) {
             // A diagnosis counts as recent when the onset is in the current year or the one
             // before: with 2026 as the year, 2026 and 2025 pass and 2024 is an error.
             f.Motif = 5;
             f.AnDiab = 2025;
           },
           {},
           0},
          {"recent diagnosis, onset AnCour",
           {},
           [](FibRec& f) {
             f.Motif = 5;
             f.AnDiab = 2026;
           },
           {},
           0},
          {"recent diagnosis, onset AnCour - 2",
           {},
           [](FibRec& f) {
             f.Motif = 5;
             f.AnDiab = 2024;
           },
           {Err("Est-ce bien un diagnostic récent ?")},
           2},
          {"recent diagnosis, no onset",
           {},
           [](FibRec& f) {
             // An onset not given cannot confirm a recent diagnosis, so the marker -1 fails as an
             // old year does.
             f.Motif = 5;
             f.AnDiab = -1;
           },
           {Err("Est-ce bien un diagnostic récent ?")},
           2},
          {"old onset, other reason",
           {},
           [](FibRec& f) {
             // The age of the onset is looked at only for the recent-diagnosis reason; with reason
             // 7, 1990 passes.
             f.Motif = 7;
             f.AnDiab = 1990;
           },
           {},
           0},
      },
      [](FibRec& f, const Textes1&) { return Controle22(f, Ici); });
}

TEST(Controles, ThePregnancyRowsGiveTheirFindingsInOrder) {
  // What counts for the sex test is that something was typed, not its value: a 0 is already an
  // error unless the sex is 2, and an unanswered sex is treated like a man's. The two tests are
  // independent, so a man with nine gets both errors.
  Joue(
      {
          {"none typed",
           {},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) {
             // Empty counts are stored as 255, which keeps them apart from a typed 0.
             EXPECT_EQ(f.GrossNormal, 255);
             EXPECT_EQ(f.GrossFC, 255);
             EXPECT_EQ(f.GrossMalf, 255);
             EXPECT_EQ(f.GrossMort, 255);
           }},
          {"a woman, one of each",
           {{"Edit9", "1"}, {"Edit8", "2"}, {"Edit7", "0"}, {"Edit6", "5"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) {
             // Four different numbers, so two boxes swapped between the fields would show. The 5
             // is also the highest count accepted, as the row with six shows.
             EXPECT_EQ(f.GrossNormal, 1);
             EXPECT_EQ(f.GrossFC, 2);
             EXPECT_EQ(f.GrossMalf, 0);
             EXPECT_EQ(f.GrossMort, 5);
           }},
          {"a man",
           {{"Edit8", "1"}},
           [](FibRec& f) { f.Sexe = 1; },
           {Err("Grossesse masculine !")},
           2},
          {"sex unanswered, a zero count",
           {{"Edit7", "0"}},
           [](FibRec& f) { f.Sexe = 255; },
           {Err("Grossesse masculine !")},
           2},
          {"a man, nothing typed", {}, [](FibRec& f) { f.Sexe = 1; }, {}, 0},
          {"six", {{"Edit6", "6"}}, nullptr, {Err("Valeurs peu vraisemblables !")}, 2},
          {"a man with nine",
           {{"Edit9", "9"}},
           [](FibRec& f) { f.Sexe = 1; },
           {Err("Grossesse masculine !"), Err("Valeurs peu vraisemblables !")},
           2},
      },
      [](FibRec& f, const Textes1& t) { return Controle24(f, t); });
}

TEST(Controles, TheRiskFactorRowsGiveTheirFindingsInOrder) {
  // Shared by the rows where tobacco was unanswered and where it was "non": a positive number of
  // cigarettes wins over both, and the change is recorded as an implied answer.
  auto tabacOui = [](const FibRec& f, const Constats& c) {
    EXPECT_EQ(f.Tabac, 1);
    EXPECT_EQ(f.NbCig, 10);
    EXPECT_TRUE(Implique(c, &FibRec::Tabac));
  };
  Joue(
      {
          {"nothing typed",
           {},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) {
             // Counts not typed become -1, and the tobacco answer stays unanswered, since nothing
             // implies it.
             EXPECT_EQ(f.NbCig, -1);
             EXPECT_EQ(f.AlcoolSem, -1);
             EXPECT_EQ(f.Tabac, 255);
           }},
          {"cigarettes, tobacco unanswered", {{"Edit10", "10"}}, nullptr, {}, 0, tabacOui},
          {"cigarettes, tobacco \"non\"",
           {{"Edit10", "10"}},
           [](FibRec& f) { f.Tabac = 2; },
           {},
           0,
           tabacOui},
          {"zero cigarettes",
           {{"Edit10", "0"}},
           [](FibRec& f) { f.Tabac = 2; },
           {},
           0,
           [](const FibRec& f, const Constats& c) {
             // Zero cigarettes does not contradict a "non", so the answer stays and nothing is
             // implied. The 0 is stored as typed, distinct from the -1 of an empty box.
             EXPECT_EQ(f.Tabac, 2);
             EXPECT_EQ(f.NbCig, 0);
             EXPECT_FALSE(Implique(c, &FibRec::Tabac));
           }},
          {"2000 g of alcohol",
           {{"Edit11", "2000"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats& c) {
             // 2000 is the last amount without a warning. The alcohol answer is implied by the
             // amount, whether or not the warning follows.
             EXPECT_EQ(f.Alcool, 1);
             EXPECT_EQ(f.AlcoolSem, 2000);
             EXPECT_TRUE(Implique(c, &FibRec::Alcool));
           }},
          {"2001 g of alcohol",
           {{"Edit11", "2001"}},
           [](FibRec& f) { f.Alcool = 2; },
           {Avt("Autant d'alcool ?")},
           1,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Alcool, 1); }},
      },
      [](FibRec& f, const Textes1& t) { return Controle25(f, t); });
}

TEST(Controles, TheSelfMonitoringRowsGiveTheirFindingsInOrder) {
  // Shared by the rows where a positive number of tests turns an unanswered or "non"
  // self-monitoring into "oui".
  auto ouiChoisi = [](const FibRec& f, const Constats& c) {
    EXPECT_EQ(f.AutoSurv, 1);
    EXPECT_TRUE(Implique(c, &FibRec::AutoSurv));
  };
  // The implied "oui" comes before the test for a missing answer, so 7 glycaemias typed with no
  // answer give no error. Zero tests imply nothing, and the missing answer is then reported.
  // Either box can imply the answer, and 30 a week passes where 31 warns.
  Joue(
      {
          {"\"Non\", nothing typed",
           {},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) {
             // With nothing typed the "non" stands and both counts hold the empty marker.
             EXPECT_EQ(f.AutoSurv, 2);
             EXPECT_EQ(f.GlycSem, -1);
             EXPECT_EQ(f.UrineSem, -1);
           }},
          {"unanswered, nothing typed",
           {},
           [](FibRec& f) { f.AutoSurv = 255; },
           {Err("Autosurveillance non renseignée ?")},
           2},
          {"unanswered, glycaemias typed",
           {{"MaskEdit2", "7"}},
           [](FibRec& f) { f.AutoSurv = 255; },
           {},
           0,
           ouiChoisi},
          {"\"Non\", urine tests typed", {{"MaskEdit3", "3"}}, nullptr, {}, 0, ouiChoisi},
          {"zero tests",
           {{"MaskEdit2", "0"}},
           [](FibRec& f) { f.AutoSurv = 255; },
           {Err("Autosurveillance non renseignée ?")},
           2},
          {"30 a week", {{"MaskEdit2", "30"}}, nullptr, {}, 0},
          {"31 a week, unanswered",
           {{"MaskEdit3", "31"}},
           [](FibRec& f) { f.AutoSurv = 255; },
           {Avt("Autant de contrôles ?")},
           1,
           ouiChoisi},
      },
      [](FibRec& f, const Textes1& t) { return Controle26(f, t); });
}

TEST(Controles, TheEducationRowsGiveTheirFindingsInOrder) {
  // The insulin year is read from the record, where the complete record has none. The warning
  // needs both the answer 1 and the missing year: giving the year or answering 2 removes it.
  Joue(
      {
          {"nothing answered", {}, nullptr, {}, 0},
          {"insulin adjustment, no insulin year",
           {},
           [](FibRec& f) { f.EducInsul = 1; },
           {Avt("Patient insulino-traité ?")},
           1},
          {"insulin adjustment with insulin",
           {},
           [](FibRec& f) {
             // The same answer as in the row before; the insulin year alone makes the difference.
             f.EducInsul = 1;
             f.AnInsul = 2001;
           },
           {},
           0},
          {"no insulin adjustment", {}, [](FibRec& f) { f.EducInsul = 2; }, {}, 0},
      },
      [](FibRec& f, const Textes1&) { return Controle27(f); });
}

// Empty boxes fall in two groups. Waist, hips, glycaemia, creatinine and HDL only warn and leave
// the state at 0, though the same boxes out of range raise it to 1. Weight, height, pressures,
// HbA1c, cholesterol and triglycerides are errors when empty, as is microalbuminuria unless the
// proteinuria is typed.
TEST(Controles, TheMeasurementRowsGiveTheirFindingsInOrder) {
  // Lengths typed in metres become centimetres: 1.75 gives 175 and 0.9 gives 90, while a weight of
  // 1.5 is never scaled. Halves round to the even number: 72.5 gives 72, 73.5 gives 74, 250.5
  // gives 250 and so stays in range. Text that is no number, a decimal comma included, reads as 0,
  // and values too large for 16 bits stop at 32767.
  Joue(
      {
          {"complete",
           {},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) {
             // Each box must land in its own field. Fructosamine and proteinuria were left empty
             // and hold -1, without any finding.
             EXPECT_EQ(f.Poids, 70);
             EXPECT_EQ(f.Taille, 175);
             EXPECT_EQ(f.TourTaille, 90);
             EXPECT_EQ(f.TourHanches, 100);
             EXPECT_EQ(f.TASyst, 130);
             EXPECT_EQ(f.TADiast, 80);
             EXPECT_EQ(f.GlyJeun, 6.0f);
             EXPECT_EQ(f.HbA1c, 7.0f);
             EXPECT_EQ(f.Fructosamine, -1.0f);
             EXPECT_EQ(f.Creatinine, 80.0f);
             EXPECT_EQ(f.Microalb, 20.0f);
             EXPECT_EQ(f.Proteinurie, -1.0f);
             EXPECT_EQ(f.Cholesterol, 5.0f);
             EXPECT_EQ(f.HDL, 1.2f);
             EXPECT_EQ(f.Triglycerides, 1.5f);
           }},
          // body measurements
          {"height in metres",
           {{"MaskEdit6", "1.75"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Taille, 175); }},
          {"height with a comma",
           {{"MaskEdit6", "1,75"}},
           nullptr,
           {Err("Taille hors limites")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Taille, 0); }},
          {"height empty",
           {{"MaskEdit6", ""}},
           nullptr,
           {Err("Taille non renseignée")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Taille, -1); }},
          {"height 250.5 rounds to 250",
           {{"MaskEdit6", "250.5"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Taille, 250); }},
          {"height 251", {{"MaskEdit6", "251"}}, nullptr, {Err("Taille hors limites")}, 2},
          {"weight 72.5",
           {{"MaskEdit7", "72.5"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Poids, 72); }},
          {"weight 73.5",
           {{"MaskEdit7", "73.5"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Poids, 74); }},
          {"weight is never scaled",
           {{"MaskEdit7", "1.5"}},
           nullptr,
           {Err("Poids hors limites")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Poids, 2); }},
          {"weight \"abc\"",
           {{"MaskEdit7", "abc"}},
           nullptr,
           {Err("Poids hors limites")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Poids, 0); }},
          {"weight empty",
           {{"MaskEdit7", ""}},
           nullptr,
           {Err("Poids non renseigné")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Poids, -1); }},
          {"weight of a million",
           {{"MaskEdit7", "1e6"}},
           nullptr,
           {Err("Poids hors limites")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Poids, 32767); }},
          {"waist in metres",
           {{"MaskEdit5", "0.9"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.TourTaille, 90); }},
          {"waist empty: EtatFib unchanged",
           {{"MaskEdit5", ""}},
           nullptr,
           {Avt("Tour de taille non renseigné")},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.TourTaille, -1); }},
          {"waist 181", {{"MaskEdit5", "181"}}, nullptr, {Avt("Tour de taille hors limites")}, 1},
          {"hips 0.5 m",
           {{"MaskEdit4", "0.5"}},
           nullptr,
           {Avt("Tour de hanches hors limites")},
           1,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.TourHanches, 50); }},
          {"hips empty", {{"MaskEdit4", ""}}, nullptr, {Avt("Tour de hanches non renseigné")}, 0},
          // blood pressures
          {"pressures empty",
           {{"MaskEdit8", ""}, {"MaskEdit9", ""}},
           nullptr,
           {Err("TA non renseignée"), Err("TA non renseignée")},
           2,
           [](const FibRec& f, const Constats&) {
             // Each pressure is tested by itself and both use the same text, which is why the row
             // expects it twice.
             EXPECT_EQ(f.TASyst, -1);
             EXPECT_EQ(f.TADiast, -1);
           }},
          {"pressures at their bounds",
           {{"MaskEdit8", "300"}, {"MaskEdit9", "20"}},
           nullptr,
           {},
           0},
          {"systolic 69, diastolic 151",
           {{"MaskEdit8", "69"}, {"MaskEdit9", "151"}},
           nullptr,
           {Err("TA hors limites"), Err("TA hors limites")},
           2},
          {"systolic beyond 16 bits",
           {{"MaskEdit8", "99999"}},
           nullptr,
           {Err("TA hors limites")},
           2,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.TASyst, 32767); }},
          // laboratory values, mmol/l
          {"glycaemia 3.9 mmol/l",
           {{"MaskEdit13", "3.9"}},
           nullptr,
           {Avt("Glycémie : bonnes unités ?")},
           1},
          {"glycaemia empty: EtatFib unchanged",
           {{"MaskEdit13", ""}},
           nullptr,
           {Avt("Glycémie non renseignée")},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.GlyJeun, -1.0f); }},
          {"HbA1c empty", {{"MaskEdit14", ""}}, nullptr, {Err("HbA1C non renseignée")}, 2},
          {"HbA1c 25.1", {{"MaskEdit14", "25.1"}}, nullptr, {Err("HbA1C hors limites")}, 2},
          {"HbA1c 2", {{"MaskEdit14", "2"}}, nullptr, {}, 0},
          {"fructosamine is copied only",
           {{"MaskEdit15", "abc"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) { EXPECT_EQ(f.Fructosamine, 0.0f); }},
          {"creatinine 1001",
           {{"MaskEdit16", "1001"}},
           nullptr,
           {Avt("Créatinine : bonnes unités ?")},
           1},
          {"creatinine empty",
           {{"MaskEdit16", ""}},
           nullptr,
           {Avt("Créatinine non renseignée")},
           0},
          {"microalbuminuria empty, proteinuria typed",
           {{"MaskEdit17", ""}, {"MaskEdit18", "0.3"}},
           nullptr,
           {},
           0,
           [](const FibRec& f, const Constats&) {
             // The missing microalbuminuria is still stored as -1; the typed proteinuria only
             // takes away the error.
             EXPECT_EQ(f.Microalb, -1.0f);
             EXPECT_EQ(f.Proteinurie, 0.3f);
           }},
          {"microalbuminuria and proteinuria empty",
           {{"MaskEdit17", ""}},
           nullptr,
           {Err("Microalbuminurie non renseignée")},
           2},
          {"microalbuminuria 0", {{"MaskEdit17", "0"}}, nullptr, {}, 0},
          {"microalbuminuria 600.5",
           {{"MaskEdit17", "600.5"}},
           nullptr,
           {Err("Microalbuminurie hors limites")},
           2},
          {"cholesterol 7.8 mmol/l", {{"MaskEdit11", "7.8"}}, nullptr, {}, 0},
          {"cholesterol empty",
           {{"MaskEdit11", ""}},
           nullptr,
           {Err("Cholestérol non renseigné")},
           2},
          {"HDL 0.4 mmol/l", {{"MaskEdit12", "0.4"}}, nullptr, {Avt("HDL : bonnes unités ?")}, 1},
          {"HDL empty", {{"MaskEdit12", ""}}, nullptr, {Avt("HDL non renseigné")}, 0},
          {"triglycerides 10.5 mmol/l",
           {{"MaskEdit10", "10.5"}},
           nullptr,
           {Err("Triglycérides hors limites")},
           2},
          {"triglycerides empty",
           {{"MaskEdit10", ""}},
           nullptr,
           {Err("Triglycérides non renseignés")},
           2},
          // several findings
          {"only the five tolerated boxes empty",
           {{"MaskEdit5", ""},
            {"MaskEdit4", ""},
            {"MaskEdit13", ""},
            {"MaskEdit16", ""},
            {"MaskEdit12", ""}},
           nullptr,
           {Avt("Tour de taille non renseigné"), Avt("Tour de hanches non renseigné"),
            Avt("Glycémie non renseignée"), Avt("Créatinine non renseignée"),
            Avt("HDL non renseigné")},
           0},
          {"an error, then warnings: stays red",
           {{"MaskEdit7", ""}, {"MaskEdit5", ""}, {"MaskEdit13", "30"}},
           nullptr,
           {Err("Poids non renseigné"), Avt("Tour de taille non renseigné"),
            Avt("Glycémie : bonnes unités ?")},
           2},
          {"a warning, then an error",
           {{"MaskEdit4", "200"}, {"MaskEdit9", ""}},
           nullptr,
           {Avt("Tour de hanches hors limites"), Err("TA non renseignée")},
           2},
      },
      [](FibRec& f, const Textes1& t) { return Controle28(f, t, Ici); });
}

TEST(Controles, TheStVincentRowsGiveTheirFindingsInOrder) {
  // An unanswered event is an error and an event coded 3, both old and recent, is a warning. With
  // one of each, both are listed, the error first, and the state is the higher of the two, 2.
  Joue(
      {
          {"all answered \"non\"", {}, nullptr, {}, 0},
          {"blindness unanswered",
           {},
           [](FibRec& f) { f.Cecite = 255; },
           {Err("St Vincent non complètement renseigné")},
           2},
          {"amputation below the ankle unanswered",
           {},
           [](FibRec& f) { f.AmputInf = 255; },
           {Err("St Vincent non complètement renseigné")},
           2},
          {"old and recent infarction",
           {},
           [](FibRec& f) { f.Infarctus = 3; },
           {Avt("Complications anciennes et récentes ?")},
           1},
          {"blindness coded 3 is not tested",
           {},
           [](FibRec& f) {
             // Code 3 is questioned for the infarction and for the amputation of AmputSup, but not
             // for these two fields, so the row expects nothing.
             f.Cecite = 3;
             f.InsufRenale = 3;
           },
           {},
           0},
          {"stroke unanswered, amputation old and recent",
           {},
           [](FibRec& f) {
             // Both findings must appear: the unanswered stroke does not stop the tests that come
             // after it.
             f.AVC = 255;
             f.AmputSup = 3;
           },
           {Err("St Vincent non complètement renseigné"),
            Avt("Complications anciennes et récentes ?")},
           2},
          {"recent and old events",
           {},
           [](FibRec& f) {
             // Codes 1 and 2 are complete answers, and mixing them between events is no
             // contradiction.
             f.Cecite = 1;
             f.Infarctus = 2;
             f.AVC = 1;
             f.InsufRenale = 2;
           },
           {},
           0},
      },
      [](FibRec& f, const Textes1&) { return Controle29(f); });
}

// Laboratory values in the second unit, and unit codes that were never saved.
TEST(Controles, LaboratoryRangesFollowTheUnitCodeOfTheirRow) {
  struct Ligne {
    const char* nom;
    // Counted from 1, while the context's array starts at 0.
    int ligne;  // unit row given the code
    // 3 and 4 select the ranges of the two units. With the other codes tried here, 0, 7 and 255,
    // no range is tested and 99 passes, but an empty box is still reported.
    uint16_t code;
    const char* boite;
    const char* texte;
    std::vector<Vu> vus;
    int etatFib;
  };
  // Near a decimal bound the rounding of the float decides: 0.2f is slightly above 0.2 and passes
  // the lower bound, 8.8f is slightly above 8.8 and fails the upper one, and 0.7f is slightly
  // below 0.7 and warns. The last row changes the glycaemia's unit only: a cholesterol of 0.9
  // still fails in the first unit, though 0.79 passes in the second.
  const Ligne lignes[] = {
      {"glycaemia 0.7 g/l", 1, 4, "MaskEdit13", "0.7", {Avt("Glycémie : bonnes unités ?")}, 1},
      {"glycaemia 0.71 g/l", 1, 4, "MaskEdit13", "0.71", {}, 0},
      {"glycaemia 3.6 g/l", 1, 4, "MaskEdit13", "3.6", {}, 0},
      {"glycaemia 6 g/l", 1, 4, "MaskEdit13", "6", {Avt("Glycémie : bonnes unités ?")}, 1},
      {"glycaemia, code 0", 1, 0, "MaskEdit13", "99", {}, 0},
      {"glycaemia empty, code 0", 1, 0, "MaskEdit13", "", {Avt("Glycémie non renseignée")}, 0},
      {"creatinine 113 mg/l", 2, 4, "MaskEdit16", "113", {}, 0},
      {"creatinine 0.45 mg/l",
       2,
       4,
       "MaskEdit16",
       "0.45",
       {Avt("Créatinine : bonnes unités ?")},
       1},
      {"creatinine 113.5 mg/l",
       2,
       4,
       "MaskEdit16",
       "113.5",
       {Avt("Créatinine : bonnes unités ?")},
       1},
      {"cholesterol 7.8 g/l", 5, 4, "MaskEdit11", "7.8", {Err("Cholestérol hors limites")}, 2},
      {"cholesterol 7.79 g/l", 5, 4, "MaskEdit11", "7.79", {}, 0},
      {"cholesterol 0.79 g/l", 5, 4, "MaskEdit11", "0.79", {}, 0},
      {"cholesterol, code 7", 5, 7, "MaskEdit11", "99", {}, 0},
      {"cholesterol empty, code 7", 5, 7, "MaskEdit11", "", {Err("Cholestérol non renseigné")}, 2},
      {"HDL 2.7 g/l", 6, 4, "MaskEdit12", "2.7", {Avt("HDL : bonnes unités ?")}, 1},
      {"HDL 0.2 g/l (0.2f lies just above 0.2)", 6, 4, "MaskEdit12", "0.2", {}, 0},
      {"HDL 0.19 g/l", 6, 4, "MaskEdit12", "0.19", {Avt("HDL : bonnes unités ?")}, 1},
      {"HDL 0.25 g/l", 6, 4, "MaskEdit12", "0.25", {}, 0},
      {"triglycerides 8.8 g/l (8.8f lies just above 8.8)",
       7,
       4,
       "MaskEdit10",
       "8.8",
       {Err("Triglycérides hors limites")},
       2},
      {"triglycerides 8.79 g/l", 7, 4, "MaskEdit10", "8.79", {}, 0},
      {"triglycerides 9 g/l", 7, 4, "MaskEdit10", "9", {Err("Triglycérides hors limites")}, 2},
      {"triglycerides, code 255", 7, 255, "MaskEdit10", "99", {}, 0},
      {"another row keeps code 3", 1, 4, "MaskEdit11", "0.9", {Err("Cholestérol hors limites")}, 2},
  };
  // Plausible values in the second unit for the row given code 4.
  const std::pair<const char*, const char*> secondeUnite[8] = {
      {}, {"MaskEdit13", "1"}, {"MaskEdit16", "10"},  {},
      {}, {"MaskEdit11", "2"}, {"MaskEdit12", "0.5"}, {"MaskEdit10", "1"}};
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.nom);
    FibRec f = Complet();
    Textes1 t = TextesComplets();
    // A copy, so the code given to one row does not reach the next.
    Contexte x = Ici;
    x.unites[static_cast<std::size_t>(l.ligne - 1)] = l.code;
    // The complete page suits the first unit: its glycaemia of 6 would warn as 6 g/l. With code 4
    // the box of that unit row first gets a plausible value, so only the box under test can cause
    // a finding. Unit rows 3 and 4 have no box in the list above and must not be given code 4
    // here.
    if (l.code == 4)
      t.*Boite(secondeUnite[l.ligne].first) = QString::fromUtf8(secondeUnite[l.ligne].second);
    // Written last, so that the text under test replaces the plausible value when both go to the
    // same box.
    t.*Boite(l.boite) = QString::fromUtf8(l.texte);
    const Constats c = Controle28(f, t, x);
    EXPECT_EQ(Vus(c), l.vus);
    EXPECT_EQ(EtatApres(0, c), l.etatFib);
  }
}

namespace {
// The checks of a stored record as the pages run them: every box holding the text of
// its value, left as shown.
std::vector<ConstatsBande> CommeLesPages(const FibRec& r, const Contexte& x, FibRec* apres) {
  Textes1 t1 = TextesPage1(r);
  Textes2 t2 = TextesPage2(r);
  // With every box marked as left untouched the checks use the stored values, so the texts cost
  // time but decide nothing. That makes this slower path the reference for the direct one.
  t1.gardees.toutes = t2.gardees.toutes = true;
  return ConstatsSaisie(r, t1, t2, x, apres);
}
}  // namespace

// A stored record is checked without making the pages' texts: over records at every
// empty marker and class bound, records of random bytes, and every unit code, the
// findings, their order, the record left and the state are those of the pages; the
// same list reused from record to record holds only the record's own findings.
TEST(Controles, AStoredRecordMeetsTheFindingsOfItsPagesWithoutTheirTexts) {
  // The seed is fixed, and the standard defines the numbers this generator yields, so the index
  // printed by a failure points to the same draws on the next run.
  std::mt19937 g(27);
  // All rows in the first unit, all in the second, and two mixtures that include codes with no
  // range.
  const std::array<uint16_t, 7> unites[] = {
      {3, 3, 3, 3, 3, 3, 3}, {4, 4, 4, 4, 4, 4, 4}, {0, 3, 4, 5, 4, 3, 1}, {4, 3, 0, 0, 3, 4, 3}};
  int avecConstats = 0, implicites = 0;
  // Declared outside the loop on purpose: findings left over from the record before would show up
  // as a difference from the fresh lists of the pages.
  std::vector<ConstatsBande> vite;
  for (int i = 0; i < 12000; ++i) {
    FibRec r;
    // One record in three is made of random bytes, which brings in values no page would produce.
    if (i % 3 == 2) {
      std::array<unsigned char, sizeof(FibRec)> octets;
      for (unsigned char& o : octets) o = static_cast<unsigned char>(g());
      r = FibRec::DeOctets(octets.data());
    } else {
      r = FicheHasard(g, static_cast<uint16_t>(i));
    }
    // The choices go by remainders of 3, 4 and 5, which share no factor. Every mix of record kind,
    // units and year therefore comes back every 60 records, 200 times in the whole run.
    const Contexte x{static_cast<int16_t>(i % 5 == 0 ? 1990 : 2026), unites[i % 4]};
    FibRec apres, apresPages;
    ConstatsFiche(r, x, vite, &apres);  // its room kept from the record before
    const auto pages = CommeLesPages(r, x, &apresPages);
    // The form that returns a new list is compared as well, by its state, since the detailed
    // comparison below follows the reused list.
    ASSERT_EQ(EtatFiche(ConstatsFiche(r, x)), EtatFiche(pages)) << i;
    // Fatal, because the loop below uses the same index in both lists.
    ASSERT_EQ(vite.size(), pages.size()) << i;
    for (std::size_t b = 0; b < vite.size(); ++b) {
      ASSERT_STREQ(vite[b].bande, pages[b].bande);
      // Whole findings are compared, in order, and not just their texts, so a difference in kind
      // or in the implied field would also fail.
      ASSERT_EQ(vite[b].constats.liste, pages[b].constats.liste) << i << ' ' << vite[b].bande;
      ASSERT_EQ(vite[b].constats.echec.has_value(), pages[b].constats.echec.has_value()) << i;
      // Adds one for each band with something to report, so a single record can count several
      // times.
      avecConstats += !vite[b].constats.liste.empty();
      for (const Constat& k : vite[b].constats.liste) {
        implicites += k.nature == Nature::Implique;
        // The report's UTF-8 says what the screens show.
        if (k.nature != Nature::Implique) {
          // An implied answer is left out, as it has no text to show.
          ASSERT_EQ(QString::fromUtf8(k.utf8), k.texte);
        }
      }
    }
    // The checks also write to the record, through implied or cleared answers, so both ways must
    // leave the same one behind.
    ASSERT_EQ(apres, apresPages) << i;
    ASSERT_EQ(EtatFiche(vite), EtatFiche(pages)) << i;
  }
  // The records reach the findings, implied answers among them.
  EXPECT_GT(avecConstats, 12000);
  // Two empty lists would always agree. These minimum counts make sure that the comparison has
  // really met findings: more than one band per record on average, and over a thousand implied
  // answers.
  EXPECT_GT(implicites, 1000);
}
