#pragma once
// A data file as a table: one line per stored record, the slot number first, then
// every field in file order under its name. An empty value is an empty cell.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "regles/Champs.h"
#include "store/FibRec.h"

// CSV as RFC 4180 has it (comma, point), or the French spreadsheet dialect
// (semicolon, decimal comma). Both UTF-8 with CRLF line ends.
enum class Dialecte { Csv, Excel };

// One cell of the table, for writers that type their cells.
struct Cellule {
  enum class Sorte { Vide, Nombre, Texte } sorte = Sorte::Vide;
  double nombre = 0;  // a real is the double nearest its shortest decimal text
  std::string texte;  // UTF-8
};
Cellule CelluleDe(const Champ& c, const FibRec& r);

// The shortest decimal text that reads back to the same 4-byte real.
std::string TexteCourt(float x);

class ExportTexte {
 public:
  explicit ExportTexte(Dialecte d);
  // The column names (the byte-order mark first in the spreadsheet dialect).
  void Entete(std::string& sortie) const;
  // The most bytes a line takes.
  static constexpr std::size_t LigneMax = 16 + 128 * 16 + 2 * (2 + 2 * 3 * 10) + 2;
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
  // The fields as runs of one kind, in file order.
  struct Suite {
    Sorte sorte;
    std::size_t position, nombre;
  };
  std::vector<Suite> suites_;
  Court etat255_;  // EtatFib's 255 is a value
  // The reals seen, by their bits: a file holds few distinct measurements.
  std::vector<std::pair<uint32_t, Case>> reels_;
};
