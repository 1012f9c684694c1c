#pragma once
// A data file as a table: one line per stored record, the slot number first, then
// every field in file order under its name, each laboratory value followed by its
// unit, the record's date as an ISO date. An empty value is an empty cell. Plain
// C++: the labels of codes, where asked, come from an object the caller gives.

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
std::string UniteExportee(int ligne, const OptionsExport& o);
// Whether row r's values are converted to the reference unit.
bool Convertie(int ligne, const OptionsExport& o);

// A date "dd/mm/yyyy" that is a day of the calendar; false for any other text.
struct Jour {
  int annee, mois, jour;
};
bool LitDate(const char (&texte)[10], Jour& j);

// A CSV cell's text: quoted, its quotes doubled, when it holds the separator, a quote
// or a line end.
std::string CelluleCsv(std::string_view texte, char separateur);

// The shortest decimal text that reads back to the same 4-byte real.
std::string TexteCourt(float x);

// The texts of labelled columns (UTF-8), for the table with labels.
class LibellesExport {
 public:
  virtual ~LibellesExport() = default;
  // The label of code v of a one-byte coded field: empty for an empty answer, the
  // number for a code without a label.
  virtual std::string Libelle(const Champ& c, int v) const = 0;
  // The name of region code v; empty for a code without one.
  virtual std::string Region(int v) const = 0;
  // The text of departement code v; empty for a code without one.
  virtual std::string Departement(int v) const = 0;
};

class ExportTexte {
 public:
  // With o.libelles the labels come from `libelles`: std::invalid_argument without.
  explicit ExportTexte(Dialecte d, const OptionsExport& o = {},
                       const LibellesExport* libelles = nullptr);
  // The column names (the byte-order mark first in the spreadsheet dialect).
  void Entete(std::string& sortie) const;
  // The most bytes a line takes.
  static constexpr std::size_t LigneMax =
      16 + 128 * 16 + 2 * (2 + 2 * 3 * 10) + 2 + 7 * 16 + 128 * 64 + 2 * 128;
  // The most bytes a line of this writer's columns takes.
  std::size_t LigneMaxi() const { return ligneMaxi_; }
  // Writes the line of the record stored in slot `slot` at p (room for LigneMax
  // bytes); returns its end.
  char* Ligne(char* p, long slot, const FibRec& r);
  // The same, appended to a text.
  void Ligne(std::string& sortie, long slot, const FibRec& r);

 private:
  // A cell's text with its leading separator: [0] the length, the bytes after (a
  // real's shortest text takes up to 15, "-1.06337885e+37").
  using Case = std::array<char, 24>;
  // The same for a code (at most 4 bytes: ",254"), copied as one word.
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

 public:
  struct Courts;  // the cells of every byte

 private:
  // Made once for each separator and shared by every writer, read only.
  const Courts* courts_;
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
    Courte,
    Libelle,
    Region,
    Departement
  };
  struct Suite {
    Op op;
    std::size_t position, nombre;
    int ligne = 0;      // Converti: the unit row
    std::size_t k = 0;  // Constante, Courte: its text; Libelle: its table
  };
  char* Copie(char* p, const std::string& cellule) const;
  std::string CelluleTexte(std::string_view t) const;  // separator first, quoted if need be
  std::vector<std::string> noms_;                      // the columns' names
  std::vector<std::string> constantes_;
  std::vector<Case> courtes_;
  std::vector<std::array<std::string, 256>> libelles_;
  std::array<std::string, 256> regions_, departements_;
  std::vector<Suite> suites_;
  std::size_t ligneMaxi_ = 0;
  // The reals seen, by their bits: a file holds few distinct measurements. Each
  // writer its own (a worker's), filled as values come.
  std::vector<std::pair<uint32_t, Case>> reels_;
};
