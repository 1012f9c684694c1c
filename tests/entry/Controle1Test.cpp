// The eight section checks of page 1 and "CTRL", on the real page.

#include "kit/Panneau.h"
#include <QFrame>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "BancPage1.h"
#include "regles/Plages.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Reaction.h"

// ---------------------------------------------------------------- the page

namespace {

// One row of a check's table: what is typed and answered, what must follow.
struct Cas {
  const char* nom;
  // Typed over the boxes Complete() has just filled, so a row names only the boxes that differ
  // from the consistent page.
  std::vector<std::pair<const char*, const char*>> textes;  // box, text typed
  // May be null when the typed texts are enough; Joue tests it before calling. It runs after
  // Complete(), which resets the record and would wipe the answers out.
  std::function<void(FibRec&)> reponses;                    // choice answers in CurFib
  std::vector<VueBoite> vues;                               // boxes shown, in order
  QColor bande;
  // Complete() sets EtatFib to 0 before each pass, so this is what the check alone raises it to: 0
  // for no finding, 1 for warnings, 2 once there is an error.
  int etatFib;  // from EtatFib 0
  // Extra assertions on the record and the page. The default lets a row stop after etatFib, and
  // Joue skips a null one.
  std::function<void(const FibRec&, TFIB1&)> verifie = nullptr;
};

// Fixture that puts the page in a known, consistent state before each test and holds the tools the
// tests share. A test spoils one or more boxes or answers, runs a check and compares three traces
// of it: the boxes recorded by repondeur, the colour of the band and EtatFib.
class Controle1 : public Banc {
 protected:
  Controle1() : page(ecrans.FIB1) {
    // The tests choose their years against this one: 2027 is a birth in the future, 2025 a recent
    // onset, 2024 no longer one.
    etat.AnCour = 2026;
    etat.AfficheMsg = true;
    etat.LitSaisie2 = true;
    // Complete() does not touch the unit codes, so a test that changes one keeps it until its end.
    // The next test gets a fresh fixture and code 3 again.
    for (int r = 1; r <= 7; ++r) etat.Unite(r) = 3;
    Complete();
  }

  QLineEdit* Boite(const char* nom) {
    auto* b = page->findChild<QLineEdit*>(QString::fromLatin1(nom));
    // EXPECT and not ASSERT, because a fatal assertion can only return from a void function. The
    // null pointer is still returned, so callers have to test it.
    EXPECT_NE(b, nullptr) << nom;
    return b;
  }
  void Tape(const char* nom, const char* texte) {
    if (QLineEdit* b = Boite(nom)) b->setText(QString::fromUtf8(texte));
  }

