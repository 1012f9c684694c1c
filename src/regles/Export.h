#pragma once
// A data file as a table: one line per stored record, the slot number first, then
// every field in file order under its name, each laboratory value followed by its
// unit, the record's date as an ISO date. An empty value is an empty cell.

#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "regles/Champs.h"
#include "store/FibRec.h"

// CSV as RFC 4180 has it (comma, point), or the French spreadsheet dialect
// (semicolon, decimal comma). Both UTF-8 with CRLF line ends.
enum class Dialecte { Csv, Excel };

// How the table is made: the header's unit codes (rows 1..7 at [0..6]), values in an
// alternative unit converted to the reference unit, codes written as their labels.
struct OptionsExport {
  std::array<uint16_t, 7> unites{3, 3, 3, 3, 3, 3, 3};
  bool reference = false;
  bool libelles = false;
};

// A column of the table.
struct Colonne {
  enum class Quoi {
    Fiche,        // the slot number
    Valeur,       // the field as stored (a laboratory value converted where asked)
    Date,         // DateFib as an ISO date
    Unite,        // the unit of the laboratory value before it
    Libelle,      // a coded field's label
    Region,       // RegDep's region name
    Departement,  // RegDep's departement text
  } quoi;
  const Champ* champ = nullptr;  // the field read (none for Fiche)
  int ligne = 0;                 // a laboratory value's unit row 1..7
  std::string nom;
};
std::vector<Colonne> ColonnesExport(const OptionsExport& o);

// The unit row 1..7 of a laboratory field, 0 for any other.
int LigneUniteDe(const Champ& c);
// The unit a laboratory value of row r is written in: "mmol/l", "g/l" ...; empty for
// code 0 (none chosen), "inconnue" for a code the row does not know.
QString UniteExportee(int ligne, const OptionsExport& o);
// Whether row r's values are converted to the reference unit.
bool Convertie(int ligne, const OptionsExport& o);

// A date "dd/mm/yyyy" that is a day of the calendar; false for any other text.
struct Jour {
  int annee, mois, jour;
};
bool LitDate(const char (&texte)[10], Jour& j);

// One cell of the table, for writers that type their cells.
struct Cellule {
  enum class Sorte { Vide, Nombre, Texte, Date } sorte = Sorte::Vide;
  double nombre = 0;  // a real is the double nearest its shortest decimal text
  std::string texte;  // UTF-8
  Jour date{};
};
Cellule CelluleDe(const Champ& c, const FibRec& r);
Cellule CelluleDe(const Colonne& c, long slot, const FibRec& r, const OptionsExport& o);

// The table's dictionary: one row per column (name, meaning, type, unit, codes and
// their labels, conversion), after a header row.
std::vector<std::array<QString, 6>> Dictionnaire(const OptionsExport& o);

// A CSV cell's text: quoted, its quotes doubled, when it holds the separator, a quote
// or a line end.
std::string CelluleCsv(std::string_view texte, char separateur);

// The shortest decimal text that reads back to the same 4-byte real.
std::string TexteCourt(float x);

class ExportTexte {
 public:
  explicit ExportTexte(Dialecte d, const OptionsExport& o = {});
  // The column names (the byte-order mark first in the spreadsheet dialect).
  void Entete(std::string& sortie) const;
  // The most bytes a line takes.
  static constexpr std::size_t LigneMax =
      16 + 128 * 16 + 2 * (2 + 2 * 3 * 10) + 2 + 7 * 16 + 128 * 64 + 2 * 128;
  // Writes the line of the record stored in slot `slot` at p (room for LigneMax
  // bytes); returns its end.
  char* Ligne(char* p, long slot, const FibRec& r);
  // The same, appended to a text.
  void Ligne(std::string& sortie, long slot, const FibRec& r);

 private:
  // A cell's text with its leading separator: [0] the length, the bytes after.
  using Case = std::array<char, 16>;
  // The same for whole numbers (at most 7 bytes: ",-32768"), copied as one word.
  struct Court {
    uint64_t octets;
    uint64_t longueur;
  };
  // A text field's cell: its n bytes of a field of `taille` bytes.
  char* Texte(char* p, const char* octets, std::size_t n, std::size_t taille) const;
  const Case& Reel(float x);
  void NouveauReel(float x, uint32_t bits, Case& texte);
  Dialecte dialecte_;

 public:
  struct Utf8;  // the UTF-8 of a Windows-1252 byte

 private:
  const Utf8* utf8_;  // the UTF-8 of every Windows-1252 byte
  char separateur_;
  // Tables filled as values come (an entry of length 0 is not filled yet), in zeroed
  // memory that the system gives on first touch: a file holds few distinct values,
  // so few pages are ever touched and building the writer costs next to nothing.
  struct Libere {
    void operator()(Court* c) const { std::free(c); }
  };
  using Table = std::unique_ptr<Court[], Libere>;
  static Table Zeros(std::size_t n) {
    return Table(static_cast<Court*>(std::calloc(n, sizeof(Court))));
  }
  void NouveauMot(uint16_t v);
  void NouvellePaire(uint16_t deux);
  Table mots_;                 // every 16-bit value, -1 empty
  std::vector<Court> octets_;  // every byte, 255 empty
  // Every two bytes of a run of codes, as one word (",255,254" is the longest):
  // a run costs one lookup and one copy per two cells.
  Table paires_;
  // The columns as runs of one kind, in order.
  enum class Op {
    Octets,
    Mots,
    Etat,
    Naturel,
    Reel,
    Converti,
    Car,
    Date,
    Constante,
    Libelle,
    Region,
    Departement
  };
  struct Suite {
    Op op;
    std::size_t position, nombre;
    int ligne = 0;      // Converti: the unit row
    std::size_t k = 0;  // Constante: its text; Libelle: its table
  };
  char* Copie(char* p, const std::string& cellule) const;
  std::string CelluleTexte(const QString& t) const;  // separator first, quoted if need be
  std::vector<std::string> noms_;                    // the columns' names
  std::vector<std::string> constantes_;
  std::vector<std::array<std::string, 256>> libelles_;
  std::array<std::string, 256> regions_, departements_;
  std::vector<Suite> suites_;
  Court etat255_;  // EtatFib's 255 is a value
  // The reals seen, by their bits: a file holds few distinct measurements.
  std::vector<std::pair<uint32_t, Case>> reels_;
};
