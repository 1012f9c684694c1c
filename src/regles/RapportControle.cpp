#include "regles/RapportControle.h"

#include "regles/Champs.h"

namespace {

// The name of a one-byte field, found by its place in the record.
const char* NomChamp(uint8_t FibRec::*champ) {
  static const FibRec r{};
  const auto position =
      static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(r.*champ)) -
                               reinterpret_cast<const unsigned char*>(&r));
  for (const Champ& c : ChampsFib())
    if (c.position == position) return c.nom;
  return "?";
}

std::string Etat(uint8_t etat) {
  return std::to_string(etat) + ' ' + (etat < 3 ? NomEtat(etat) : "?");
}

}  // namespace

const char* NomNature(Nature n) {
  switch (n) {
    case Nature::Erreur: return "erreur";
    case Nature::Avertissement: return "avertissement";
    case Nature::Incomplet: return "incomplet";
    case Nature::Implique: return "réponse implicite";
  }
  return "?";
}

const char* NomEtat(uint8_t etat) {
  switch (etat) {
    case 0: return "complète";
    case 1: return "incomplète";
    case 2: return "à réviser";
    case 255: return "annulée";
    default: return "?";
  }
}

bool Arretes(const std::vector<ConstatsBande>& constats) {
  return !constats.empty() && constats.back().constats.echec.has_value();
}

void RapporteFiche(std::string& s, long n, const FibRec& r, const FibRec& apres,
                   const std::vector<ConstatsBande>& constats) {
  const uint8_t etat = EtatFiche(constats);
  s += "Fiche " + std::to_string(n) + " : ";
  if (Arretes(constats)) s += "contrôles arrêtés, état " + std::to_string(r.EtatFib) + " gardé";
  else if (r.EtatFib == 255)
    s += "annulée, état 255 gardé (les constats donneraient " + Etat(etat) + ')';
  else s += "état " + Etat(etat);
  s += '\n';
  for (const ConstatsBande& b : constats) {
    const char* section = NomSection(b.bande);
    auto ligne = [&](const char* nature, const std::string& texte) {
      s.append("  ").append(section ? section : b.bande).append(" — ").append(nature);
      s.append(" : ").append(texte).append("\n");
    };
    for (const Constat& k : b.constats.liste) {
      if (k.nature == Nature::Implique)
        ligne(NomNature(k.nature),
              std::string(NomChamp(k.champ)) + " = " + std::to_string(apres.*k.champ));
      else ligne(NomNature(k.nature), k.texte.toStdString());
    }
    if (b.constats.echec) ligne("erreur", b.constats.echec->Message().toStdString());
  }
}

std::string RapportFiche(long n, const FibRec& r, const Contexte& c) {
  FibRec apres;
  const auto constats = ConstatsFiche(r, c, &apres);
  std::string s;
  RapporteFiche(s, n, r, apres, constats);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}
