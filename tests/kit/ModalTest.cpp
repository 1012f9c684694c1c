/*
 * Checks that a ScriptModal drives modal dialogs from a queue of actions, one for each dialog
 * opened, even when one dialog opens another.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "kit/Boites.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Ecran.h"
#include "kit/Forme.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "kit/Style.h"
#include "kit/Systeme.h"
#include "store/ErreurES.h"

TEST(Modal, ActionsRunInsideEachModalScreenInOrder) {
  ScriptModal script;
  QDialog exterieur, interieur;
  exterieur.setObjectName("Exterieur");
  interieur.setObjectName("Interieur");
  bool vuOuvert = false;
  // The Modal call in this action blocks until interieur has taken the second action and closed,
  // so exterieur is accepted last.
  script.Puis([&](QDialog* d) {
    vuOuvert = d->isVisible();
    EXPECT_EQ(Modal(&interieur), QDialog::Accepted);  // nested screen takes the next action
    d->accept();
  });
  script.Puis([](QDialog* d) { d->accept(); });
  EXPECT_EQ(Modal(&exterieur), QDialog::Accepted);
  EXPECT_TRUE(vuOuvert);
  EXPECT_FALSE(exterieur.isVisible());
  // With nothing queued a screen closes at once, rejected.
  EXPECT_EQ(Modal(&interieur), QDialog::Rejected);
  // Names are recorded on opening, so Exterieur comes before the dialog nested in it.
  EXPECT_EQ(script.Ouverts(), (QStringList{"Exterieur", "Interieur", "Interieur"}));
}