  // A complete, consistent page: every check finds nothing.
  void Complete() {
    // Boxes that stay empty are listed too: Joue calls Complete() again between passes, and a text
    // left by the previous row would otherwise leak into the next one.
    const std::pair<const char*, const char*> textes[] = {
        {"Edit3", "D"},        {"Edit4", "5"},       {"Edit5", "1960"},    {"MaskEdit1", "2000"},
        {"Edit1", ""},         {"Edit2", ""},        {"Edit9", ""},        {"Edit8", ""},
        {"Edit7", ""},         {"Edit6", ""},        {"Edit10", ""},       {"Edit11", ""},
        {"MaskEdit2", ""},     {"MaskEdit3", ""},    {"MaskEdit7", "70"},  {"MaskEdit6", "175"},
        {"MaskEdit5", "90"},   {"MaskEdit4", "100"}, {"MaskEdit8", "130"}, {"MaskEdit9", "80"},
        {"MaskEdit13", "6"},   {"MaskEdit14", "7"},  {"MaskEdit15", ""},   {"MaskEdit16", "80"},
        {"MaskEdit17", "20"},  {"MaskEdit18", ""},   {"MaskEdit11", "5"},  {"MaskEdit12", "1.2"},
        {"MaskEdit10", "1.5"},
    };
    for (auto [nom, texte] : textes) Tape(nom, texte);
    // The choice controls the checks may tick, as an unanswered record shows them.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             Trouve<QCheckBox>(page, "CheckBox2"), Trouve<QCheckBox>(page, "CheckBox3"),
             Trouve<QCheckBox>(page, "CheckBox4"), Trouve<QCheckBox>(page, "CheckBox5"),
             Trouve<QRadioButton>(page, "RadioButton15"),
             Trouve<QRadioButton>(page, "RadioButton16")}) {
      // The checks tick some of these themselves. Without the reset, the silent pass of a row
      // could find the tick left by the pass with messages and succeed without having done
      // anything.
      Decoche(b, Couleur::AquaPale);
    }
    FibRec& f = etat.CurFib;
    // The whole record is replaced after the boxes are filled, so whatever an earlier pass or the
    // typing left in it is gone before the answers below are set.
    f = Initial();
    // The reason check uses the onset year of the record, not the box. A test that runs that check
    // alone, without the base-data check that copies the year, needs it here.
    f.AnDiab = 2000;  // as MaskEdit1 holds it
    // A woman of type 2 in consultation for surveillance, no self-monitoring, no
    // St-Vincent event.
    for (auto [c, v] : {std::pair{&FibRec::Sexe, 2},
                        {&FibRec::TypeDiab, 2},
                        {&FibRec::ModeSoin, 1},
                        {&FibRec::Motif, 1},
                        {&FibRec::AutoSurv, 2},
                        {&FibRec::Cecite, 4},
                        {&FibRec::Infarctus, 4},
                        {&FibRec::AVC, 4},
                        {&FibRec::InsufRenale, 4},
                        {&FibRec::AmputSup, 4},
                        {&FibRec::AmputInf, 4}})
      f.*c = static_cast<uint8_t>(v);
    f.EtatFib = 0;
  }

  std::vector<VueBoite> Vues() const { return VuesDe(repondeur); }

  // Runs a row with messages, then again without: the same band, EtatFib and
  // fields, no box at all.
  void Joue(const std::vector<Cas>& table, void (TFIB1::*controle)(), QWidget* bande) {
    for (const Cas& c : table) {
      // The silent pass shows that AfficheMsg governs only the boxes: colour, EtatFib and
      // corrected fields must come out the same.
      for (bool messages : {true, false}) {
        SCOPED_TRACE(testing::Message() << c.nom << (messages ? "" : " (silent)"));
        // Restarted for each pass, since a check writes to the record. In the alcohol row, for
        // example, Alcool goes from 2 to 1 and the second pass must start from 2 again.
        Complete();
        for (auto [nom, texte] : c.textes) Tape(nom, texte);
        if (c.reponses) c.reponses(etat.CurFib);
        // Aqua is none of the result colours, so the colour read afterwards can only come from the
        // check.
        Peint(bande, Couleur::Aqua);
        repondeur.Efface();
        etat.AfficheMsg = messages;
        (page->*controle)();
        // Switched on again before the assertions, so the next pass and the code after Joue find
        // the usual setting.
        etat.AfficheMsg = true;
        EXPECT_EQ(Vues(), messages ? c.vues : std::vector<VueBoite>{});
        EXPECT_EQ(Fond(bande), c.bande);
        EXPECT_EQ(etat.CurFib.EtatFib, c.etatFib);
        if (c.verifie) c.verifie(etat.CurFib, *page);
      }
    }
  }

  // The eight bands in the order of the checks.
  std::array<QWidget*, 8> Bandes() const {
    // The first two are not in numeric order: Panel23 is checked before Panel22. Index i here must
    // match index i of the expected colours, of the controles table and of arret in the tests
    // below.
    return {Trouve<Panneau>(page, "Panel23"), Trouve<Panneau>(page, "Panel22"),
            Trouve<Panneau>(page, "Panel24"), Trouve<Panneau>(page, "Panel25"),
            Trouve<Panneau>(page, "Panel26"), Trouve<Panneau>(page, "Panel27"),
            Trouve<Panneau>(page, "Panel28"), Trouve<Panneau>(page, "Panel29")};
  }
  void BandesAqua() {
    // Marks the bands as not yet visited: a band still aqua after a run belongs to a check that
    // was not reached.
    for (QWidget* b : Bandes()) Peint(b, Couleur::Aqua);
  }

  TFIB1* page;
};

// Result colours of a band: Navy when the check finds nothing, Orange when it finds only warnings,
// Rouge as soon as there is an error.
const QColor& Navy = Couleur::Navy;
const QColor& Orange = Couleur::Orange;
const QColor& Rouge = Couleur::Rouge;

}  // namespace

