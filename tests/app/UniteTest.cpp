// The units screen at the first identification, the codes in the header, and the
// units shown on the record management screen.

#include <QApplication>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

#include "Banc.h"
#include "app/Menu2.h"
#include "app/Menu3.h"
#include "app/Nctr.h"
#include "app/Unite.h"
#include "kit/Couleurs.h"

namespace {
// Copies the four bytes at `at` into a float with memcpy, so the offset needs no alignment. The
// bytes are taken in the order of the machine, and `at + 4` must not pass the end of the vector.
float F32(const std::vector<unsigned char>& o, int at) {
  float f;
  std::memcpy(&f, o.data() + at, 4);
  return f;
}

// Takes the column first, then the row, while QTableWidget::item takes the row first. A cell
// without an item gives a null QString, which compares equal to "", so the tests can't tell it
// from a cell holding an empty text.
QString Texte(const QTableWidget* g, int c, int r) {
  const QTableWidgetItem* i = g->item(r, c);
  return i ? i->text() : QString();
}

// Column first, as in Texte. A cell without an item gives an invalid QColor instead of a null
// pointer access.
QColor FondCellule(const QTableWidget* g, int c, int r) {
  const QTableWidgetItem* i = g->item(r, c);
  return i ? i->background().color() : QColor();
}

// Byte positions of the seven float codes in the header of FIB.DAT, in the order of the grid rows
// 1 to 7. They are not contiguous: 72 and 76, between the first and the second, belong to two
// other values.
const int Offsets[7] = {68, 80, 84, 88, 92, 96, 100};
using Codes = std::array<uint16_t, 7>;
}  // namespace

// Fixture for one pass through the units screen. A test first queues what to do in each dialog,
// Numero for the number and then modal.Puis for the units, and only then calls Saisie, which opens
// the dialogs in that order. The result is checked in three places: the header read back from
// disk, the codes in `etat`, and the grid of TMenu3.
class Unite : public Banc {
 protected:
  void SetUp() override {
    // A centre with its region, departement and structure, but no number yet.
    Entete(0, {});
    Centre();
  }
  // Rewrites FIB.DAT with a header and no records. `valeurs` counts only with `avecSlots`;
  // otherwise the seven slots keep what Initial() gave them, so the `{}` passed by SetUp doesn't
  // store zeros.
  void Entete(uint16_t centre, std::array<float, 7> valeurs, bool avecSlots = false) {
    FibRec h = Initial();
    // Two values packed in one: 1 in the high byte and 67 in the low byte, 323 in all.
    h.RegDep = 1 * 256 + 67;
    h.StructSoins = 1;
    h.NumCentre = centre;
    if (avecSlots)
      for (int r = 0; r < 7; ++r) h.*SlotsUnites[r] = valeurs[r];
    EcritFichier(Dir() / "FIB.DAT", h, {});
  }
  // Reads the file anew at each call, so it shows what was really stored. The resize drops the
  // records after the header and, for a shorter file, pads with zeros, which keeps each offset in
  // Offsets within the vector.
  std::vector<unsigned char> LuEntete() {
    auto o = Octets(Dir() / "FIB.DAT");
    o.resize(192);
    return o;
  }
  // The seven codes as they stand on disk, in row order. Comparing them exactly with == is sound
  // because small whole numbers have an exact float form.
  std::array<float, 7> SlotsFichier() {
    const auto o = LuEntete();
    std::array<float, 7> f;
    for (int r = 0; r < 7; ++r) f[r] = F32(o, Offsets[r]);
    return f;
  }
  // Runs the whole chain of dialogs from one click. The answers must be queued before it; the file
  // and `etat` are checked after it returns.
  void Saisie() { Trouve<QPushButton>(ecrans.TMenu2, "Button2")->click(); }
  // Only queues the answer, nothing is typed yet. The lambda runs after this method has returned,
  // so it holds its own copy of `t`.
  void Numero(const QString& t) {
    modal.Puis([=, this](QDialog*) {
      QTest::keyClicks(Trouve<QLineEdit>(ecrans.NctrDlg, "NEdit"), t);
      Trouve<QPushButton>(ecrans.NctrDlg, "OKBtn")->click();
    });
  }
  QTableWidget* Grille() { return Trouve<QTableWidget>(ecrans.FUnite, "SUni"); }
  // Sends a real mouse click to the centre of the cell. It goes to the viewport because visualRect
  // gives viewport coordinates; the model index wants the row before the column.
  void Clic(int c, int r) {
    QTableWidget* g = Grille();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(r, c)).center());
  }
  // One click per row in the given column (0: no click), then "Sauver" if asked.
  void Choisit(const std::array<int, 7>& colonnes, bool sauve = true) {
    // Row 0 holds the headings, so grid row r takes entry r - 1. A 0 leaves the row as it is,
    // which lets a second call complete only the missing rows.
    for (int r = 1; r <= 7; ++r)
      if (colonnes[r - 1]) Clic(colonnes[r - 1], r);
    if (sauve) Trouve<QPushButton>(ecrans.FUnite, "Button1")->click();
  }
  // This grid has the same object name as the one in FUnite; only the parent searched tells them
  // apart.
  QTableWidget* GrilleMenu3() { return Trouve<QTableWidget>(ecrans.TMenu3, "SUni"); }
};

