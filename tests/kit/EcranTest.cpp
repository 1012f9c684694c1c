#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>

#include "kit/Ecran.h"

namespace {
struct Cas {
  QPoint voulu;
  QSize client;
  QRect aire;
  QPoint place;
};
const QMargins Cadre(1, 20, 1, 1);
}  // namespace

TEST(EcranTest, AClientAreaStandsWholeAtItsPlaceWithItsTitleBarWhereThereIsRoom) {
  const Cas cas[] = {
      {{100, 120}, {400, 300}, {0, 0, 1366, 768}, {100, 120}},      // fits: its own place
      {{-1, -2}, {638, 452}, {0, 0, 640, 480}, {0, 20}},            // at the origin: bar shown
      {{169, -4}, {1021, 723}, {0, 0, 1366, 768}, {169, 20}},       // the design's x is kept
      {{-1, -2}, {638, 470}, {0, 0, 640, 480}, {0, 10}},            // as much bar as there is room
      {{-1, -2}, {638, 480}, {0, 0, 640, 480}, {0, 0}},             // no room: the client whole
      {{500, 400}, {400, 300}, {0, 0, 640, 480}, {240, 180}},       // past the corner: moved in
      {{0, 0}, {400, 300}, {0, 30, 1366, 738}, {0, 50}},            // below a top panel
      {{1400, 10}, {400, 300}, {1366, 0, 1920, 1080}, {1400, 20}},  // a second display
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PlaceFenetre(c.voulu, c.client, Cadre, c.aire), c.place)
        << c.voulu.x() << "," << c.voulu.y() << " " << c.client.width() << "x" << c.client.height();
}
