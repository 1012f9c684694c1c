#pragma once
// Test bench: a fresh program state on a temporary directory, the 36 screens,
// the scripted answerer for message boxes and the modal hook.

#include <QAbstractButton>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Ecrans.h"
#include "kit/Boites.h"
#include "kit/Modal.h"
#include "store/Etat.h"

// Bytes of a whole file.
std::vector<unsigned char> Octets(const std::filesystem::path& p);
void EcritOctets(const std::filesystem::path& p, const std::vector<unsigned char>& octets);
class QListView;
// The texts of a list's items, in order.
QStringList Textes(const QListView* l);
// Writes a data file: header then records.
void EcritFichier(const std::filesystem::path& p, const FibRec& entete,
                  const std::vector<FibRec>& fiches);
// Writes r into slot n of a data file, which grows (sparse) to hold it.
void EcritEmplacement(const std::filesystem::path& p, long n, const FibRec& r);
// Record n of a data file's bytes (0: the header).
FibRec Emplacement(const std::vector<unsigned char>& octets, long n);

// A control of a screen by its designer name; a missing one ends the test.
template <class T = QAbstractButton>
T* Trouve(const QObject* ecran, const char* nom) {
  T* c = ecran->findChild<T*>(QString::fromLatin1(nom));
  if (!c) throw std::logic_error(std::string("no control ") + nom + " in " +
                                 ecran->objectName().toStdString());
  return c;
}

// A control's designer name with its class, for the tables of controls of a test.
template <class T>
struct NomDe {
  constexpr NomDe(const char* n) : nom(n) {}  // NOLINT: table cells are plain names
  bool operator==(const NomDe& autre) const { return std::string_view(nom) == autre.nom; }
  const char* nom;
};
template <class T>
T* Trouve(const QObject* ecran, NomDe<T> n) {
  return Trouve<T>(ecran, n.nom);
}

// The centre of the stored records.
constexpr uint16_t Centre42 = 42;
// The questions asked before creating and before saving a record.
inline const QString QIdent = QStringLiteral("Identification correcte ?");
inline const QString QSauve = QStringLiteral("Sauvegarde de la Fiche ?");

// Header of `centre` counting `nb` records, unit slots at code 3; structure of
// care and region/department (256 * region + department) as the identification set them.
FibRec EnteteCentre(uint16_t centre, uint16_t nb, uint8_t structure = 0, uint16_t regDep = 0);
// Record i of Centre42 dated 05/03/2026, stored in state `etat`; born in 1900 + i,
// so its birth year tells which slot it came from.
FibRec FicheNumero(uint16_t i, uint8_t etat);
// FicheNumero(1, etat) to FicheNumero(n, etat).
std::vector<FibRec> FichesNumeros(uint16_t n, uint8_t etat);
// FicheNumero(i, etat) with nothing to report on page 1.
FibRec FicheSansRemarque(uint16_t i, uint8_t etat);
// r with eyes and feet examined: nothing to report on page 2 either.
FibRec AvecExamens(FibRec r);

// Only the store and a temporary directory.
class BancFichier : public ::testing::Test {
 protected:
  BancFichier();
  std::filesystem::path Dir() const { return etat.Repertoire; }
  QTemporaryDir tmp;
  Etat etat;
};

// The whole program, all screens hidden.
class Banc : public BancFichier {
 protected:
  Banc();
  ~Banc() override;
  // "CENTRE" as the start screen does it, without showing the main menu.
  void Centre();
  // FIB.DAT in the temporary directory.
  std::filesystem::path Fib() const { return Dir() / "FIB.DAT"; }
  // FIB.DAT holding `entete` then `fiches`, "CENTRE", and every unit code 3.
  void Prepare(const FibRec& entete, const std::vector<FibRec>& fiches);
  // The same, then `entete` in CurFib as the identification leaves it: unit slots at -1.0.
  void PrepareIdentifie(const FibRec& entete, const std::vector<FibRec>& fiches);
  Ecrans ecrans;
  Repondeur repondeur;
  ScriptModal modal;
};