// The checks run inside the queued step, while the dialog is open, and nothing has been clicked by
// then: what they find in the grid was put there before the user could act. The step presses no
// button, and the chain still goes on to TTMenu3.
TEST_F(Unite, TheScreenHasItsLayoutAndItsGridIsFilledBeforeShowing) {
  Numero("1234");
  modal.Puis([this](QDialog* d) {
    QTableWidget* g = Grille();
    EXPECT_EQ(d->windowTitle(), "UNITES");
    EXPECT_EQ(d->pos(), QPoint(200, 99));
    EXPECT_TRUE(d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(d->font().family(), "Arial");
    EXPECT_EQ(d->font().pixelSize(), 11);
    auto* u = ecrans.FUnite;
    EXPECT_EQ(Trouve<QLabel>(u, "Label1")->text(),
              "Choisir les unités ligne par ligne en cliquant sur les unités proposées");
    // At its place and height, at least as wide as designed, its caption whole.
    EXPECT_EQ(Trouve<QLabel>(u, "Label1")->pos(), QPoint(80, 0));
    EXPECT_EQ(Trouve<QLabel>(u, "Label1")->height(), 14);
    EXPECT_GE(Trouve<QLabel>(u, "Label1")->width(), 329);
    EXPECT_LE(Trouve<QLabel>(u, "Label1")
                  ->fontMetrics()
                  .horizontalAdvance(Trouve<QLabel>(u, "Label1")->text()),
              Trouve<QLabel>(u, "Label1")->contentsRect().width());
    EXPECT_EQ(g->geometry(), QRect(16, 24, 465, 209));
    EXPECT_EQ(g->columnCount(), 7);
    EXPECT_EQ(g->rowCount(), 8);
    EXPECT_EQ(Fond(g), Couleur::Aqua);
    EXPECT_EQ(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Trouve<QPushButton>(u, "BitBtn1")->geometry(), QRect(8, 240, 89, 33));
    EXPECT_EQ(Trouve<QPushButton>(u, "Button1")->geometry(), QRect(216, 240, 89, 33));
    EXPECT_EQ(Trouve<QPushButton>(u, "Button1")->text(), "Sauver");

    // The heading of column 1 already carries the number typed in the dialog just before.
    const QStringList ligne0{" UNITES", " Centre 1234", " No unité", " O M S", "", "", ""};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Texte(g, c, 0), ligne0[c]) << c;
    // Row name, then the texts of columns 3 and 4, the two units offered. Rows 3 and 4 have a
    // single unit, so their column 4 is empty yet still there to be clicked.
    const char* colonnes[7][3] = {
        {" Glycémie", " mmol/l", " g/l"},     {" Créatinine", " µmol/l", " mg/l"},
        {" Microalbuminurie", " mg/j", ""},   {" Protéinurie", " g/j", ""},
        {" Cholestérol", " mmol/l", " g/l"},  {" HDL", " mmol/l", " g/l"},
        {" Triglycérides", " mmol/l", " g/l"}};
    for (int r = 1; r <= 7; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(Texte(g, 0, r), QString::fromUtf8(colonnes[r - 1][0]));
      // Columns 1 and 2 receive the name and the code of the chosen unit; they stay empty until a
      // click.
      EXPECT_EQ(Texte(g, 1, r), "");
      EXPECT_EQ(Texte(g, 2, r), "");
      EXPECT_EQ(Texte(g, 3, r), QString::fromUtf8(colonnes[r - 1][1]));
      EXPECT_EQ(Texte(g, 4, r), QString::fromUtf8(colonnes[r - 1][2]));
      EXPECT_EQ(Texte(g, 5, r), "");
      EXPECT_EQ(Texte(g, 6, r), "");
      // First column fixed, the others can be typed into.
      EXPECT_EQ(FondCellule(g, 0, r), Couleur::CelluleFixe);
      EXPECT_FALSE(g->model()->flags(g->model()->index(r, 0)) & Qt::ItemIsEditable);
      EXPECT_TRUE(g->model()->flags(g->model()->index(r, 2)) & Qt::ItemIsEditable);
    }
    for (int c = 0; c < 7; ++c) EXPECT_EQ(FondCellule(g, c, 0), Couleur::CelluleFixe) << c;
    // The editable flag of a cell is not enough: without an edit trigger no key or click would
    // open its editor.
    EXPECT_NE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
  });
  Saisie();
  EXPECT_EQ(modal.Ouverts(), (QStringList{"TNctrDlg", "TFUnite", "TTMenu3"}));
}

