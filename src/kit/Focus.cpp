/*
 * Helps keyboard and screen-reader users find their way on a screen. One filter on the application
 * follows the focus events and moves a ring around the focused control, each window having its own
 * ring, made at first need and found again by its object name. The other two public helpers read
 * the screen as it stands when called: one chooses where Tab enters each radio group, the other
 * names input controls after the captions around them. Their results do not follow later changes
 * until they are called again.
 */
#include "kit/Focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "kit/Forme.h"

// Relative luminance, from 0 for black to 1 for white; the channels are made linear before they
// are weighted, so pure red gives 0.2126.
double Luminance(const QColor& c) {
  auto lineaire = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}

// The order of the colours does not matter: 1 for equal ones, 1.05 / 0.05 = 21 for black and
// white.
double Contraste(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {
// Cadre has no Q_OBJECT, so findChild cannot tell it from another QWidget by type: the name does,
// and no other direct child of a window may bear it.
constexpr char kCadre[] = "CadreFocus";

// The frame: a child of the screen above every control, its mask the ring alone.
class Cadre : public QWidget {
 public:
  explicit Cadre(QWidget* ecran) : QWidget(ecran) {
    setObjectName(QString::fromLatin1(kCadre));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  void Entoure(QWidget* w) {
    QWidget* ecran = parentWidget();
    const int e = std::max(2, Echelonne(w, 2));
    const QRect controle(w->mapTo(ecran, QPoint(0, 0)), w->size());
    const QRect tour = controle.adjusted(-e, -e, e, e).intersected(ecran->rect());
    // Hidden before the grab, or the old ring would be in the picture.
    hide();
    // What the ring covers, then each of its pixels black or white against it.
    const QImage dessous = ecran->grab(tour).toImage().convertToFormat(QImage::Format_RGB32);
    image_ = QImage(tour.size(), QImage::Format_RGB32);
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x) {
        // On a high-density display the grab has more pixels than the ring's logical size: at a
        // ratio of 2, x = 10 reads column 20.
        const QColor c = dessous.pixelColor(x * dessous.width() / image_.width(),
                                            y * dessous.height() / image_.height());
        // At 0.179 black and white contrast equally, about 4.6 to 1, since (0.179 + 0.05)² is
        // about 1.05 x 0.05. Each side of it, the better one is taken.
        image_.setPixelColor(x, y, Luminance(c) > 0.179 ? Qt::black : Qt::white);
      }
    setGeometry(tour);
    // The mask is in the ring's own coordinates: a control at (10, 10) with a margin of 2 puts the
    // ring at (8, 8) and the hole at (2, 2).
    setMask(QRegion(rect()).subtracted(QRegion(controle.translated(-tour.topLeft()))));
    raise();
    show();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

Cadre* CadreDe(QWidget* ecran, bool cree) {
  // Direct children only, so that a child window's ring is not taken for this window's.
  auto* c = ecran->findChild<Cadre*>(QString::fromLatin1(kCadre), Qt::FindDirectChildrenOnly);
  if (!c && cree) c = new Cadre(ecran);
  return c;
}

class Suivi : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
    // Focus events also reach QWindow objects, for which the cast gives null.
    auto* w = qobject_cast<QWidget*>(o);
    // Controls of screens, dialogs and message boxes; not of pop-up lists and menus.
    if (!w || w->isWindow() ||
        (w->window()->windowType() != Qt::Window && w->window()->windowType() != Qt::Dialog))
      return false;
    if (e->type() == QEvent::FocusIn) {
      if (w->isVisible()) CadreDe(w->window(), true)->Entoure(w);
    } else if (Cadre* c = CadreDe(w->window(), false)) {
      c->hide();
    }
    // The event always goes on to its control; the filter only watches.
    return false;
  }
};
}  // namespace

void SuitFocus() {
  // Each screen may call this, but one filter serves them all. The QPointer turns null when the
  // application deletes it, so a later application gets a new one.
  static QPointer<Suivi> suivi;
  if (!suivi && qApp) {
    suivi = new Suivi(qApp);
    qApp->installEventFilter(suivi);
  }
}

void EntreesRadios(QWidget* ecran) {
  std::map<QWidget*, std::vector<QRadioButton*>> groupes;
  // findChildren also goes into child windows, whose buttons the window test leaves out.
  for (QRadioButton* b : ecran->findChildren<QRadioButton*>())
    if (b->window() == ecran && b->autoExclusive()) groupes[b->parentWidget()].push_back(b);
  for (auto& [parent, boutons] : groupes) {
    if (std::any_of(boutons.begin(), boutons.end(), [](QRadioButton* b) { return b->hasFocus(); }))
      continue;
    QRadioButton* entree = nullptr;
    for (QRadioButton* b : boutons)
      if (b->isChecked()) entree = b;
    // Without a ticked button, the first usable one. isVisibleTo() also works before the screen
    // itself is shown.
    for (auto b = boutons.begin(); !entree && b != boutons.end(); ++b)
      if ((*b)->isEnabled() && (*b)->isVisibleTo(ecran)) entree = *b;
    if (!entree) continue;
    for (QRadioButton* b : boutons) {
      const int p = b->focusPolicy();
      // Only the Tab bit changes, so the other buttons can still take the focus by a click.
      b->setFocusPolicy(
          static_cast<Qt::FocusPolicy>(b == entree ? p | Qt::TabFocus : p & ~Qt::TabFocus));
    }
  }
}

namespace {
// An input control; for boxes and radio buttons, those with a caption when `legende`,
// else those without.
bool Saisie(const QWidget* w, bool legende) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w))
    return (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) &&
           b->text().isEmpty() != legende;
  return !legende &&
         (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
          qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w));
}
}  // namespace