// One wrong year gives two errors: 2027 lies after AnCour 2026, and the onset of 2026 comes before
// the birth. The faulty year is still copied to the record.
TEST_F(Controle1, BaseData) {
  Joue(
      {
          {"birth year AnCour + 1",
           {{"Edit5", "2027"}, {"MaskEdit1", "2026"}},
           nullptr,
           {Err("Erreur sur l'année de naissance"), Err("Pas né et déjà diabétique !")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.AnNais, 2027); }},
      },
      &TFIB1::Panel23Click, Trouve<Panneau>(page, "Panel23"));
}

TEST_F(Controle1, KindOfCareAndReason) {
  Joue(
      {
          {"nothing answered",
           {},
           [](FibRec& f) {
             // 255 is the value of an unanswered choice. Both answers are missing, and the check
             // must report both instead of stopping at the first.
             f.ModeSoin = 255;
             f.Motif = 255;
           },
           {Err("Type de soins non renseigné"), Err("Motif de soins non renseigné")},
           Rouge,
           2},
      },
      &TFIB1::Panel22Click, Trouve<Panneau>(page, "Panel22"));
}

TEST_F(Controle1, Pregnancies) {
  Joue(
      {
          {"a man",
           {{"Edit8", "1"}},
           [](FibRec& f) { f.Sexe = 1; },
           {Err("Grossesse masculine !")},
           Rouge,
           2},
      },
      &TFIB1::Panel24Click, Trouve<Panneau>(page, "Panel24"));
}

TEST_F(Controle1, RiskFactors) {
  Joue(
      {
          {"2001 g of alcohol",
           {{"Edit11", "2001"}},
           [](FibRec& f) { f.Alcool = 2; },
           {Avt("Autant d'alcool ?")},
           Orange,
           1,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Alcool, 1); }},
      },
      &TFIB1::Panel25Click, Trouve<Panneau>(page, "Panel25"));
}

TEST_F(Controle1, SelfMonitoring) {
  // Run after both passes, so the silent one must also choose "yes": the record, the two radio
  // buttons and their backgrounds have to agree.
  auto ouiChoisi = [](const FibRec& f, TFIB1& u) {
    EXPECT_EQ(f.AutoSurv, 1);
    EXPECT_TRUE(Trouve<QRadioButton>(&u, "RadioButton15")->isChecked());
    EXPECT_FALSE(Trouve<QRadioButton>(&u, "RadioButton16")->isChecked());
    EXPECT_EQ(Fond(Trouve<QRadioButton>(&u, "RadioButton15")), Couleur::Aqua);
    EXPECT_EQ(Fond(Trouve<QRadioButton>(&u, "RadioButton16")), Couleur::AquaPale);
  };
  Joue(
      {
          {"31 a week, unanswered",
           {{"MaskEdit3", "31"}},
           [](FibRec& f) { f.AutoSurv = 255; },
           {Avt("Autant de contrôles ?")},
           Orange,
           1,
           ouiChoisi},
      },
      &TFIB1::Panel26Click, Trouve<Panneau>(page, "Panel26"));
}

TEST_F(Controle1, Education) {
  Joue(
      {
          {"insulin adjustment, no insulin year",
           {},
           [](FibRec& f) { f.EducInsul = 1; },
           {Avt("Patient insulino-traité ?")},
           Orange,
           1},
      },
      &TFIB1::Panel27Click, Trouve<Panneau>(page, "Panel27"));
}

// The error comes first and two warnings follow it. They must not bring the band back to Orange or
// EtatFib back to 1.
TEST_F(Controle1, Measurements) {
  Joue(
      {
          {"an error, then warnings: stays red",
           {{"MaskEdit7", ""}, {"MaskEdit5", ""}, {"MaskEdit13", "30"}},
           nullptr,
           {Err("Poids non renseigné"), Avt("Tour de taille non renseigné"),
            Avt("Glycémie : bonnes unités ?")},
           Rouge,
           2},
      },
      &TFIB1::Panel28Click, Trouve<Panneau>(page, "Panel28"));
}