// Every heading, row name and unit shows whole in its cell, also the largest centre
// number; texts that do not fit are clipped, never shortened with an ellipsis.
TEST_F(Unite, EveryTextOfTheGridShowsWhole) {
  // The number is kept in 16 unsigned bits, so -5 becomes 65536 - 5 = 65531, five digits wide.
  Numero("-5");  // centre 65531
  modal.Puis([this](QDialog*) {
    // Fills columns 1 and 2 so that the copied names and codes are measured too; `false` leaves
    // the screen open without saving.
    Choisit({3, 3, 3, 3, 4, 4, 4}, false);
    QTableWidget* g = Grille();
    EXPECT_EQ(g->textElideMode(), Qt::ElideNone);
    EXPECT_FALSE(g->wordWrap());
    EXPECT_EQ(Texte(g, 1, 0), " Centre 65531");
    // Both scroll bars are switched off, so a column beyond the viewport could not be reached. The
    // widths must add up to no more than its width.
    int largeur = 0;
    for (int c = 0; c < g->columnCount(); ++c) largeur += g->columnWidth(c);
    EXPECT_LE(largeur, g->viewport()->width());
    const QFontMetrics fm(g->font());
    // Qt keeps the focus frame margin plus one pixel free on each side of a cell's text. With a
    // style margin of 2 that takes 2 * (2 + 1) = 6 pixels from the column width.
    const int marges = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    for (int r = 0; r < g->rowCount(); ++r)
      for (int c = 0; c < g->columnCount(); ++c)
        EXPECT_LE(fm.horizontalAdvance(Texte(g, c, r)) + marges, g->columnWidth(c))
            << Texte(g, c, r).toStdString();
  });
  Saisie();
  EXPECT_EQ(GrilleMenu3()->textElideMode(), Qt::ElideNone);
  EXPECT_FALSE(GrilleMenu3()->wordWrap());
}

