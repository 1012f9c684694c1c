#pragma once
// The evaluation screen: the synthesis list LVar, the class lists LPat1 .. LPat12
// of the line clicked, and the histograms drawn beside them.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/Ecran.h"

namespace Ui {
class TFEval;
}
struct Etat;
struct Ecrans;
class ListeClasse;
class QListView;

class TFEval : public Formulaire<Ui::TFEval> {
  Q_OBJECT
 public:
  TFEval(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TFEval() override;

  // The synthesis: its lines in LVar, and the included records in quality state
  // 0 (Edit3), 1 (Edit2) and 2 (Edit1).
  void Remplit(const QStringList& lignes, uint32_t complets, uint32_t incomplets,
               uint32_t aReviser);
  // The lines of LVar, as the screen shows them.
  QStringList Lignes() const;
  void CacheListes();

  // What is drawn on the screen beside its controls, in design pixels: texts at
  // their top-left corner, bars with their fill (none: outline only).
  struct Texte {
    QPoint place;
    QString texte;
  };
  struct Barre {
    QRect cadre;
    std::optional<QColor> fond;
  };
  struct Trace {
    std::vector<Texte> textes;
    std::vector<Barre> barres;
  };
  const Trace& Dessin() const { return trace_; }

  void LVarClick();
  void Button2Click();  // the overview of four histograms
  void Button3Click();  // the other half of the class lists
  void LPatClick(int k, int ligne);
  void BImpClick();  // "Impression Synthèse": the list as shown (ImprimeEval.cpp)

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void Peinture(QPainter& p) override;

 private:
  void Histogramme(int titre);
  void ListesClasses(int position);
  void MontreMoitie(bool premiere);

  Etat& etat_;
  Ecrans& ecrans_;
  std::array<QListView*, 12> vues_{};
  std::array<ListeClasse*, 12> listes_{};
  bool premiereMoitie_ = true;  // the half "<<  >>" leaves shown
  bool clavier_ = false;        // a key is being handled by the list
  Trace trace_;
};
