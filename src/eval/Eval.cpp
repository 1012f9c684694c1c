#include "eval/Eval.h"

#include <QAbstractListModel>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QScopedValueRollback>
#include <bit>

#include "ecrans/AppelFib.h"
#include "ecrans/Ecrans.h"
#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "regles/Conversions.h"
#include "regles/Histogramme.h"
#include "regles/Synthese.h"
#include "regles/Entete.h"
#include "store/Donnees.h"
#include "store/Etat.h"
#include "ui_TFEval.h"

// One class list: its heading item, then record numbers in file order.
class ListeClasse : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(numeros_.size()) + 1;
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    if (role == Qt::SizeHintRole) return QSize(0, hauteur_);
    if (role != Qt::DisplayRole) return {};
    return i.row() == 0 ? entete_
                        : QString::number(numeros_[static_cast<std::size_t>(i.row() - 1)]);
  }
  // Empties the list down to its heading; the numbers follow with Publie().
  void Vide(const QString& entete, int hauteur) {
    beginResetModel();
    entete_ = entete;
    hauteur_ = hauteur;
    numeros_.clear();
    endResetModel();
  }
  void Publie(std::vector<uint16_t>& numeros) {
    beginResetModel();
    numeros_.swap(numeros);
    endResetModel();
  }

 private:
  QString entete_;
  int hauteur_ = 14;
  std::vector<uint16_t> numeros_;
};

