/*
 * Gives the table as typed cells and describes it as a dictionary, using the columns and
 * conversions of Export.cpp so that both outputs rest on the same rules. CelluleDe for a column
 * handles what depends on the options and leaves plain field reading to CelluleDe for a Champ.
 * LibelleOctet decides the label of a code, both for the cells here and, through the object
 * LibellesDesPages returns, for the CSV writer.
 */
#include "regles/ExportTable.h"

#include <cstring>
#include <string_view>

#include "regles/Conversions.h"
#include "regles/Dictionnaire.h"
#include "regles/Regions.h"
#include "regles/Unites.h"

namespace {

template <class T>
T Lit(const FibRec& r, std::size_t position) {
  T v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + position, sizeof v);
  return v;
}

// The bytes of a text field up to its padding.
std::string_view Octets(const FibRec& r, const Champ& c) {
  const char* p = reinterpret_cast<const char*>(&r) + c.position;
  // Only trailing zero bytes are dropped; a trailing space stays.
  std::size_t n = c.taille;
  while (n > 0 && p[n - 1] == '\0') --n;
  return {p, n};
}

}  // namespace

// The mark of an empty field, 255, -1 or -1.0 by kind, leaves the cell as constructed. Etat and
// Naturel16 have no such mark, so their 255 and 65535 are numbers.
Cellule CelluleDe(const Champ& c, const FibRec& r) {
  Cellule cell;
  auto nombre = [&](double v) {
    cell.sorte = Cellule::Sorte::Nombre;
    cell.nombre = v;
  };
  switch (c.sorte) {
    case Sorte::Octet:
      if (uint8_t v = Lit<uint8_t>(r, c.position); v != 255) nombre(v);
      break;
    case Sorte::Etat: nombre(Lit<uint8_t>(r, c.position)); break;
    case Sorte::Entier16:
      if (int16_t v = Lit<int16_t>(r, c.position); v != -1) nombre(v);
      break;
    case Sorte::Naturel16: nombre(Lit<uint16_t>(r, c.position)); break;
    case Sorte::Reel:
      if (float v = Lit<float>(r, c.position); v != -1.0f) {
        // The double of the shortest text, unless it would not read back.
        const double d = std::strtod(TexteCourt(v).c_str(), nullptr);
        // 5.6 held as a float widens to about 5.5999999, so the double is read from the short text
        // and stays 5.6. strtod follows the locale: where the decimal sign is a comma it stops at
        // 5, the comparison fails and the plain widening is used. NaN never equals itself, hence
        // its own test.
        nombre(static_cast<float>(d) == v || v != v ? d : static_cast<double>(v));
      }
      break;
    case Sorte::Car:
    case Sorte::Texte:
      if (std::string_view o = Octets(r, c); !o.empty()) {
        cell.sorte = Cellule::Sorte::Texte;
        QString t;
        for (char ch : o) t += DeCarCp1252(ch);
        cell.texte = t.toStdString();
      }
      break;
  }
  return cell;
}

namespace {
// The label of a code stored in a one-byte field: empty for an empty answer, the
// number for a code without a label.
QString LibelleOctet(const Champ& c, int v) {
  const Codage codage = SensDe(c.nom).codage;
  // The coding is asked first, so a 255 or a 0 that has a label shows it; without one it may count
  // as empty.
  if (const QString l = Libelle(codage, v); !l.isNull()) return l;
  if ((v == 255 && c.sorte != Sorte::Etat) || (v == 0 && codage == Codage::Structure)) return {};
  return QString::number(v);
}
QString NomRegionDe(uint16_t regDep) { return NomRegion(regDep >> 8); }
QString TexteDepartementDe(uint16_t regDep) { return TexteDepartement(regDep & 0xFF); }
}  // namespace