// Follows a full choice from the click to the disk. The code is the number of the column clicked:
// 3 or 4. "Sauver" takes the codes from column 2 into `etat`, they are stored as floats in the
// header, and TMenu3 turns them back into names.
TEST_F(Unite, GramsPerLitreForCholesterolAndTriglyceridesStoresTheirCodes) {
  Numero("1234");
  modal.Puis([this](QDialog* d) {
    Choisit({3, 3, 3, 3, 4, 3, 4});
    // With all seven rows filled, "Sauver" closes the dialog. The grid outlives it, so its cells
    // can still be read below.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Texte(Grille(), 1, 5), " g/l");
    EXPECT_EQ(Texte(Grille(), 2, 5), "4");
    EXPECT_EQ(Texte(Grille(), 1, 2), " µmol/l");
    EXPECT_EQ(Texte(Grille(), 2, 2), "3");
  });
  Saisie();
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_EQ(SlotsFichier(), (std::array<float, 7>{3, 3, 3, 3, 4, 3, 4}));
  const auto o = LuEntete();
  // Offset 92 is the slot of row 5. This pins the byte order in the file, 0x40800000 with its low
  // byte first, which F32 alone could not show since it reads in the order of the machine.
  EXPECT_EQ(std::vector<unsigned char>(o.begin() + 92, o.begin() + 96),
            (std::vector<unsigned char>{0x00, 0x00, 0x80, 0x40}));  // 4.0
  EXPECT_EQ(F32(o, 72), -1.0f);  // HbA1c and fructosamine keep their empty mark
  EXPECT_EQ(F32(o, 76), -1.0f);
  EXPECT_EQ(etat.UniteCode, (Codes{3, 3, 3, 3, 4, 3, 4}));
  // The same seven fields exist in the current record, but the codes belong to the header only:
  // here they must still hold the empty mark.
  for (float FibRec::*s : SlotsUnites) EXPECT_EQ(etat.CurFib.*s, -1.0f);

  // The record management screen's grid.
  QTableWidget* g = GrilleMenu3();
  EXPECT_EQ(Texte(g, 0, 0), " UNITES");
  EXPECT_EQ(Texte(g, 1, 0), " Centre 1234");
  const char* noms[7] = {" Glycémie",    " Créatinine", " Microalbuminurie", " Protéinurie",
                         " Cholestérol", " HDL",        " Triglycérides"};
  // Names that follow from the codes 3, 3, 3, 3, 4, 3, 4: only rows 5 and 7 show the unit of
  // column 4.
  const char* unites[7] = {" mmol/l", " µmol/l", " mg/j", " g/j", " g/l", " mmol/l", " g/l"};
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(Texte(g, 0, r), QString::fromUtf8(noms[r - 1]));
    EXPECT_EQ(Texte(g, 1, r), QString::fromUtf8(unites[r - 1]));
    EXPECT_EQ(FondCellule(g, 0, r), Couleur::CelluleFixeMenu);
    EXPECT_EQ(g->rowHeight(r), 20);
  }
  EXPECT_EQ(FondCellule(g, 0, 0), Couleur::CelluleFixeMenu);
  EXPECT_EQ(FondCellule(g, 1, 0), Couleur::CelluleFixeMenu);
  EXPECT_EQ(g->columnWidth(0), 70);
  EXPECT_EQ(g->columnWidth(1), 70);
  EXPECT_EQ(g->rowHeight(0), 20);
  EXPECT_FALSE(g->horizontalHeader()->isVisible());
  EXPECT_FALSE(g->verticalHeader()->isVisible());
}