namespace {

QColor EnCouleur(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// The four histograms of the overview: block title line, where the title goes,
// the left edge of the first bar and the baseline.
struct Apercu {
  int titre;
  QPoint placeTitre;
  int gauche, base;
};
constexpr Apercu Apercus[] = {
    {2, {10, 90}, 5, 200},       // HbA1C
    {9, {260, 90}, 225, 200},    // blood pressure
    {14, {10, 290}, 5, 400},     // body mass
    {19, {260, 290}, 225, 400},  // cholesterol
};
constexpr int LargeurBarre = 45;

}  // namespace

TFEval::TFEval(Etat& etat, Ecrans& ecrans, QWidget* parent)
    // The shading stops short of the list area, which stays navy.
    : Formulaire(parent, {.degrade = &etat.FondDegrade, .largeurDegrade = 400}),
      etat_(etat),
      ecrans_(ecrans) {
  Ferme(ui_->BitBtn1);
  Echap(ui_->BitBtn1);
  SurClic(ui_->Button2, [this] { Button2Click(); });
  SurClic(ui_->Button3, [this] { Button3Click(); });
  SurClic(ui_->BImp, [this] { BImpClick(); });
  Relie(ui_->LVar, &QListWidget::clicked, [this] { LVarClick(); });
  // A line reached with the keys acts as a click on it (the mouse's own click acts
  // once, and the line Qt makes current when the list takes the focus does nothing).
  Relie(ui_->LVar, &QListWidget::currentRowChanged, [this] {
    if (clavier_) LVarClick();
  });
  ui_->LVar->installEventFilter(this);
  // Lines too long for the lists are cut at their edge, as on the printed page.
  ui_->LVar->setTextElideMode(Qt::ElideNone);
  ui_->LVar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  vues_ = {ui_->LPat1, ui_->LPat2, ui_->LPat3, ui_->LPat4,  ui_->LPat5,  ui_->LPat6,
           ui_->LPat7, ui_->LPat8, ui_->LPat9, ui_->LPat10, ui_->LPat11, ui_->LPat12};
  for (int k = 0; k < 12; ++k) {
    QListView* v = vues_[k];
    listes_[k] = new ListeClasse(v);
    v->setModel(listes_[k]);
    v->setUniformItemSizes(true);
    v->setTextElideMode(Qt::ElideNone);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setLayoutMode(QListView::Batched);  // long lists are laid out while idle
    v->setBatchSize(500);
    Relie(v, &QListView::clicked, [this, k, v] { LPatClick(k + 1, v->currentIndex().row()); });
  }
}

TFEval::~TFEval() = default;

void TFEval::Remplit(const QStringList& lignes, uint32_t complets, uint32_t incomplets,
                     uint32_t aReviser) {
  ui_->Edit1->setText(QString::number(aReviser));
  ui_->Edit2->setText(QString::number(incomplets));
  ui_->Edit3->setText(QString::number(complets));
  QListWidget* l = ui_->LVar;
  l->clear();
  l->addItems(lignes);
  const QSize hauteur(0, Echelonne(this, 15));
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSizeHint(hauteur);
}

QStringList TFEval::Lignes() const {
  QStringList l;
  for (int i = 0; i < ui_->LVar->count(); ++i) l << ui_->LVar->item(i)->text();
  return l;
}

void TFEval::CacheListes() {
  for (QListView* v : vues_) v->hide();
}

void TFEval::MontreMoitie(bool premiere) {
  premiereMoitie_ = premiere;
  for (int k = 0; k < 12; ++k) vues_[k]->setVisible((k < 6) == premiere);
}

bool TFEval::eventFilter(QObject* o, QEvent* e) {
  if (o == ui_->LVar && e->type() == QEvent::KeyPress) {
    // Handled here so that the change it makes is known to come from a key; a key
    // the list ignores goes on to the screen.
    const QScopedValueRollback<bool> touche(clavier_, true);
    if (static_cast<QObject*>(ui_->LVar)->event(e) && e->isAccepted()) return true;
  }
  return Formulaire<Ui::TFEval>::eventFilter(o, e);
}

void TFEval::showEvent(QShowEvent* e) {
  Ecran::showEvent(e);
  // The first showing after a synthesis draws the overview by itself.
  if (etat_.HistoAuto) {
    etat_.HistoAuto = false;
    Button2Click();
  }
}

void TFEval::LVarClick() {
  premiereMoitie_ = true;
  CacheListes();
  trace_ = {};
  update();
  const int p = ui_->LVar->currentRow();
  switch (RoleDe(p)) {
    case Role::Titre:
      ui_->Button3->hide();
      Histogramme(p);
      return;
    case Role::Resultat: ListesClasses(p); return;
    case Role::Inerte: return;
  }
}

void TFEval::Histogramme(int titre) {
  const QStringList lignes = Lignes();
  trace_.textes.push_back({{50, 140}, lignes[titre]});
  const std::vector<::Barre> barres = BarresDe(lignes, titre);
  for (int i = 1; i <= static_cast<int>(barres.size()); ++i) {
    const int h = barres[i - 1].hauteur;
    const int x = 5 + LargeurBarre * (i - 1);
    trace_.textes.push_back({{x + 15, 280 - h}, barres[i - 1].libelle});
    trace_.barres.push_back({QRect(x, 300 - h, LargeurBarre, h), EnCouleur(CouleurBarre(i))});
  }
}

void TFEval::Button2Click() {
  ui_->Button3->hide();
  CacheListes();
  trace_ = {};
  const QStringList lignes = Lignes();
  for (int rang = 0; rang < 4; ++rang) {
    const Apercu& a = Apercus[rang];
    if (a.titre >= lignes.size()) break;  // nothing synthesised yet
    trace_.textes.push_back({a.placeTitre, lignes[a.titre]});
    const std::vector<::Barre> barres = BarresDe(lignes, a.titre);
    for (int i = 1; i <= static_cast<int>(barres.size()); ++i) {
      const int h = barres[i - 1].hauteur;
      const int x = a.gauche + LargeurBarre * (i - 1);
      trace_.textes.push_back({{x + 15, a.base - 20 - h}, barres[i - 1].libelle});
      const std::optional<Rgb> fond = CouleurApercu(rang, i);
      trace_.barres.push_back({QRect(x, a.base - h, LargeurBarre, h),
                               fond ? std::optional<QColor>(EnCouleur(*fond)) : std::nullopt});
    }
  }
  trace_.textes.push_back(
      {{20, 440}, QStringLiteral("Clicquez sur un titre de la liste pour voir l'histogramme")});
  trace_.textes.push_back(
      {{20, 460}, QStringLiteral("Clicquez sur un résultat pour voir les numéros de fiche")});
  trace_.textes.push_back(
      {{20, 480}, QStringLiteral("Clicquez sur un numéro de fiche pour voir la fiche")});
  update();
}

void TFEval::ListesClasses(int position) {
  trace_.textes.push_back(
      {{80, 90}, QStringLiteral("Listes des numéros de Fiches pour chaque Classe")});
  MontreMoitie(true);
  const int hauteur = Echelonne(this, 14);
  for (int k = 0; k < 12; ++k)
    listes_[k]->Vide(QString::fromStdString(EnteteListe(k + 1, position)), hauteur);
  ui_->Button3->show();

  std::array<std::vector<uint16_t>, 12> numeros;
  auto publie = [&] {
    for (int k = 0; k < 12; ++k) listes_[k]->Publie(numeros[k]);
  };
  try {
    // Always the centre's file; a failed open reads nothing and the close reports it.
    Donnees fichier(etat_, "FIB.DAT", Donnees::Lecture);
    if (fichier.Ouvert()) {
      etat_.FibCour = fichier.LitEntete();
      etat_.CtrCour = etat_.CurFib.NumCentre;
      // A record opened from a list comes back to this count.
      etat_.FibSauve = etat_.FibCour;
      const ParamSynthese p = ParamsDe(etat_.TypeEval, etat_.AnCour, etat_.CurFib);
      fichier.Parcours([&](long n) {
        if (!Incluse(etat_.CurFib, p.typeEval)) return;
        for (uint32_t bits = ClassesDe(position, etat_.CurFib, p); bits; bits &= bits - 1)
          numeros[std::countr_zero(bits)].push_back(static_cast<uint16_t>(n));
      });
    }
    fichier.Ferme();
  } catch (...) {
    publie();  // what was found before the failure
    throw;
  }
  publie();
}

void TFEval::Button3Click() { MontreMoitie(!premiereMoitie_); }

void TFEval::LPatClick(int k, int ligne) {
  if (ligne < 0) return;
  const QString texte = listes_[k - 1]->index(ligne).data().toString();
  etat_.FibCour = EntierDe(texte);  // a heading is no number: the general error report
  AppelFib(etat_, ecrans_);
}

void TFEval::Peinture(QPainter& p) {
  if (trace_.textes.empty() && trace_.barres.empty()) return;
  p.save();
  // Drawings follow the screen's scale, like its controls.
  p.scale(Facteur(this), Facteur(this));
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPointSize(10);
  fonte.setBold(true);
  p.setFont(fonte);
  // A bar is drawn after its label and its title, so that no text band notches it;
  // no label reaches a bar drawn before it.
  p.setPen(Couleur::Blanc);
  for (const Texte& t : trace_.textes) {
    const QRect r(t.place, p.fontMetrics().size(0, t.texte));
    p.fillRect(r, Couleur::Navy);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.texte);
  }
  p.setPen(QPen(Couleur::Bleu, 1));
  for (const Barre& b : trace_.barres) {
    p.setBrush(b.fond.value_or(Couleur::Navy));
    // The right and bottom edges belong to the next bar and the baseline.
    p.drawRect(
        QRect(b.cadre.topLeft(), QSize(b.cadre.width() - 1, std::max(b.cadre.height() - 1, 0))));
  }
  p.restore();
}
