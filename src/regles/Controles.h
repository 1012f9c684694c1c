#pragma once
// The thirteen section checks of the entry pages, apart from the pages: each reads
// its section's box texts into the record (where the page reads them), fills in the
// answers others imply, and returns its findings in order.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "regles/Affichage.h"
#include "regles/Constats.h"
#include "store/FibRec.h"

// What the checks know beyond the record.
struct Contexte {
  int16_t anCour = 0;                // the current year
  std::array<uint16_t, 7> unites{};  // unit codes of rows 1..7
};

// Page 1, in section order: base data, kind of care, pregnancies, risk factors,
// self-monitoring, education, measurements, St-Vincent objectives. Without texts
// (null) every box is taken as left as shown: none is read, and a box is empty
// when its field holds its empty value.
Constats Controle23(FibRec& f, const Textes1& t, const Contexte& c);
Constats Controle22(FibRec& f, const Contexte& c);
Constats Controle24(FibRec& f, const Textes1& t);
Constats Controle25(FibRec& f, const Textes1& t);
Constats Controle26(FibRec& f, const Textes1& t);
Constats Controle27(const FibRec& f);
Constats Controle28(FibRec& f, const Textes1& t, const Contexte& c);
Constats Controle29(const FibRec& f);
Constats Controle23(FibRec& f, const Textes1* t, const Contexte& c);
Constats Controle24(FibRec& f, const Textes1* t);
Constats Controle25(FibRec& f, const Textes1* t);
Constats Controle26(FibRec& f, const Textes1* t);
Constats Controle28(FibRec& f, const Textes1* t, const Contexte& c);

// Page 2: symptoms, eyes and feet, quality of life, diabetes treatment; the
// associated treatments have nothing to test. Without texts (the boxes not read)
// the checks test the values the record holds.
Constats Controle13(FibRec& f);
Constats Controle15(FibRec& f, const Textes2* t);
Constats Controle16(FibRec& f, const Textes2* t);
Constats Controle17(FibRec& f, const Textes2* t);

// The French name of a band's section, as its side label gives it ("Données de
// base", ..., "Traitement du diabète"); null for a name that is no band.
const char* NomSection(std::string_view bande);

// The findings of one band.
struct ConstatsBande {
  const char* bande;  // Panel23, ..., Panel18
  Constats constats;
};

// The findings of all thirteen checks of a stored record, as opening and saving it
// untouched would meet them: every box left as shown, so the values stored are
// tested; EtatFib from 0 (a cancelled mark too). The record's quality state
// afterwards is EtatFiche(...); the record as the checks leave it (implied answers
// filled in) goes to `apres`.
std::vector<ConstatsBande> ConstatsFiche(const FibRec& fiche, const Contexte& c,
                                         FibRec* apres = nullptr);
// The same into r, its room kept from one record to the next.
void ConstatsFiche(const FibRec& fiche, const Contexte& c, std::vector<ConstatsBande>& r,
                   FibRec* apres = nullptr);
// The same run on a record being typed: the pages' box texts as they stand.
std::vector<ConstatsBande> ConstatsSaisie(const FibRec& fiche, const Textes1& t1, const Textes2& t2,
                                          const Contexte& c, FibRec* apres = nullptr);
// The quality state those findings give.
uint8_t EtatFiche(const std::vector<ConstatsBande>& constats);
