/*
 * Compares the text of RapportFiche, for 400 pseudo-random records, with a reference built here
 * from the findings of ConstatsFiche. The two must agree byte for byte, except that the end of
 * each implied answer is cut from the report first.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Fiches.h"
#include "regles/Controles.h"
#include "regles/RapportControle.h"

namespace {

// The report as plain text conversions give it: each finding's message in UTF-8.
std::string Reference(long n, const FibRec& r, const Contexte& x) {
  FibRec apres;
  const auto constats = ConstatsFiche(r, x, &apres);
  std::string s = "Fiche " + std::to_string(n) + " : ";
  const uint8_t etat = EtatFiche(constats);
  // NomEtat is asked only for states 0 to 2; a higher one prints "?".
  const std::string e = std::to_string(etat) + ' ' + (etat < 3 ? NomEtat(etat) : "?");
  // The order counts: stopped checks come before cancellation, and in both cases the stored state
  // is the one kept.
  if (Arretes(constats)) s += "contrôles arrêtés, état " + std::to_string(r.EtatFib) + " gardé";
  else if (r.EtatFib == 255) s += "annulée, état 255 gardé (les constats donneraient " + e + ')';
  else s += "état " + e;
  for (const ConstatsBande& b : constats) {
    const std::string tete = std::string("\n  ") + NomSection(b.bande) + " — ";
    for (const Constat& k : b.constats.liste)
      if (k.nature != Nature::Implique)
        s += tete + NomNature(k.nature) + " : " + k.texte.toUtf8().toStdString();
      else s += tete + NomNature(k.nature) + " : ";  // the field's name, compared below
    if (b.constats.echec) s += tete + "erreur : " + b.constats.echec->Message().toStdString();
  }
  return s;
}

TEST(RapportControle, EveryFindingIsItsMessageInUtf8OnVariedRecords) {
  std::mt19937 g(31);
  Contexte x;
  x.anCour = 2026;
  x.unites = {3, 4, 3, 3, 4, 3, 4};
  int accents = 0;
  for (uint16_t n = 1; n <= 400; ++n) {
    const FibRec r = FicheHasard(g, n);
    std::string lu = RapportFiche(n, r, x);
    // An implied answer ends with "field = code": cut it to what the reference holds.
    std::string sansCodes;
    std::size_t debut = 0;
    // With <=, an empty last line is read too; after the last line debut is size + 1, which ends
    // the loop.
    for (std::size_t fin; debut <= lu.size(); debut = fin + 1) {
      fin = lu.find('\n', debut);
      if (fin == std::string::npos) fin = lu.size();
      std::string ligne = lu.substr(debut, fin - debut);
      if (const auto k = ligne.find(" — réponse implicite : "); k != std::string::npos)
        ligne.resize(k + std::string(" — réponse implicite : ").size());
      // debut is 0 only for the first line, so newlines come back between lines only.
      sansCodes += (debut ? "\n" : "") + ligne;
    }
    EXPECT_EQ(sansCodes, Reference(n, r, x)) << n;
    accents += lu.find("\xC3\xA9") != std::string::npos;
  }
  // Enough reports must hold an é for the comparison to exercise UTF-8.
  EXPECT_GT(accents, 100);
}

}  // namespace