// The page checks a laboratory value by the unit code of its row.
TEST_F(Controle1, MeasurementsByUnitCode) {
  Complete();
  etat.Unite(5) = 4;  // cholesterol in g/l: 7.8 is past its range
  Tape("MaskEdit11", "7.8");
  repondeur.Efface();
  page->Panel28Click();
  EXPECT_EQ(Vues(), std::vector<VueBoite>{Err("Cholestérol hors limites")});
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel28")), Rouge);
  EXPECT_EQ(etat.CurFib.EtatFib, 2);
}

TEST_F(Controle1, StVincent) {
  Joue(
      {
          {"stroke unanswered, amputation old and recent",
           {},
           [](FibRec& f) {
             // The missing answer is an error and the 3, an event both old and recent, a warning.
             // The two are reported independently, and the error decides the colour.
             f.AVC = 255;
             f.AmputSup = 3;
           },
           {Err("St Vincent non complètement renseigné"),
            Avt("Complications anciennes et récentes ?")},
           Rouge,
           2},
      },
      &TFIB1::Panel29Click, Trouve<Panneau>(page, "Panel29"));
}

// ---------------------------------------------------------------- the frame

TEST_F(Controle1, EtatFibIsOnlyRaised) {
  // One starting EtatFib, the box to empty and the EtatFib expected after the measurements check.
  struct Ligne {
    uint8_t avant;
    const char* boite;  // emptied
    uint8_t apres;
  };
  // EtatFib behaves like a maximum. An empty weight is an error: it lifts 1 to 2 but leaves 255 as
  // it is. A warning does not lower 2.
  const Ligne lignes[] = {
      {255, "MaskEdit7", 255},   // an error
      {255, "MaskEdit13", 255},  // an empty glycaemia
      {255, "MaskEdit17", 255}, {1, "MaskEdit7", 2},
      {2, "MaskEdit5", 2},  // empty waist leaves EtatFib alone
      {1, "MaskEdit5", 1},      {2, "MaskEdit6", 2},
  };
  for (const Ligne& l : lignes) {
    // Without the cast, a uint8_t would be streamed as a character and the trace would be
    // unreadable.
    SCOPED_TRACE(testing::Message() << int(l.avant) << " " << l.boite);
    Complete();
    Tape(l.boite, "");
    // Must follow Complete(), which puts EtatFib back to 0.
    etat.CurFib.EtatFib = l.avant;
    page->Panel28Click();
    EXPECT_EQ(etat.CurFib.EtatFib, l.apres);
  }
  // A warning that raises: 255 and 2 survive it, 1 stays 1.
  for (uint8_t avant : {uint8_t{255}, uint8_t{2}, uint8_t{1}}) {
    Complete();
    // 300 is outside what the check accepts for the waist without a warning, unlike the 90 of the
    // complete page.
    Tape("MaskEdit5", "300");
    etat.CurFib.EtatFib = avant;
    page->Panel28Click();
    EXPECT_EQ(etat.CurFib.EtatFib, avant);
  }
  // 255 survives every check, and a whole silent run of them.
  Complete();
  etat.CurFib.EtatFib = 255;
  etat.CurFib.Sexe = 255;
  etat.CurFib.Cecite = 255;
  {
    SansMessages silence(etat);
    // Called directly and not through Button2Click, which recomputes EtatFib from 0 and would lose
    // the 255 under test.
    page->Controles();
  }
  EXPECT_EQ(etat.CurFib.EtatFib, 255);
  // Proves that the run did find an error, so 255 was kept in spite of a finding and not for lack
  // of one.
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel23")), Rouge);
}

