#pragma once
// The program's style: the toolkit's own, with the check boxes' and radio buttons'
// marks drawn in the scale of their screen, as every other part of a scaled screen.

#include <QProxyStyle>

class StyleEchelle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr,
                  const QWidget* w = nullptr) const override;
};
