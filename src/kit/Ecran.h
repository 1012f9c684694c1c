#pragma once
// Base of every screen: a top-level window that can be shown modally through
// Modal() or without waiting, painted with the shaded background when asked.
// Formulaire<Forme> owns a screen's designer form and gives it its look.

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <memory>
#include <optional>

#include "kit/Dessins.h"

class QAbstractButton;

// Where a window's client area of this size goes on the available area `aire`, framed
// by `cadre`: at `voulu` where it stands whole there, else moved as little as it takes;
// then as far down as it takes to show the title bar, while the client stays whole.
QPoint PlaceFenetre(QPoint voulu, QSize client, QMargins cadre, const QRect& aire);

class Ecran : public QDialog {
  Q_OBJECT
 public:
  enum class Bordure { Systeme, Minimise, SystemeMinMax, Aucune, Dialogue };
  explicit Ecran(QWidget* parent = nullptr);

  void FixeBordure(Bordure b);
  // The shaded background follows *option, drawn in the screen's scale; lines stop
  // at the designed x largeur (-1: across the whole screen).
  void FixeDegrade(const bool* option, int largeur = -1) {
    degrade_ = option;
    largeurDegrade_ = largeur;
  }
  // Shows without waiting and brings to the front. Shown while a modal screen runs,
  // it becomes that screen's child window first, or it could not take input.
  void Montre();
  // Makes the screen a child window of proprietaire (none: a window of its own),
  // keeping its place.
  void Attache(QWidget* proprietaire);
  // Under a window manager, puts the client area where PlaceFenetre says: from the
  // place its form or caller gave, or centred with its frame when it has none.
  // Runs at each showing, and again once the frame's size is known.
  void Place();

 protected:
  // How a screen looks once its form is set up.
  struct Allure {
    Bordure bordure = Bordure::Systeme;
    const bool* degrade = nullptr;  // the shaded background's option, if it has one
    int largeurDegrade = -1;
    bool place = false;  // at the place its form names ("place")
    bool fixe = false;   // its size cannot change
  };
  // The form's own look (AppliqueForme), then border, size, place and shading.
  void Apprete(const Allure& a);
  // A button that closes the screen (accept), with its glyph.
  void Ferme(QAbstractButton* b, Glyphe g = Glyphe::Retour);
  // Escape clicks b, the button that leaves the screen.
  void Echap(QAbstractButton* b) { echap_ = b; }
  // A small dialog: dialog border, fixed size, centred on the display when shown,
  // focus on `focus` then; OK runs Valide() and closes, Annuler runs Annule() and
  // closes, Escape answers Annuler.
  void FaitDialogue(QAbstractButton* ok, QAbstractButton* annuler, QWidget* focus = nullptr);
  virtual void Valide() {}
  virtual void Annule() {}

  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Escape clicks the button that leaves the screen (a dialog's Annuler), if it
  // has one, and closes nothing otherwise; Enter clicks the focused button, or else
  // the button the form declares default.
  void keyPressEvent(QKeyEvent* e) override;
  // Tab enters each radio group at its ticked option, or at its first.
  bool focusNextPrevChild(bool suivant) override;
  // Extra drawing of a screen, after the background.
  virtual void Peinture(class QPainter&) {}

 private:
  const bool* degrade_ = nullptr;
  int largeurDegrade_ = -1;
  QAbstractButton* echap_ = nullptr;  // clicked by Escape
  bool dialogue_ = false;             // a dialog: centred when shown
  QWidget* focus_ = nullptr;          // a dialog's first focus
  QPoint lieu_;                       // the client's place as given
  bool centre_ = false;               // none given: centred
  std::optional<QPoint> posee_;       // where Place() last put it
  QMargins cadreVu_;                  // the frame Place() went by
  bool revoirCadre_ = false;
};

// A screen with its designer form Forme (Ui::TTMenu2, ...), private to the screen:
// other screens call its named operations. A screen declares its destructor and
// defaults it in its unit, where the form is known.
template <class Forme>
class Formulaire : public Ecran {
 protected:
  Formulaire(QWidget* parent, const Allure& a) : Ecran(parent), ui_(std::make_unique<Forme>()) {
    ui_->setupUi(this);
    Apprete(a);
  }
  ~Formulaire() override = default;

  const std::unique_ptr<Forme> ui_;
};