TEST_F(Controle1, CtrlRunsTheEightSilently) {
  Complete();
  BandesAqua();
  // A leftover from an earlier run, which the command has to forget since the page is now
  // consistent.
  etat.CurFib.EtatFib = 2;
  page->Button2Click();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Fond(Bandes()[i]), Navy) << i;
  EXPECT_EQ(etat.CurFib.EtatFib, 0);  // recomputed from 0
  EXPECT_TRUE(repondeur.Vues().empty());

  // Findings everywhere: bands and EtatFib, never a box; the switch on again.
  Tape("Edit4", "");          // 1 warning
  etat.CurFib.Motif = 255;    // 2 error
  Tape("Edit9", "7");         // 3 error
  Tape("Edit11", "3000");     // 4 warning
  Tape("MaskEdit2", "40");    // 5 warning
  etat.CurFib.EducInsul = 1;  // 6 warning
  Tape("MaskEdit13", "");     // 7 warning, EtatFib unchanged
  etat.CurFib.AVC = 3;        // 8 warning
  page->Button2Click();
  const QColor attendu[8] = {Orange, Rouge, Rouge, Orange, Orange, Orange, Orange, Orange};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Fond(Bandes()[i]), attendu[i]) << i;
  // Errors in checks 2 and 3 set it to 2, and the five later warnings leave it there.
  EXPECT_EQ(etat.CurFib.EtatFib, 2);
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_EQ(etat.CurFib.Alcool, 1);  // the silent corrections happen too
  // Complete() had answered 2; the 40 tests typed in MaskEdit2 changed it to 1.
  EXPECT_EQ(etat.CurFib.AutoSurv, 1);

  // Warnings only: EtatFib 1.
  Complete();
  Tape("Edit4", "");
  page->Button2Click();
  EXPECT_EQ(etat.CurFib.EtatFib, 1);
}

TEST_F(Controle1, CtrlTakesTheOnsetBeforeTheReasonIsTested) {
  // "Diag. récent" is tested on the onset year that the base-data check copied.
  etat.CurFib.Motif = 5;
  // Deliberately out of date. If the reason were tested before the year is copied, 1990 would turn
  // the band red although the box says 2025.
  etat.CurFib.AnDiab = 1990;
  Tape("MaskEdit1", "2025");
  page->Button2Click();
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel22")), Navy);
  // The reverse case: 2026 - 2024 = 2 years is no longer recent. A reason check working on the
  // previous run's 2025 would wrongly stay Navy.
  Tape("MaskEdit1", "2024");
  page->Button2Click();
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel22")), Rouge);
}

