// The quality lists on a scaled screen.

#include <QPushButton>
#include <QListView>

#include "Banc.h"
#include "app/Menu3.h"
#include "kit/Forme.h"
#include "quality/Qual.h"

namespace {

class QualiteEchelle : public Banc {};

// On a wider display the lists' rows grow with their fonts, as the rest of the screen.
TEST_F(QualiteEchelle, LesLignesDesListesSuiventLEchelle) {
  Prepare(EnteteCentre(Centre42, 3), {FicheNumero(1, 0), FicheNumero(2, 1), FicheNumero(3, 2)});
  auto* u = ecrans.FQual;
  const struct {
    QListView* liste;
    int hauteur;  // as designed
  } listes[] = {{Trouve<QListView>(u, "LVal"), 14},
                {Trouve<QListView>(u, "LSus"), 15},
                {Trouve<QListView>(u, "LInc"), 15}};
  for (double f : {1.0, 2.0}) {
    SCOPED_TRACE(f);
    if (f != 1.0) Echelle(ecrans.FQual, f);
    modal.Puis([&](QDialog*) {
      for (const auto& l : listes) {
        SCOPED_TRACE(l.liste->objectName().toStdString());
        ASSERT_EQ(l.liste->model()->rowCount(), 1);
        EXPECT_EQ(l.liste->visualRect(l.liste->model()->index(0, 0)).height(),
                  static_cast<int>(l.hauteur * f));
      }
    });
    Trouve<QPushButton>(ecrans.TMenu3, "Button1")->click();  // "Qualité des fiches"
  }
  EXPECT_EQ(modal.Ouverts(), (QStringList{"TFQual", "TFQual"}));
}

}  // namespace
