/*
 * Translates between the codes and texts of the region tables; codes start at 1, table indexes at
 * 0.
 */
#include "regles/Regions.h"

QString NomRegion(int code) {
  if (code < 1 || code > 26) return {};
  return QString::fromUtf8(Regions[code - 1].nom);
}

QStringList DepartementsDe(int region) {
  if (region < 1 || region > 26) return {};
  return QString::fromUtf8(Regions[region - 1].departements).split(u' ');
}

int CodeDepartement(const QString& texte) {
  // Special texts come first, since toInt would turn one with a letter into 0.
  for (const CodeDepDef& d : CodesDepSpeciaux)
    if (texte == QLatin1String(d.texte)) return d.code;
  return texte.toInt();
}

QString NomStructure(int code) {
  if (code < 1 || code > 5) return {};
  return QString::fromUtf8(Structures[code - 1].nomCourt);
}

QString TexteDepartement(int code) {
  for (const CodeDepDef& d : CodesDepSpeciaux)
    if (code == d.code) return QString::fromLatin1(d.texte);
  // The lists are searched by two-digit text, so 1 is looked up as "01", while 974 keeps its three
  // digits.
  const QString texte = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
  for (const RegionDef& r : Regions)
    if (QString::fromUtf8(r.departements).split(u' ').contains(texte)) return texte;
  return {};
}
