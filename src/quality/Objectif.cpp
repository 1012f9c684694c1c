/*
 * Builds a small grid once and rewrites its fixed texts each time it is shown. The constructor
 * gives each cell an item and sizes the grid to its contents; Suivi then writes the headings,
 * captions and ideal rates and runs the window modally. The reached rates come from callers
 * through Cellule, and Suivi leaves those in rows 1 to 9 as they were.
 */
#include "quality/Objectif.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include "kit/Dessins.h"
#include "kit/Grille.h"
#include "kit/Modal.h"
#include "store/Etat.h"
#include "ui_TTObjectif.h"

namespace {
// Entry r - 1 is the caption of row r, row 0 being the headings. Suivi's loop stops at a literal
// 10, so a change in the number of entries must be made there too.
const char* const Objectifs[] = {
    "  FUMEUR",
    "  Tension < 140/90",
    "  CHOLESTEROL < 6.5",
    "  TRIGLYCERIDES < 1.8",
    "  HbA1C < 8",
    "  BMI < 25",
    "  MICROALBUMIN. surveillée",
    "  YEUX surveillés",
    "  PIEDS surveillés",
    "  Nbr de patients suivis",
};
}  // namespace

TTObjectif::TTObjectif(Etat& etat, Ecrans&, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade, .place = true}), etat_(etat) {
  setWindowIcon(IconeProgramme());

  // Row 0 and column 0 are fixed; the other cells take typing, which nothing reads.
  QTableWidget* g = ui_->Gril;
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  RedimensionnableALaSouris(g);
  g->setWordWrap(false);
  g->setTextElideMode(Qt::ElideNone);
  // One width per column: a fourth column in the form would read past this array.
  const int largeurs[] = {245, 131, 118};
  for (int c = 0; c < g->columnCount(); ++c) g->setColumnWidth(c, largeurs[c]);
  for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, 30);
  for (int r = 0; r < g->rowCount(); ++r)
    for (int c = 0; c < g->columnCount(); ++c) {
      auto* i = new QTableWidgetItem;
      if (r == 0 || c == 0) i->setFlags(Qt::ItemIsEnabled);
      g->setItem(r, c, i);
    }
  // The grid holds its cells whole: it has no scroll bars.
  AjusteAuContenu(g);
  g->setCurrentCell(1, 1, QItemSelectionModel::NoUpdate);  // the first cell that takes typing

  Ferme(ui_->BitBtn1);
  Echap(ui_->BitBtn1);
}

TTObjectif::~TTObjectif() = default;

// Column first, then row: the reverse of QTableWidget's own order.
void TTObjectif::Cellule(int colonne, int ligne, const QString& texte) {
  QTableWidgetItem* item = ui_->Gril->item(ligne, colonne);
  if (!item) {
    item = new QTableWidgetItem;
    ui_->Gril->setItem(ligne, colonne, item);
  }
  item->setText(texte);
}

void TTObjectif::Suivi() {
  Cellule(0, 0, QStringLiteral("         RISQUES"));
  Cellule(1, 0, QStringLiteral("     IDEAL"));
  Cellule(2, 0, QStringLiteral("   REALITE"));
  for (int r = 1; r <= 10; ++r) Cellule(0, r, QString::fromUtf8(Objectifs[r - 1]));
  Cellule(1, 1, QStringLiteral("      0 %"));
  // Row 10 is a number of patients, so it gets no ideal rate.
  for (int r = 2; r <= 9; ++r) Cellule(1, r, QStringLiteral("    100 %"));
  if (etat_.NbFibEval == 0) Cellule(2, 10, QStringLiteral(" Evaluation ?"));
  Modal(this);
}
