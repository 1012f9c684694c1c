/*
 * Turns codes into Qt text; Codes joins the pairs of a coding into one line for the dictionary.
 */
#include "regles/Dictionnaire.h"

#include <QStringList>

QString Libelle(Codage c, int code) {
  const char* l = LibelleBrut(c, code);
  // Null rather than empty, so that callers can tell a missing label with isNull.
  return l ? QString::fromUtf8(l) : QString();
}

QString Codes(Codage c) {
  QStringList l;
  if (c == Codage::Structure) {
    l << QStringLiteral("0 = aucune");
    for (int k = 1; k <= 5; ++k) l << QStringLiteral("%1 = %2").arg(k).arg(Libelle(c, k));
  } else if (c == Codage::RegDep) {
    l << QStringLiteral(
        "octet haut : la région (1 à 26), octet bas : le département (2A = 101, "
        "2B = 102, 971 à 974 = 96 à 99) ; 0 = aucun");
  } else {
    int code;
    const char* t;
    for (int k = 0; CodeNumero(c, k, code, t); ++k)
      l << QStringLiteral("%1 = %2").arg(code).arg(QString::fromUtf8(t));
  }
  return l.join(QStringLiteral(" ; "));
}
