// The objectives screen: its grid, the fixed texts written at each opening, and the
// reached rates kept from the last synthesis.

#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "Banc.h"
#include "eval/Peval.h"
#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "quality/Objectif.h"

namespace {

// Cells are named column first, then row, in Texte as in Cellule, while QTableWidget::item takes
// the row first. Row 0 holds the headings, rows 1 to 9 the objectives and row 10 the count of
// patients.
class Objectif : public Banc {
 protected:
  TTObjectif* o() { return ecrans.TObjectif; }
  QTableWidget* Gril() { return o()->findChild<QTableWidget*>("Gril"); }
  QString Texte(int c, int r) {
    // item() is null for a cell that was never filled; it then reads as an empty text, like a
    // blank one.
    const QTableWidgetItem* i = Gril()->item(r, c);
    return i ? i->text() : QString();
  }
  // The grid's texts while the screen is open, from the evaluation menu's button.
  std::vector<QStringList> Ouvre() {
    // Result indexed as [column][row]. It stays empty if the queued action never runs, which is
    // why a caller checks its size before indexing.
    std::vector<QStringList> colonnes;
    // Queued before the click, because the click returns after the modal screen has closed: the
    // action reads the 33 cells while it is open, then closes it with its own button.
    modal.Puis([&](QDialog*) {
      for (int c = 0; c < 3; ++c) {
        QStringList t;
        for (int r = 0; r < 11; ++r) t << Texte(c, r);
        colonnes.push_back(t);
      }
      o()->findChild<QPushButton*>("BitBtn1")->click();
    });
    ecrans.FPeval->findChild<QPushButton*>("Button6")->click();
    EXPECT_EQ(modal.Ouverts().back(), "TTObjectif");
    EXPECT_FALSE(o()->isVisible());
    return colonnes;
  }
};

// The leading spaces are part of the texts, and the comparisons are exact.
const QStringList Colonne0 = {"         RISQUES",
                              "  FUMEUR",
                              "  Tension < 140/90",
                              "  CHOLESTEROL < 6.5",
                              "  TRIGLYCERIDES < 1.8",
                              "  HbA1C < 8",
                              "  BMI < 25",
                              "  MICROALBUMIN. surveillée",
                              "  YEUX surveillés",
                              "  PIEDS surveillés",
                              "  Nbr de patients suivis"};

TEST_F(Objectif, TheScreenAndItsGridLookAsDesigned) {
  EXPECT_EQ(o()->windowTitle(), "OBJECTIFS");
  EXPECT_EQ(o()->size(), QSize(638, 453));
  EXPECT_EQ(o()->pos(), QPoint(0, 0));
  EXPECT_EQ(Fond(o()), Couleur::Navy);
  EXPECT_FALSE(o()->windowIcon().isNull());
  QTableWidget* g = Gril();
  EXPECT_EQ(g->pos(), QPoint(120, 80));
  EXPECT_EQ(g->columnCount(), 3);
  EXPECT_EQ(g->rowCount(), 11);
  EXPECT_EQ(g->columnWidth(0), 245);
  EXPECT_EQ(g->columnWidth(1), 131);
  EXPECT_EQ(g->columnWidth(2), 118);
  for (int r = 0; r < 11; ++r) EXPECT_EQ(g->rowHeight(r), 30);
  EXPECT_EQ(Fond(g), Couleur::Sarcelle);
  EXPECT_EQ(g->palette().color(QPalette::Text), Couleur::Blanc);
  EXPECT_TRUE(g->font().bold());
  EXPECT_EQ(g->font().pixelSize(), 13);
  EXPECT_TRUE(g->showGrid());
  EXPECT_EQ(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Every cell shows whole, and the grid stays on the screen clear of "Retour".
  o()->show();
  // The columns make 494 pixels and the rows 330. With both scroll bars off, a smaller viewport
  // would cut cells with no way to reach them.
  EXPECT_GE(g->viewport()->width(), 245 + 131 + 118);
  EXPECT_GE(g->viewport()->height(), 11 * 30);
  EXPECT_TRUE(o()->rect().contains(g->geometry()));
  EXPECT_FALSE(g->geometry().intersects(o()->findChild<QWidget*>("BitBtn1")->geometry()));
  // Fixed cells take no typing; the others do, without effect.
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(bool(g->item(r, c)->flags() & Qt::ItemIsEditable), r > 0 && c > 0) << c << "," << r;
  o()->hide();
}

TEST_F(Objectif, TheShadedBackgroundShowsUnderTheTitleWhenChosen) {
  const QPoint vide(20, 70);  // below the title panel, left of the grid
  // CouleurLigne counts lines from the top of the shading, so the point's y of 70 becomes 70 -
  // d.haut.
  const Degrade d = DegradeEchelle(1.0);
  for (bool degrade : {false, true}) {
    // Changed on the same screen, without opening it again: the painting itself has to follow the
    // setting.
    etat.FondDegrade = degrade;
    const QImage im = o()->grab().toImage();
    EXPECT_EQ(QColor(im.pixel(vide)), degrade ? CouleurLigne(vide.y() - d.haut) : Couleur::Navy)
        << degrade;
  }
}

TEST_F(Objectif, BeforeAnySynthesisOnlyTheCountCellAsksForAnEvaluation) {
  const auto grille = Ouvre();
  ASSERT_EQ(grille.size(), 3u);
  EXPECT_EQ(grille[0], Colonne0);
  EXPECT_EQ(grille[1],
            (QStringList{"     IDEAL", "      0 %", "    100 %", "    100 %", "    100 %",
                         "    100 %", "    100 %", "    100 %", "    100 %", "    100 %", ""}));
  EXPECT_EQ(grille[2],
            (QStringList{"   REALITE", "", "", "", "", "", "", "", "", "", " Evaluation ?"}));
}

TEST_F(Objectif, TheReachedRatesStayFromTheLastSynthesisOfTheRun) {
  // A synthesis of type 2 of 40 records writes column 2 and the count row.
  for (int r = 1; r <= 9; ++r) o()->Cellule(2, r, QString::number(r * 10) + " %");
  o()->Cellule(1, 10, "  Type 2");
  o()->Cellule(2, 10, "40");
  // A count other than 0 stands for a synthesis done, so the opening must leave the count row as
  // written. Row r holds r * 10: "10 %" in row 1, "90 %" in row 9.
  etat.NbFibEval = 40;
  auto grille = Ouvre();
  EXPECT_EQ(grille[0], Colonne0);
  EXPECT_EQ(grille[1][10], "  Type 2");
  EXPECT_EQ(grille[2][1], "10 %");
  EXPECT_EQ(grille[2][9], "90 %");
  EXPECT_EQ(grille[2][10], "40");

  // The evaluation menu left and opened again: no synthesis since.
  etat.NbFibEval = 0;
  // With the count at 0, the opening replaces "40" by the question, yet the rates and the "  Type
  // 2" label stay: the choice follows NbFibEval, not what the cell held.
  grille = Ouvre();
  EXPECT_EQ(grille[2][1], "10 %");
  EXPECT_EQ(grille[2][9], "90 %");
  EXPECT_EQ(grille[1][10], "  Type 2");
  EXPECT_EQ(grille[2][10], " Evaluation ?");
}

TEST_F(Objectif, GridLinesAreDraggedToResizeRowsAndColumns) {
  o()->show();
  QTableWidget* g = Gril();
  QWidget* v = g->viewport();
  // The line after column 0, then the line after row 2.
  const int x = g->columnViewportPosition(0) + g->columnWidth(0) - 1;
  // x is the last pixel of column 0, 0 + 245 - 1 = 244, and y 45 lies inside row 1, away from the
  // row lines. Dragged 45 to the left, the column goes from 245 to 200.
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(x, 45));
  QTest::mouseMove(v, QPoint(x - 45, 45));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(x - 45, 45));
  EXPECT_EQ(g->columnWidth(0), 200);
  // The next column moves along but keeps its width.
  EXPECT_EQ(g->columnWidth(1), 131);

  // The first pixel below row 2, 60 + 30 = 90: here the line is taken from its far side, where x
  // above took the near one. Pulled down by 12, the row goes from 30 to 42.
  const int y = g->rowViewportPosition(2) + g->rowHeight(2);
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(300, y));
  QTest::mouseMove(v, QPoint(300, y + 12));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(300, y + 12));
  EXPECT_EQ(g->rowHeight(2), 42);
  EXPECT_EQ(g->rowHeight(1), 30);

  // A click inside a cell resizes nothing.
  QTest::mouseClick(v, Qt::LeftButton, {}, g->visualRect(g->model()->index(5, 1)).center());
  // The cell's centre is far from its borders, so the press there starts no drag.
  EXPECT_EQ(g->columnWidth(1), 131);
  EXPECT_EQ(g->rowHeight(5), 30);
  o()->hide();
}

}  // namespace
