/*
 * Fills the grid where the laboratory units are picked, and the smaller grid that only displays
 * them. In both, row 0 holds headings and rows 1 to 7 match the tables' indexes 0 to 6. A click or
 * a key on a cell goes through eventFilter to SUniMouseUp, which notes the unit's name in column 1
 * and its code in column 2. The grid itself thus holds the pending choice: etat_ is written only
 * when Button1Click reads column 2 back.
 */
#include "app/Unite.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <initializer_list>

#include "kit/Boites.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Reaction.h"
#include "regles/Unites.h"
#include "store/Etat.h"
#include "ui_TFUnite.h"

namespace {
QString Texte(const QTableWidget* g, int c, int r) {
  // A cell never written has no item and reads as empty text, which is how Button1Click notices a
  // row without a choice.
  const QTableWidgetItem* i = g->item(r, c);
  return i ? i->text() : QString();
}

QTableWidgetItem* Cellule(QTableWidget* g, int c, int r) {
  QTableWidgetItem* i = g->item(r, c);
  if (!i) {
    i = new QTableWidgetItem;
    // The table owns the item from here on and deletes it.
    g->setItem(r, c, i);
  }
  return i;
}

void Ecrit(QTableWidget* g, int c, int r, const QString& t) { Cellule(g, c, r)->setText(t); }

// The grid's look: no headers, fixed sections (one width per column), texts clipped
// at their cell's edge, the first row and column as fixed cells that cannot be
// typed into.
void Forme(QTableWidget* g, std::initializer_list<int> largeurs, int hauteur, const QColor& fixe) {
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->horizontalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setMinimumSectionSize(1);
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  g->setWordWrap(false);
  g->setTextElideMode(Qt::ElideNone);
  int c = 0;
  for (int largeur : largeurs) g->setColumnWidth(c++, largeur);
  for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, hauteur);
  auto fige = [&](int c, int r) {
    QTableWidgetItem* i = Cellule(g, c, r);
    i->setBackground(fixe);
    // Enabled alone: leaving out the selectable and editable flags is what prevents typing and
    // selection.
    i->setFlags(Qt::ItemIsEnabled);
  };
  for (int c = 0; c < g->columnCount(); ++c) fige(c, 0);
  // Starts at 1, as the corner cell was already fixed by the row loop.
  for (int r = 1; r < g->rowCount(); ++r) fige(0, r);
}

// Turns a null name into an empty text, so table entries without one can be passed straight in.
QString Nom(const char* t) { return t ? QString::fromUtf8(t) : QString(); }
}  // namespace

void FormeGrilleMenu(QTableWidget* g) { Forme(g, {70, 70}, 20, Couleur::CelluleFixeMenu); }

void AfficheUnites(QTableWidget* g, uint16_t centre, const std::array<uint16_t, 7>& codes) {
  Ecrit(g, 0, 0, QStringLiteral(" UNITES"));
  Ecrit(g, 1, 0, QStringLiteral(" Centre ") + QString::number(centre));
  for (int r = 1; r <= 7; ++r) {
    // The tables count from 0 and the grid from 1: grid row 3 shows LignesUnites[2] with the unit
    // for codes[2], while NomUnite takes the row number itself.
    Ecrit(g, 0, r, Nom(LignesUnites[r - 1].nom));
    Ecrit(g, 1, r, QString::fromUtf8(NomUnite(r, codes[r - 1])));
  }
}

TFUnite::TFUnite(Etat& etat, Ecrans&, QWidget* parent)
    : Formulaire(parent, {.bordure = Bordure::Minimise, .fixe = true}), etat_(etat) {
  move(200, 99);
  AjusteLegende(ui_->Label1);
  // Wide enough for the longest row name and for a centre number of five digits.
  Forme(ui_->SUni, {96, 78, 57, 57, 57, 57, 57}, 24, Couleur::CelluleFixe);
  ui_->BitBtn1->setIcon(IconeGlyphe(Glyphe::Porte));
  // Mouse events of an item view arrive at its viewport and key events at the view, so the filter
  // is installed on both.
  ui_->SUni->viewport()->installEventFilter(this);
  // From the keyboard: the arrows move in the grid, Space or Enter takes the cell
  // as a click does, Tab goes on to the buttons, Escape presses the closing one.
  ui_->SUni->installEventFilter(this);
  ui_->SUni->setTabKeyNavigation(false);
  // NoUpdate moves the current cell without selecting it, giving the arrow keys a starting point.
  ui_->SUni->setCurrentCell(1, 3, QItemSelectionModel::NoUpdate);  // the first unit
  SurClic(ui_->BitBtn1, [this] { reject(); });
  Echap(ui_->BitBtn1);
  SurClic(ui_->Button1, [this] { Button1Click(); });
}

TFUnite::~TFUnite() = default;

void TFUnite::PrepGrille() {
  QTableWidget* g = ui_->SUni;
  Ecrit(g, 0, 0, QStringLiteral(" UNITES"));
  Ecrit(g, 1, 0, QStringLiteral(" Centre ") + QString::number(etat_.CtrCour));
  Ecrit(g, 2, 0, QStringLiteral(" No unité"));
  Ecrit(g, 3, 0, QStringLiteral(" O M S"));
  for (int r = 1; r <= 7; ++r) {
    const LigneUnite& l = LignesUnites[r - 1];
    Ecrit(g, 0, r, Nom(l.nom));
    Ecrit(g, 3, r, Nom(l.unite3));
    // Without an alternative unit the cell is left as it is.
    if (l.unite4) Ecrit(g, 4, r, Nom(l.unite4));
  }
}

bool TFUnite::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ui_->SUni->viewport() && e->type() == QEvent::MouseButtonRelease) {
    const QModelIndex i = ui_->SUni->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    // The release is not consumed: it goes on to the base filter below, unlike the choosing keys.
    if (i.isValid()) Rapporte([&] { SUniMouseUp(i.column(), i.row()); });
  }
  if (objet == ui_->SUni && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool choix =
        k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier, so that one is masked out. With Shift,
    // Ctrl or Alt held the key is no choice and passes on.
    if (choix && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      const QModelIndex i = ui_->SUni->currentIndex();
      if (i.isValid()) Rapporte([&] { SUniMouseUp(i.column(), i.row()); });
      // Consumed even when no cell is current, so the key does not go on to the table.
      return true;
    }
  }
  return Ecran::eventFilter(objet, e);
}

void TFUnite::SUniMouseUp(int c, int r) {
  // Columns 0 to 2 hold the row's name, its chosen unit and its code, which are not choices.
  if (c < 3) return;
  QTableWidget* g = ui_->SUni;
  Ecrit(g, 1, r, Texte(g, c, r));
  // The column number is the code: a click on column 4 of row 2 copies that cell's text to column
  // 1 and writes "4" in column 2.
  Ecrit(g, 2, r, QString::number(c));
}

void TFUnite::Button1Click() {
  bool complet = true;
  for (int r = 1; r <= 7; ++r) {
    const QString t = Texte(ui_->SUni, 2, r);
    if (t.isEmpty()) {
      BoiteMessage(QStringLiteral("Unités incomplètes"));
      complet = false;
    } else {
      // Column 2 holds the code as text, so "3" is stored as 3 for that row.
      etat_.Unite(r) = static_cast<uint16_t>(EntierDe(t));
    }
  }
  // The screen closes only when all seven rows have a code; otherwise it stays open for the
  // remaining choices.
  if (complet) accept();
}
