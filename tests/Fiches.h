#pragma once
// Record fixtures and file bytes for the tests, with no widget: the rules' tests
// use them as well as the screens' tests.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <filesystem>
#include <random>
#include <vector>

#include "store/FibRec.h"

// Readable failures.
void PrintTo(const QString& s, std::ostream* os);

// Bytes of a whole file.
std::vector<unsigned char> Octets(const std::filesystem::path& p);
void EcritOctets(const std::filesystem::path& p, const std::vector<unsigned char>& octets);
// A file of n bytes 0xAB: the length of no whole record.
void EcritOctets(const std::filesystem::path& p, std::size_t n);
// Writes a data file: header then records.
void EcritFichier(const std::filesystem::path& p, const FibRec& entete,
                  const std::vector<FibRec>& fiches);
// Writes r into slot n of a data file, which grows (sparse) to hold it.
void EcritEmplacement(const std::filesystem::path& p, long n, const FibRec& r);
// Record n of a data file's bytes (0: the header).
FibRec Emplacement(const std::vector<unsigned char>& octets, long n);

// The centre of the stored records.
constexpr uint16_t Centre42 = 42;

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
// A record of values at and around every empty marker and class bound, and a few
// ordinary ones, drawn from g; its date the n-th of a few (days, odd texts).
FibRec FicheHasard(std::mt19937& g, uint16_t n);