// Leaving by BitBtn1 ignores the grid and stores what `etat.UniteCode` holds. In the second case
// row 1 is clicked in column 4 while code 3 is held, and 3 is what reaches the file.
TEST_F(Unite, ClosingWithoutSavingStoresTheCodesHeldThen) {
  struct Cas {
    Codes avant;            // codes held in this run before the screen opens
    const char* unites[7];  // then shown on the record management screen
  };
  const Cas cas[] = {
      {{0, 0, 0, 0, 0, 0, 0}, {"", "", "", "", "", "", ""}},
      {{3, 4, 3, 3, 4, 4, 3}, {" mmol/l", " mg/l", " mg/j", " g/j", " g/l", " g/l", " mmol/l"}},
  };
  for (const Cas& c : cas) {
    // Puts the number back to 0. The pass before left 8 in the header, and with a number present
    // the two dialogs would not be asked again.
    Entete(0, {});
    etat.UniteCode = c.avant;
    Numero("8");
    modal.Puis([this](QDialog* d) {
      Choisit({4, 4, 0, 0, 4, 4, 4}, false);  // clicks alone choose nothing
      Trouve<QPushButton>(ecrans.FUnite, "BitBtn1")->click();
      EXPECT_FALSE(d->isVisible());
    });
    Saisie();
    std::array<float, 7> attendu;
    // Held codes of 0 are stored as 0.0, not as the empty mark -1, and TMenu3 shows no name for
    // them.
    for (int r = 0; r < 7; ++r) attendu[r] = c.avant[r];
    EXPECT_EQ(SlotsFichier(), attendu);
    EXPECT_EQ(etat.UniteCode, c.avant);
    for (int r = 1; r <= 7; ++r)
      EXPECT_EQ(Texte(GrilleMenu3(), 1, r), QString::fromUtf8(c.unites[r - 1])) << r;
  }
}

// An empty code doesn't stop the reading of the grid: each empty row, here 4 and 6, gives its own
// message, and the rows after it are still taken.
TEST_F(Unite, SauverWithTwoEmptyRowsSaysSoTwiceAndStaysOpen) {
  Numero("8");
  modal.Puis([this](QDialog* d) {
    Choisit({3, 4, 3, 0, 3, 0, 4});
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(repondeur.Vues().size(), 2u);
    for (const BoiteVue& v : repondeur.Vues()) {
      EXPECT_EQ(v.genre, Genre::Message);
      EXPECT_EQ(v.texte, "Unités incomplètes");
      EXPECT_EQ(v.boutons, QList<Bouton>{Bouton::OK});
    }
    // The rows that have a code are taken all the same.
    EXPECT_EQ(etat.UniteCode, (Codes{3, 4, 3, 0, 3, 0, 4}));
    // Completing the rows and saving again closes the screen.
    Choisit({0, 0, 0, 3, 0, 3, 0});
    EXPECT_FALSE(d->isVisible());
  });
  Saisie();
  // Still the two messages of the first attempt: the second save added none.
  EXPECT_EQ(repondeur.Vues().size(), 2u);
  EXPECT_EQ(SlotsFichier(), (std::array<float, 7>{3, 4, 3, 3, 3, 3, 4}));
}

// A row counts as filled by its code in column 2, not by its name in column 1. The empty cell in
// column 4 therefore gives a complete row, and the save goes through without a message.
TEST_F(Unite, TheEmptyAlternativeOfMicroalbuminurieGivesCodeFourWithoutAName) {
  Numero("8");
  modal.Puis([this](QDialog*) {
    Choisit({3, 3, 4, 3, 3, 3, 3});
    EXPECT_EQ(Texte(Grille(), 1, 3), "");
    EXPECT_EQ(Texte(Grille(), 2, 3), "4");
  });
  Saisie();
  EXPECT_EQ(SlotsFichier()[2], 4.0f);
  // Unite takes the grid row, from 1, whereas the arrays start at 0: row 3 is entry 2.
  EXPECT_EQ(etat.Unite(3), 4);
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 3), "");
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 2), " µmol/l");
}

