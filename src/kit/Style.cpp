/*
 * Asks the base style first, then scales only the four mark sizes; without a widget to give the
 * scale, the base value stands.
 */
#include "kit/Style.h"

#include "kit/Forme.h"

int StyleEchelle::pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const {
  const int v = QProxyStyle::pixelMetric(m, o, w);
  switch (m) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return w ? Echelonne(w, v) : v;
    default: return v;
  }
}