// A box that is not a whole number ends the check and the command that ran it.
TEST_F(Controle1, ConversionFailureStopsTheRun) {
  struct Ligne {
    std::vector<std::pair<const char*, const char*>> textes;  // the last one fails
    int arret;                                                // the check that stops, 0..7
    QColor couleurArret;                                      // its band at that moment
    std::vector<VueBoite> avant;                              // its findings before the failure
  };
  // The failing boxes belong to checks 0, 2, 3, 4 and 6. Two rows add an empty box that is read
  // earlier, to show that a finding made before the failure still counts.
  const Ligne lignes[] = {
      {{{"Edit5", "12a"}}, 0, Navy, {}},
      {{{"Edit4", ""}, {"Edit5", "12a"}}, 0, Orange, {Avt("Pas de mois de naissance")}},
      {{{"MaskEdit1", "x"}}, 0, Navy, {}},
      {{{"Edit2", "20 1"}}, 0, Navy, {}},
      {{{"Edit4", "x5"}}, 0, Navy, {}},
      {{{"Edit7", "a"}}, 2, Navy, {}},
      {{{"Edit10", "1-"}}, 3, Navy, {}},
      {{{"MaskEdit3", "?"}}, 4, Navy, {}},
      {{{"MaskEdit7", ""}, {"MaskEdit9", "8O"}}, 6, Rouge, {Err("Poids non renseigné")}},
      {{{"MaskEdit8", "1.5"}}, 6, Navy, {}},
  };
  void (TFIB1::*const controles[8])() = {
      &TFIB1::Panel23Click, &TFIB1::Panel22Click, &TFIB1::Panel24Click, &TFIB1::Panel25Click,
      &TFIB1::Panel26Click, &TFIB1::Panel27Click, &TFIB1::Panel28Click, &TFIB1::Panel29Click};
  for (const Ligne& l : lignes) {
    const auto [fautive, texte] = l.textes.back();
    SCOPED_TRACE(testing::Message() << fautive << " " << texte);
    const VueBoite conversion{
        Genre::Erreur,
        QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(QString::fromUtf8(texte))};
    int niveau = 0;
    // EtatFib expected at the stop, the highest level among the findings made so far: 0 for none,
    // 1 after the missing birth month, 2 after the missing weight.
    for (const VueBoite& v : l.avant) niveau = std::max(niveau, v.genre == Genre::Erreur ? 2 : 1);
    auto prepare = [&] {
      Complete();
      for (auto [nom, t] : l.textes) Tape(nom, t);
      // setText respects the length limit of a box, and a cut "12a" would become the valid "12".
      // The fatal assertion only leaves the lambda, not the test, so the run goes on after it.
      ASSERT_EQ(Boite(fautive)->text(), QString::fromUtf8(texte)) << "the box cuts the text";
      BandesAqua();
      repondeur.Efface();
    };

    // Under "CTRL": no box but the conversion's, the later bands untouched.
    prepare();
    etat.CurFib.EtatFib = 2;
    // Rapporte wraps the direct call, and the failure is then expected as a box in repondeur, as
    // it would be after a real click.
    Rapporte([&] { page->Button2Click(); });
    EXPECT_EQ(Vues(), std::vector<VueBoite>{conversion});
    // The command had switched messages off, and the switch must come back on even though the run
    // was cut short.
    EXPECT_TRUE(etat.AfficheMsg);
    EXPECT_EQ(etat.CurFib.EtatFib, niveau);
    for (int i = 0; i < 8; ++i) {
      // With arret 6, for example, bands 0 to 5 are Navy, band 6 has the colour of its earlier
      // findings and band 7 is still aqua.
      const QColor attendu = i < l.arret ? Navy : i == l.arret ? l.couleurArret : Couleur::Aqua;
      EXPECT_EQ(Fond(Bandes()[i]), attendu) << i;
    }

    // Under a band click: the findings before it, then the conversion.
    prepare();
    etat.CurFib.EtatFib = 0;
    // arret indexes controles and Bandes() alike, so both must list the checks in the same order.
    Rapporte([&] { std::invoke(controles[l.arret], page); });
    // Unlike "CTRL", a band click shows its own findings, so they come before the conversion box.
    std::vector<VueBoite> attendues = l.avant;
    attendues.push_back(conversion);
    EXPECT_EQ(Vues(), attendues);
    EXPECT_EQ(Fond(Bandes()[l.arret]), l.couleurArret);
    EXPECT_EQ(etat.CurFib.EtatFib, niveau);
  }

  // What was copied before the failing box stays; what follows is not read.
  Complete();
  Tape("Edit4", "11");
  Tape("Edit5", "12a");
  // A marker no box holds: finding it again shows that the year was not written when its
  // conversion failed.
  etat.CurFib.AnNais = 1234;
  Rapporte([&] { page->Panel23Click(); });
  EXPECT_EQ(etat.CurFib.AnDiab, 2000);
  EXPECT_EQ(etat.CurFib.MoisNais, 11);
  EXPECT_EQ(etat.CurFib.AnNais, 1234);

  Complete();
  Tape("MaskEdit7", "80");
  Tape("MaskEdit9", "abc");
  // Markers again. The boxes hold "abc" and 6, so 77 and 9 can survive only if nothing is copied
  // from the failing box onwards.
  etat.CurFib.TADiast = 77;
  etat.CurFib.GlyJeun = 9.0f;
  Rapporte([&] { page->Panel28Click(); });
  EXPECT_EQ(etat.CurFib.Poids, 80);
  EXPECT_EQ(etat.CurFib.TASyst, 130);
  EXPECT_EQ(etat.CurFib.TADiast, 77);
  EXPECT_EQ(etat.CurFib.GlyJeun, 9.0f);
}

// ---------------------------------------------------------------- the real page

TEST_F(Controle1, ClickingABandRunsItsCheckWithMessages) {
  page->show();
  // The onset stays at 2000 from Complete(), hence the second error: 2000 comes before a birth in
  // 2027.
  Tape("Edit5", "2027");
  QTest::mouseClick(Trouve<Panneau>(page, "Panel23"), Qt::LeftButton);
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{Err("Erreur sur l'année de naissance"),
                                           Err("Pas né et déjà diabétique !")}));
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel23")), Rouge);
  EXPECT_EQ(etat.CurFib.EtatFib, 2);

  repondeur.Efface();
  // Height is not treated like the whole-number boxes: this text gives a range error and a stored
  // 0, where "1.5" in MaskEdit8 ends the check with a conversion box.
  Tape("MaskEdit6", "1,75");
  QTest::mouseClick(Trouve<Panneau>(page, "Panel28"), Qt::LeftButton);
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{Err("Taille hors limites")}));
  EXPECT_EQ(etat.CurFib.Taille, 0);

  // A conversion failure under a band click is reported, not thrown.
  repondeur.Efface();
  Tape("Edit5", "12a");
  QTest::mouseClick(Trouve<Panneau>(page, "Panel23"), Qt::LeftButton);
  EXPECT_EQ(Vues(),
            (std::vector<VueBoite>{
                {Genre::Erreur, QStringLiteral("'12a' n'est pas une valeur entière correcte")}}));
}