// Columns 0 to 2 don't react. From column 3 on, a click copies the cell's text to column 1 and its
// column number to column 2, even where the cell is empty, so column 6 gives the code 6.
TEST_F(Unite, ClicksOutsideTheUnitColumnsChangeNothingAndEmptyColumnsGiveTheirNumber) {
  Numero("8");
  modal.Puis([this](QDialog*) {
    QTableWidget* g = Grille();
    for (int c = 0; c <= 2; ++c) Clic(c, 1);
    EXPECT_EQ(Texte(g, 1, 1), "");
    EXPECT_EQ(Texte(g, 2, 1), "");
    Clic(6, 1);
    EXPECT_EQ(Texte(g, 1, 1), "");
    EXPECT_EQ(Texte(g, 2, 1), "6");
    // A heading of row 0 is copied like any cell; no row code changes.
    Clic(3, 0);
    EXPECT_EQ(Texte(g, 1, 0), " O M S");
    EXPECT_EQ(Texte(g, 2, 0), "3");
    Clic(5, 2);
    EXPECT_EQ(Texte(g, 2, 2), "5");
    // Clicks write to the grid alone. The codes in `etat` change only when "Sauver" reads column
    // 2, which was not pressed here.
    EXPECT_EQ(etat.UniteCode, Codes{});
  });
  Saisie();
}

// Unlike an empty row, a text that is no number ends the reading at once. Rows 1 and 2 are already
// in `etat`, while rows 4 to 7 stay at 0 although their cells hold valid codes.
TEST_F(Unite, TextTypedInTheCodeColumnThatIsNoNumberIsReported) {
  Numero("8");
  modal.Puis([this](QDialog* d) {
    Choisit({3, 4, 3, 3, 4, 3, 4}, false);
    // Row 3, column 2: item takes the row first, the reverse of Texte and Clic.
    Grille()->item(3, 2)->setText("x");
    Trouve<QPushButton>(ecrans.FUnite, "Button1")->click();
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(repondeur.Vues().size(), 1u);
    EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Erreur);
    EXPECT_EQ(repondeur.Vues()[0].texte, "'x' n'est pas une valeur entière correcte");
    EXPECT_EQ(etat.UniteCode, (Codes{3, 4, 0, 0, 0, 0, 0}));  // rows before it taken
    // A number typed by hand counts like a click.
    Grille()->item(3, 2)->setText("4");
    Trouve<QPushButton>(ecrans.FUnite, "Button1")->click();
    EXPECT_FALSE(d->isVisible());
  });
  Saisie();
  EXPECT_EQ(SlotsFichier(), (std::array<float, 7>{3, 4, 4, 3, 4, 3, 4}));
}

// The grid is not emptied between two showings; only its heading follows the new number. The
// second pass leaves by BitBtn1, so the file gets the codes still held from the first save.
TEST_F(Unite, TheGridKeepsItsChoicesUntilTheNextShowing) {
  Numero("8");
  modal.Puis([this](QDialog*) { Choisit({3, 3, 3, 3, 4, 3, 4}); });
  Saisie();
  // The identification is undone (answer "Non" before the first record): the
  // units are asked again with the new number.
  Entete(0, {3, 3, 3, 3, 4, 3, 4}, true);
  Numero("99");
  modal.Puis([this](QDialog*) {
    EXPECT_EQ(Texte(Grille(), 1, 0), " Centre 99");
    EXPECT_EQ(Texte(Grille(), 1, 5), " g/l");
    EXPECT_EQ(Texte(Grille(), 2, 5), "4");
    EXPECT_EQ(Texte(Grille(), 2, 1), "3");
    Trouve<QPushButton>(ecrans.FUnite, "BitBtn1")->click();
  });
  Saisie();
  EXPECT_EQ(modal.Ouverts(),
            (QStringList{"TNctrDlg", "TFUnite", "TTMenu3", "TNctrDlg", "TFUnite", "TTMenu3"}));
  // The number occupies bytes 2 and 3, low byte first: 99 is stored as 0x63, 0x00. The shift binds
  // tighter than the |.
  EXPECT_EQ(LuEntete()[2] | LuEntete()[3] << 8, 99);
  EXPECT_EQ(SlotsFichier(), (std::array<float, 7>{3, 3, 3, 3, 4, 3, 4}));
}