Cellule CelluleDe(const Colonne& c, long slot, const FibRec& r, const OptionsExport& o) {
  using Q = Colonne::Quoi;
  Cellule cell;
  auto texte = [&cell](const QString& t) {
    if (t.isEmpty()) return;
    cell.sorte = Cellule::Sorte::Texte;
    cell.texte = t.toStdString();
  };
  switch (c.quoi) {
    case Q::Fiche:
      cell.sorte = Cellule::Sorte::Nombre;
      cell.nombre = static_cast<double>(slot);
      break;
    case Q::Valeur: {
      if (c.ligne && Convertie(c.ligne, o)) {
        float v = Lit<float>(r, c.champ->position);
        if (v != -1.0f) v = EnReference(c.ligne, v);
        // The converted value goes into a copy of the record and is read through the field's usual
        // path, so the empty mark and the decimal text follow one rule. The caller's record stays
        // as stored.
        FibRec copie = r;
        std::memcpy(reinterpret_cast<unsigned char*>(&copie) + c.champ->position, &v, 4);
        return CelluleDe(*c.champ, copie);
      }
      return CelluleDe(*c.champ, r);
    }
    case Q::Date:
      // cell.date may be filled even when LitDate fails; sorte says whether it counts.
      if (LitDate(r.DateFib, cell.date)) cell.sorte = Cellule::Sorte::Date;
      break;
    case Q::Unite: texte(QString::fromStdString(UniteExportee(c.ligne, o))); break;
    case Q::Libelle: {
      const Cellule code = CelluleDe(*c.champ, r);
      if (code.sorte == Cellule::Sorte::Nombre)
        texte(LibelleOctet(*c.champ, static_cast<int>(code.nombre)));
      else if (c.champ->sorte == Sorte::Octet) texte(LibelleOctet(*c.champ, 255));
      break;
    }
    case Q::Region: texte(NomRegionDe(Lit<uint16_t>(r, c.champ->position))); break;
    case Q::Departement: texte(TexteDepartementDe(Lit<uint16_t>(r, c.champ->position))); break;
  }
  return cell;
}

std::vector<std::array<QString, 6>> Dictionnaire(const OptionsExport& o) {
  using Q = Colonne::Quoi;
  std::vector<std::array<QString, 6>> d{{QStringLiteral("colonne"), QStringLiteral("signification"),
                                         QStringLiteral("type"), QStringLiteral("unite"),
                                         QStringLiteral("codes"), QStringLiteral("conversion")}};
  for (const Colonne& c : ColonnesExport(o)) {
    std::array<QString, 6> l;
    l[0] = QString::fromStdString(c.nom);
    // The slot column alone has no field, so Valeur and Libelle can follow sens without a test.
    const SensChamp* sens = c.champ ? &SensDe(c.champ->nom) : nullptr;
    const QString signification = sens ? QString::fromUtf8(sens->sens) : QString();
    switch (c.quoi) {
      case Q::Fiche:
        l[1] = QStringLiteral("emplacement de la fiche dans le fichier");
        l[2] = QStringLiteral("entier");
        break;
      case Q::Date:
        l[1] = signification;
        l[2] = QStringLiteral("date (AAAA-MM-JJ ; vide quand la date est vide ou impossible)");
        break;
      case Q::Unite:
        l[1] = QStringLiteral("unité de ") + QString::fromUtf8(c.champ->nom);
        l[2] = QStringLiteral("texte");
        break;
      case Q::Region:
        l[1] = QStringLiteral("région du centre");
        l[2] = QStringLiteral("texte");
        break;
      case Q::Departement:
        l[1] = QStringLiteral("département du centre");
        l[2] = QStringLiteral("texte");
        break;
      case Q::Libelle:
      case Q::Valeur: {
        l[1] = signification;
        const bool code = sens->codage != Codage::Aucun;
        // Indexed by the value of Sorte, so the texts must keep the order of that enumeration.
        static const char* const types[] = {"entier", "état",  "entier", "entier",
                                            "réel",   "texte", "texte"};
        l[2] = code ? (c.quoi == Q::Libelle ? QStringLiteral("libellé") : QStringLiteral("code"))
                    : QString::fromUtf8(types[static_cast<int>(c.champ->sorte)]);
        if (code) l[4] = Codes(sens->codage);
        if (c.ligne) l[3] = QString::fromStdString(UniteExportee(c.ligne, o));
        else if (sens->unite) l[3] = QString::fromUtf8(sens->unite);
        // The formula is given for a row with a factor even when the conversion is not applied;
        // the suffix tells the two apart.
        if (c.ligne && FacteursReference[c.ligne - 1] != 0) {
          const QString facteur =
              QString::number(static_cast<double>(FacteursReference[c.ligne - 1]))
                  .replace(u'.', u',');
          l[5] = QStringLiteral("%1 × %2 = %3%4")
                     .arg(QString::fromUtf8(NomUnite(c.ligne, 4)).trimmed(), facteur,
                          QString::fromUtf8(NomUnite(c.ligne, 3)).trimmed(),
                          Convertie(c.ligne, o) ? QStringLiteral(" (appliquée)") : QString());
        }
        break;
      }
    }
    d.push_back(l);
  }
  return d;
}

namespace {
class Pages : public LibellesExport {
 public:
  std::string Libelle(const Champ& c, int v) const override {
    return LibelleOctet(c, v).toStdString();
  }
  std::string Region(int v) const override { return NomRegion(v).toStdString(); }
  std::string Departement(int v) const override { return TexteDepartement(v).toStdString(); }
};
}  // namespace

const LibellesExport& LibellesDesPages() {
  // One object without state serves the whole program, so the reference outlives the writers built
  // from it.
  static const Pages pages;
  return pages;
}