TEST_F(Controle1, CtrlButtonRunsTheChecks) {
  page->show();
  BandesAqua();
  Tape("Edit5", "12a");
  // Goes through the button's own signal, so the connection is tested as well as the command.
  Trouve<QPushButton>(page, "Button2")->click();
  EXPECT_EQ(Vues(),
            (std::vector<VueBoite>{
                {Genre::Erreur, QStringLiteral("'12a' n'est pas une valeur entière correcte")}}));
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel29")), Couleur::Aqua);
  EXPECT_TRUE(etat.AfficheMsg);

  repondeur.Efface();
  Tape("Edit5", "1960");
  // After the interrupted run, correcting the box is enough: the next run goes through to the last
  // band.
  Trouve<QPushButton>(page, "Button2")->click();
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel29")), Navy);
}

TEST_F(Controle1, PregnancyOfAManEvenWithThePanelDisabled) {
  page->show();
  Tape("Edit9", "2");
  // A real click, so that the page's own reaction sets Sexe and disables the panel; writing the
  // record directly would test neither.
  Trouve<QRadioButton>(page, "RadioButton10")->click();  // "M": disables the pregnancy panel
  EXPECT_EQ(etat.CurFib.Sexe, 1);
  EXPECT_FALSE(Trouve<QFrame>(page, "Panel10")->isEnabled());
  QTest::mouseClick(Trouve<Panneau>(page, "Panel24"), Qt::LeftButton);
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{Err("Grossesse masculine !")}));
  // The count is copied from its box although the panel around it is disabled.
  EXPECT_EQ(etat.CurFib.GrossNormal, 2);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel24")), Rouge);
}

TEST_F(Controle1, CigarettesTickTobaccoSilently) {
  page->show();
  Trouve<QCheckBox>(page, "CheckBox4")->click();  // "non", by the user
  ASSERT_EQ(etat.CurFib.Tabac, 2);
  Tape("Edit10", "15");
  // Created after the user's click above, so they start from zero. Qt emits clicked for a user's
  // click or click(), not for setChecked, which is how a change made by the program is told apart.
  QSignalSpy clics2(Trouve<QCheckBox>(page, "CheckBox2"), &QAbstractButton::clicked),
      clics4(Trouve<QCheckBox>(page, "CheckBox4"), &QAbstractButton::clicked);
  QTest::mouseClick(Trouve<Panneau>(page, "Panel25"), Qt::LeftButton);
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(clics2.count() + clics4.count(), 0);  // ticked from the program: no reaction
  EXPECT_EQ(etat.CurFib.Tabac, 1);
  EXPECT_TRUE(Trouve<QCheckBox>(page, "CheckBox2")->isChecked());
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox4")->isChecked());
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox2")), Couleur::Aqua);
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox4")), Couleur::AquaPale);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel25")), Navy);
}

TEST_F(Controle1, TestsPerWeekChooseSelfMonitoring) {
  page->show();
  etat.CurFib.AutoSurv = 255;
  Tape("MaskEdit2", "14");
  QSignalSpy clics(Trouve<QRadioButton>(page, "RadioButton15"), &QAbstractButton::clicked);
  QTest::mouseClick(Trouve<Panneau>(page, "Panel26"), Qt::LeftButton);
  // The count must fill in the answer before the check asks whether one is missing; in the other
  // order, the 255 would raise a warning here.
  EXPECT_TRUE(Vues().empty());  // no "Autosurveillance non renseignée ?"
  EXPECT_EQ(clics.count(), 0);
  EXPECT_EQ(etat.CurFib.AutoSurv, 1);
  EXPECT_TRUE(Trouve<QRadioButton>(page, "RadioButton15")->isChecked());
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel26")), Navy);
}
