#pragma once
// The synthesis of a data file: 39 blocks of classes, their counters, the 264
// lines of the synthesis list and the objectives' reached rates; and the class
// lists that show which records make up each line. One table of block rules
// serves all of them. Every text is UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/FibRec.h"

class Donnees;

// What the rules read beside the record.
struct ParamSynthese {
  int typeEval = 0;        // 0 every type, 1 type 1 only, 2 type 2 only
  int16_t anCour = 0;      // the current year, for ages and durations
  uint16_t uniteChol = 3;  // unit code of laboratory row 5 (4: g/l)
  uint16_t uniteTrig = 3;  // unit code of laboratory row 7 (4: g/l)
};

// Counted by the synthesis and listed by the class lists: not cancelled, and of
// the diabetes type evaluated.
inline bool Incluse(const FibRec& r, int typeEval) {
  return (r.EtatFib != 255) & ((typeEval == 0) | (r.TypeDiab == typeEval));
}

inline constexpr int NbBlocs = 39;
inline constexpr int NbLignes = 264;  // positions 0 .. 263 of the list
inline constexpr int DerniereLigne = 263;
// Classes of the table: the 183 result lines and the two classes of the lists only.
inline constexpr int NbClasses = 185;

// What a click on a position of the list does.
enum class Role { Inerte, Titre, Resultat };
Role RoleDe(int position);
// The block of a title or result position (0 .. 38); -1 elsewhere.
int BlocDe(int position);
// The position of block b's title line.
int TitreDe(int bloc);
// The classes of block b, those of the class lists included.
int NbClassesDe(int bloc);
// Whether a record falls in at most one class of block b.
bool BlocExclusif(int bloc);
// The title of block b as the list shows it.
std::string TitreBloc(int bloc);

// Counters of one synthesis, fed one record at a time; the lines come at the end.
// Counters of several files may be summed.
class Decompte {
 public:
  explicit Decompte(const ParamSynthese& p) : p_(p) {}
  // Counts r if it is included.
  void Ajoute(const FibRec& r);
  // Counts records 1..N of the open file f, its header read: a large file in parts
  // counted by several threads at once, whose counters sum to those of one walk.
  void AjouteFichier(Donnees& f);
  Decompte& operator+=(const Decompte& autre);

  uint32_t Nombre() const { return n_; }  // included records, N
  // Included records in quality state 0, 1, 2.
  uint32_t Etats(int etat) const { return etats_[etat]; }
  // The counter of class k (0-based) of block b.
  uint32_t Compte(int bloc, int classe) const;
  // Included records counted in none of the classes of block b (of exclusive classes).
  uint32_t NonClasses(int bloc) const;

  // The 264 lines of the synthesis list; centre is the centre number of the title.
  std::vector<std::string> Lignes(uint16_t centre) const;

  // The objectives grid: column 2 of rows 1 .. 10, and column 1 of row 10.
  struct Objectifs {
    std::array<std::string, 11> realite;  // [1 .. 10]
    std::string suivis;                   // column 1 of row 10
  };
  Objectifs CellulesObjectifs() const;

  // The codes counted by a census of the record's bytes rather than tested one
  // by one.
  static constexpr int NbCodes = 3;
  // The bytes of the key of bit fields that counts the tested classes.
  static constexpr int NbOctetsCle = 8;

 private:
  void Verse();  // the running census into its totals

  ParamSynthese p_;
  uint32_t n_ = 0;
  std::array<uint32_t, 4> etats_{};  // states 0, 1, 2, then any other
  // Per byte of the key, how many records gave each of its values.
  std::array<std::array<uint32_t, 256>, NbOctetsCle> histo_{};
  using Octets = std::array<uint8_t, FibRec::Taille192>;
  std::array<Octets, NbCodes> tranche_{};  // the last records, at most 254
  int nTranche_ = 0;
  std::array<std::array<uint32_t, FibRec::Taille192>, NbCodes> recense_{};
};

// A result line: count c among n included records, then the label.
std::string LigneResultat(uint32_t c, uint32_t n, std::string_view libelle);
// c of n in percent with one decimal, a half up, at least three characters ("5.0",
// "45.5", "100.0"). Computed in whole numbers: a tie is a tie, whatever a double
// would make of it. Zero records give "0.0".
std::string TextePourcent(uint64_t c, uint64_t n);
// c of n in percent rounded to a whole number, a half to the even neighbour, exactly.
int64_t PourcentEntier(uint64_t c, uint64_t n);

// The class lists of the block at `position`: bit k of the result set when r is
// in class k + 1. Zero for a position that is not a result line.
uint32_t ClassesDe(int position, const FibRec& r, const ParamSynthese& p);
// Heading item of class list k (1 .. 12) for a click at `position`.
std::string EnteteListe(int k, int position);

// The result lines of the list in order, with their block and class (0-based) and
// their texts: what a table of counts beside the list needs.
struct Resultat {
  int bloc, classe;
  std::string titre, libelle;
};
const std::vector<Resultat>& Resultats();