// Gathers the captions first, then gives each unnamed input the best placed ones. Places are all
// mapped to the screen, so that captions and controls on different panels compare.
void NommeSaisies(QWidget* ecran) {
  // The captions a user reads: labels, and the captions of boxes that head a column.
  struct Legende {
    QRect place;
    QString texte;
    const QWidget* parent;
    bool tete;  // only as a column head
  };
  std::vector<Legende> legendes;
  for (const QWidget* w : ecran->findChildren<QWidget*>()) {
    if (w->window() != ecran) continue;
    QString t;
    if (auto* l = qobject_cast<const QLabel*>(w);
        l && l->pixmap().isNull() && !Qt::mightBeRichText(l->text()))
      t = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w); b && Saisie(b, true)) t = b->text();
    // Line breaks become spaces and shortcut marks go: "&Poids" is read as "Poids".
    t = t.simplified().remove(u'&');
    if (!t.isEmpty())
      legendes.push_back({QRect(w->mapTo(ecran, QPoint(0, 0)), w->size()), t, w->parentWidget(),
                          !qobject_cast<const QLabel*>(w)});
  }
  for (QWidget* w : ecran->findChildren<QWidget*>()) {
    if (w->window() != ecran || !Saisie(w, false) || !w->accessibleName().isEmpty()) continue;
    const QRect r(w->mapTo(ecran, QPoint(0, 0)), w->size());
    // The nearest label on the left whose line crosses the control's middle, and the
    // nearest caption above that spans some of its width, the closest to its middle
    // first; those on the control's own panel before any other.
    const Legende* gauche = nullptr;
    const Legende* tete = nullptr;
    // Pairs compare their first member first, and false comes before true: a caption on the same
    // panel 200 pixels away beats one elsewhere at 5. On a tie the first found stays.
    std::pair<bool, int> ecart{true, std::numeric_limits<int>::max()};
    std::tuple<bool, int, int> ecartTete{true, std::numeric_limits<int>::max(), 0};
    for (const Legende& g : legendes) {
      const bool ailleurs = g.parent != w->parentWidget();
      const QRect& p = g.place;
      // Tolerates a small overlap: for a control starting at x = 100, a label whose last column is
      // 102 still counts as on its left.
      if (!g.tete && p.right() <= r.left() + 2 && p.top() <= r.center().y() &&
          p.bottom() >= r.center().y()) {
        const std::pair<bool, int> e{ailleurs, r.left() - p.right()};
        if (e < ecart) {
          ecart = e;
          gauche = &g;
        }
      }
      if (p.bottom() <= r.top() + 2 && p.left() <= r.right() && p.right() >= r.left()) {
        const std::tuple<bool, int, int> e{ailleurs, r.top() - p.bottom(),
                                           std::abs(p.center().x() - r.center().x())};
        if (e < ecartTete) {
          ecartTete = e;
          tete = &g;
        }
      }
    }
    QStringList nom;
    if (gauche) nom << gauche->texte;
    // A box or radio button in a grid needs both row and column: "Matin" on the left and "Oui"
    // above give "Matin Oui". Other inputs take the head only when no label stands on the left.
    if (tete && (qobject_cast<QAbstractButton*>(w) || !gauche)) nom << tete->texte;
    if (nom.isEmpty()) nom << ecran->windowTitle();  // a help box's memo, say
    w->setAccessibleName(nom.join(u' '));
  }
}