// The first slot alone decides: at -1 every row takes code 3, and the 4s stored in the other six
// are ignored. As the header has a number, neither dialog opens.
TEST_F(Unite, AHeaderWithoutUnitsGivesTheReferenceUnitOnEveryRow) {
  Entete(77, {-1.0f, 4, 4, 4, 4, 4, 4}, true);
  Centre();
  // Copy taken before the run, to show below that the default codes live in memory only and are
  // not written to the file.
  const auto fichier = Octets(Dir() / "FIB.DAT");
  Saisie();
  EXPECT_EQ(modal.Ouverts(), QStringList{"TTMenu3"});
  EXPECT_EQ(etat.UniteCode, (Codes{3, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(Octets(Dir() / "FIB.DAT"), fichier);
  for (float FibRec::*s : SlotsUnites) EXPECT_EQ(etat.CurFib.*s, -1.0f);
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 0), " Centre 77");
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 5), " mmol/l");
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 3), " mg/j");
}

// Values on either side of a half show the rounding: 3.5 gives 4 but 2.5 gives 2, where rounding
// halves up would give 3; 4.4 gives 4 and 4.6 gives 5. The results are not limited to 3 and 4:
// codes 0 and 5 are kept and show no name.
TEST_F(Unite, StoredCodesAreReadRoundedHalfToEven) {
  Entete(77, {3.0f, 4.0f, 3.5f, 2.5f, 4.4f, 0.0f, 4.6f}, true);
  Centre();
  Saisie();
  EXPECT_EQ(etat.UniteCode, (Codes{3, 4, 4, 2, 4, 0, 5}));
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 1), " mmol/l");
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 2), " mg/l");
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 5), " g/l");
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 6), "");
  EXPECT_EQ(Texte(GrilleMenu3(), 1, 7), "");
}

// The screen from the keyboard only: the arrows move to a unit, Space or Enter
// takes it as a click does, Tab goes on to "Sauver", Space presses it.
TEST_F(Unite, TheGridCanBeFilledFromTheKeyboard) {
  Numero("1234");
  modal.Puis([this](QDialog* d) {
    // Qt reports a focus widget only within the active window, so the dialog must be made active
    // before the Tab keys are sent.
    QApplication::setActiveWindow(d);
    QTableWidget* g = Grille();
    QWidget* f = QApplication::focusWidget();
    // At most eight Tabs, so a broken tab order fails at the check below instead of looping for
    // ever.
    for (int i = 0; i < 8 && f != g; ++i) {
      QTest::keyClick(f ? f : d, Qt::Key_Tab);
      f = QApplication::focusWidget();
    }
    ASSERT_EQ(f, g) << "Tab never reaches the grid";
    // Row by row from the first unit; rows 5 and 7 in g/l.
    for (int r = 1; r <= 7; ++r) {
      // The current cell starts in column 3. Rows 5 and 7 go one cell right to column 4 and come
      // back afterwards, since Down keeps the column and the next row must start at 3 again.
      const bool gl = r == 5 || r == 7;
      if (gl) QTest::keyClick(g, Qt::Key_Right);
      // Odd rows use Space and even rows Enter, so one pass tries both keys. Neither moves the
      // current cell; Down does that.
      QTest::keyClick(g, r % 2 ? Qt::Key_Space : Qt::Key_Return);
      if (gl) QTest::keyClick(g, Qt::Key_Left);
      if (r < 7) QTest::keyClick(g, Qt::Key_Down);
    }
    EXPECT_EQ(Texte(g, 1, 5), " g/l");
    EXPECT_EQ(Texte(g, 2, 5), "4");
    EXPECT_EQ(Texte(g, 2, 6), "3");
    EXPECT_EQ(Texte(g, 3, 1), " mmol/l") << "a key typed over a unit";
    // Bounded like the loop above; the check after it stops the test if the focus is not on
    // "Sauver".
    for (int i = 0; i < 4 && QApplication::focusWidget()->objectName() != "Button1"; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "Button1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(d->isVisible());
  });
  Saisie();
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_EQ(etat.UniteCode, (Codes{3, 3, 3, 3, 4, 3, 4}));
  EXPECT_EQ(SlotsFichier(), (std::array<float, 7>{3, 3, 3, 3, 4, 3, 4}));
}
