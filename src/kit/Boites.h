#pragma once
// Message boxes: kind, text, named French buttons, optional screen position.
// Tests install a Repondeur that answers from a queue and records every box.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

enum class Genre { Erreur, Avertissement, Confirmation, Information, Message };
enum class Bouton { Aucun, Oui, Non, Interrompre, OK, Annuler, EnregistrerPdf, Ouvrir };

QString TitreDe(Genre g);
QString TexteDe(Bouton b);

struct BoiteVue {
  Genre genre;
  QString texte;
  QList<Bouton> boutons;
  std::optional<QPoint> position;
  Bouton sinon;  // the answer of the box closed otherwise (close box, Escape)
};

// The answer of a box closed with its close box or Escape when the caller names
// none: a single button's own; else the one that changes nothing: Interrompre,
// Annuler, then Non, where the box has it.
Bouton ReponseSinon(const QList<Bouton>& boutons);

// Shows a modal box and returns the button pressed, or `sinon` (by default
// ReponseSinon) when it is closed otherwise. A word too long for a line (a file's
// full name) is wrapped after its separators. A box given a position is placed
// there, moved up and left as far as it takes to stand wholly on its screen.
Bouton Boite(Genre genre, const QString& texte, const QList<Bouton>& boutons = {Bouton::OK},
             std::optional<QPoint> position = std::nullopt,
             std::optional<Bouton> sinon = std::nullopt);

// Top-left corner at which a frame of this size is wholly on `ecran`, as near
// `voulu` as it can be: a position that fits is kept.
QPoint DansEcran(QPoint voulu, QSize taille, const QRect& ecran);

// Shorthands for the kinds with a single OK button.
inline void BoiteErreur(const QString& t, std::optional<QPoint> p = std::nullopt) {
  Boite(Genre::Erreur, t, {Bouton::OK}, p);
}
inline void BoiteAvertissement(const QString& t) { Boite(Genre::Avertissement, t); }
inline void BoiteMessage(const QString& t) { Boite(Genre::Message, t); }
inline void BoiteInformation(const QString& t) { Boite(Genre::Information, t); }

// Scripted answers for tests: while one is installed no real box is shown.
// Each box takes the next queued answer, or its first button when none is queued;
// a queued Aucun closes the box otherwise, which gives the box's `sinon`.
class Repondeur {
 public:
  Repondeur();
  ~Repondeur();
  Repondeur(const Repondeur&) = delete;
  Repondeur& operator=(const Repondeur&) = delete;

  void Repond(Bouton b) { reponses_.push_back(b); }
  const std::vector<BoiteVue>& Vues() const { return vues_; }
  QStringList Textes() const;
  void Efface() { vues_.clear(); }

  Bouton Prend(const BoiteVue& vue);
  static Repondeur* Actif();

 private:
  std::deque<Bouton> reponses_;
  std::vector<BoiteVue> vues_;
  Repondeur* precedent_;
};

// Real boxes while it lives, whatever answerer is installed: for the tests of what
// a shown box does to the windows around it.
class SansRepondeur {
 public:
  SansRepondeur();
  ~SansRepondeur();
  SansRepondeur(const SansRepondeur&) = delete;
  SansRepondeur& operator=(const SansRepondeur&) = delete;

 private:
  Repondeur* suspendu_;
};
