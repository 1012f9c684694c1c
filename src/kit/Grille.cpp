/*
 * Sizes a table view to its cells, lets its grid lines be dragged, or pins it as a still display.
 * Dragging works through an event filter on the viewport, which sees the mouse before the table
 * does: a press on a line stores the header, section and starting size, moves resize from those
 * stored values, and the release clears them. The three functions set up a grid independently and
 * keep nothing between calls.
 */
#include "kit/Grille.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

namespace {

// Drags the grid line under the mouse: the section before it takes the new size.
class Traits : public QObject {
 public:
  // Tracking makes moves arrive with no button down, which the cursor change over a line needs.
  // The grid owns the filter, so it is deleted with it.
  explicit Traits(QTableView* g) : QObject(g), g_(g) { g->viewport()->setMouseTracking(true); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (tete_) {
          const int pos = tete_->orientation() == Qt::Horizontal ? p.x() : p.y();
          // Computed from the size at the press, not from the last move, so clamping leaves no
          // drift: a size of 60 pressed at 100 becomes 45 at 85, and 1 at 30.
          tete_->resizeSection(section_, std::max(1, taille_ + pos - depart_));
          return true;
        }
        Trait t = Sous(p);
        if (t.tete)
          g_->viewport()->setCursor(t.tete->orientation() == Qt::Horizontal ? Qt::SplitHCursor
                                                                            : Qt::SplitVCursor);
        else g_->viewport()->unsetCursor();
        return false;
      }
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        const QPoint p = m->position().toPoint();
        const Trait t = Sous(p);
        if (!t.tete) return false;
        tete_ = t.tete;
        section_ = t.section;
        taille_ = tete_->sectionSize(section_);
        depart_ = tete_->orientation() == Qt::Horizontal ? p.x() : p.y();
        return true;
      }
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (!tete_) return false;
        tete_ = nullptr;
        return true;
      default: return false;
    }
  }

 private:
  struct Trait {
    QHeaderView* tete = nullptr;
    int section = -1;
  };
  // The grid line within 3 pixels of p, columns first.
  Trait Sous(QPoint p) const {
    for (QHeaderView* h : {g_->horizontalHeader(), g_->verticalHeader()}) {
      const int pos = h->orientation() == Qt::Horizontal ? p.x() : p.y();
      for (int s = 0; s < h->count(); ++s) {
        // A section starting at 50 and 30 wide ends at 80 and answers from 77 to 83; where two
        // lines of a header are that close, the lower index wins.
        const int fin = h->sectionViewportPosition(s) + h->sectionSize(s);
        if (std::abs(pos - fin) <= 3) return {h, s};
      }
    }
    return {};
  }

  QTableView* g_;
  QHeaderView* tete_ = nullptr;
  int section_ = -1, taille_ = 0, depart_ = 0;
};

}  // namespace

void AjusteAuContenu(QTableView* g) {
  int l = 2 * g->frameWidth(), h = 2 * g->frameWidth();
  for (int c = 0; c < g->horizontalHeader()->count(); ++c) l += g->columnWidth(c);
  for (int r = 0; r < g->verticalHeader()->count(); ++r) h += g->rowHeight(r);
  g->resize(l, h);
}

void RedimensionnableALaSouris(QTableView* g) {
  for (QHeaderView* h : {g->horizontalHeader(), g->verticalHeader()}) {
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Interactive);
  }
  g->viewport()->installEventFilter(new Traits(g));
}

void Immobile(QTableView* g) {
  g->setFocusPolicy(Qt::NoFocus);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->setAutoScroll(false);
  g->setTabKeyNavigation(false);
  // A click, the wheel or a resize would otherwise move a grid wider than its frame.
  for (QScrollBar* b : {g->horizontalScrollBar(), g->verticalScrollBar()})
    QObject::connect(b, &QScrollBar::valueChanged, g, [b](int v) {
      // Setting the minimum fires this signal again, and the test ends the recursion there.
      if (v != b->minimum()) b->setValue(b->minimum());
    });
}
